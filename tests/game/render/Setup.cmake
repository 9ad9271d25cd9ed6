# Effects load on workers, and the ocean computes on them.
list(APPEND labels Threaded)
