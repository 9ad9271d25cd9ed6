# Scripts fetch pictures and files on workers.
list(APPEND labels Threaded)
