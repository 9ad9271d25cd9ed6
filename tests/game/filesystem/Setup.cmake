add_executable(dying_update support/programs/DyingUpdate.cpp)
set_target_properties(dying_update PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(dying_update PRIVATE game_test_support)
add_dependencies(${target} dying_update)

# Downloads and the update run on workers.
list(APPEND labels Threaded)
