add_executable(browser_child support/programs/BrowserChild.cpp)
set_target_properties(browser_child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(browser_child PRIVATE test_support)
tidewake_link_whole(browser_child engine)
add_dependencies(${target} browser_child)

# The browser runs on threads of its own.
list(APPEND labels Threaded)
