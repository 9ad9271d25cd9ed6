# The event bus takes events from other threads, and scenes load on workers.
list(APPEND labels Threaded)
