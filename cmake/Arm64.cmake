# Debian's cross compiler for 64-bit ARM, with the multiarch libraries of that architecture. Programs run under
# qemu's user-mode emulator, which finds the ARM loader and libraries where multiarch puts them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# The code generators (flatc, thrift) are the build machine's; headers and libraries are the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# The notes that the ABI of passing some structs changed in GCC 10 concern no code that we mix.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
# mold, as the "ld" of its own folder, which the cross compiler then runs for that target.
set(CMAKE_EXE_LINKER_FLAGS_INIT -B/usr/libexec/mold)
