set(TIDEWAKE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize= takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Contraction stays off because battles must round alike on every machine.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely inside the standard library once it has inlined enough.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
else()
    # typeid(*pointer) is meant to look at the object.
    add_compile_options(-Wno-potentially-evaluated-expression)
endif()
# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
add_link_options(-pthread -Wl,--as-needed)
# A cross compiler does not look for mold by that name; its toolchain file points it at mold.
if(NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Coverage for the fuzz targets, which only clang gives.
set(TIDEWAKE_FUZZ OFF CACHE BOOL "Instrument everything for the fuzz targets in fuzz/")
if(TIDEWAKE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/ignorelist.txt)
endif()

if(TIDEWAKE_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-Og -g1")
    add_compile_options(-fsanitize=${TIDEWAKE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TIDEWAKE_SANITIZE})
    # Every test program links the whole engine statically, and instrumented, so each is a few hundred MB. A fixed
    # load address spares the relocations of the sanitizers' data, and compressed debug sections shrink the rest:
    # together they save about 40% of the disk a sanitized build takes, and the reports still name files and lines.
    add_link_options(-no-pie -Wl,--compress-debug-sections=zlib)
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()
