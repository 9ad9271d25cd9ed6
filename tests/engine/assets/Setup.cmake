# Loads run on the engine's workers.
list(APPEND labels Threaded)
