target_link_libraries(${target} PRIVATE PkgConfig::luajit)
add_dependencies(${target} tidewake-pack)
