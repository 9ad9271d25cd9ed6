# Downloads and the SDK's answers arrive from other threads.
list(APPEND labels Threaded)
