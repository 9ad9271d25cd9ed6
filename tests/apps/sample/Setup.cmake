add_dependencies(${target} tidewake tidewake-pack)

# The game's loads and the automation link run on threads.
list(APPEND labels Threaded)
