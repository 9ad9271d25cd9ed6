add_dependencies(${target} tidewake)
