# Pictures and sprites load on workers.
list(APPEND labels Threaded)
