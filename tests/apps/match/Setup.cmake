add_dependencies(${target} tidewake-match tidewake-pack)
