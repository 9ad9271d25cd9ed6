add_dependencies(${target} tidewake-pack)

# The packed game downloads and loads on workers.
list(APPEND labels Threaded)
