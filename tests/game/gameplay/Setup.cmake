# Clips and sounds load on workers.
list(APPEND labels Threaded)
