add_dependencies(${target} tidewake tidewake-pack)
