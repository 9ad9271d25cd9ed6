# Routines and ParallelFor hand work to the engine's workers.
list(APPEND labels Threaded)
