# References may be dropped on any thread.
list(APPEND labels Threaded)
