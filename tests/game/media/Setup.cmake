# Video decoding, streaming and sound run on threads.
list(APPEND labels Threaded)
