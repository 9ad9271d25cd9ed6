add_dependencies(${target} tidewake-pack)
