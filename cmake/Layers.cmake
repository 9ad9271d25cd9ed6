set(TIDEWAKE_PRECOMPILED
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <filesystem> <functional>
    <list> <map> <memory> <mutex> <optional> <ranges> <set> <span> <string> <thread> <unordered_map> <unordered_set>
    <variant> <vector>)

# A static library of every source file under the current folder.
function(tidewake_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${TIDEWAKE_PRECOMPILED})
endfunction()

# Component types, importers and frame hooks register themselves from their own files, which nothing else
# refers to. A program that loads scenes therefore links these layers whole.
function(tidewake_link_whole target)
    foreach(layer ${ARGN})
        target_link_libraries(${target} PRIVATE ${layer})
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    endforeach()
endfunction()

# Lets the target's sources write `#include "<file's name>.inc"` for the file's text as a string literal.
function(tidewake_embed target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
    foreach(path ${ARGN})
        cmake_path(ABSOLUTE_PATH path)
        cmake_path(GET path FILENAME name)
        file(READ ${path} text)
        file(CONFIGURE OUTPUT ${folder}/${name}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    endforeach()
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
