# The thread pool, its events and the HTTP client's peers.
list(APPEND labels Threaded)
