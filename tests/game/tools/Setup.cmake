# The automation server listens on a thread of its own.
list(APPEND labels Threaded)
