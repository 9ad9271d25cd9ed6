# Sessions, the chat and HTTP requests run on the network thread.
list(APPEND labels Threaded)
