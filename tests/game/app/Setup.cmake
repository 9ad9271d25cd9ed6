add_dependencies(${target} tidewake tidewake-pack)

# The update, downloads and loads run on workers.
list(APPEND labels Threaded)
