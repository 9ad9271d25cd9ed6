find_package(PkgConfig REQUIRED)

# Makes the target PkgConfig::<name> from the given pkg-config modules.
macro(tidewake_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
endmacro()

tidewake_library(formats fmt libzip zlib pugixml)
tidewake_library(crypto libcrypto)
tidewake_library(curl libcurl)
tidewake_library(window sdl2 glesv2 egl)
tidewake_library(sound openal libavformat libavcodec libavutil libswresample)
tidewake_library(text freetype2 harfbuzz fribidi)
tidewake_library(stb stb)
tidewake_library(jpeg libjpeg)
tidewake_library(luajit luajit)
tidewake_library(thrift thrift)

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
if(TIDEWAKE_TESTS)
    find_package(GTest REQUIRED)
    if(NOT CMAKE_CROSSCOMPILING)
        find_package(benchmark REQUIRED)
    endif()
endif()

# Debian's own interpreter: another python3 on the PATH may lack the packaged modules.
set(TIDEWAKE_PYTHON /usr/bin/python3)

# Debian's JDK 17, whichever Java is the machine's default.
file(GLOB jdk_folders /usr/lib/jvm/java-17-openjdk-*)
find_path(TIDEWAKE_JDK include/jni.h PATHS ${jdk_folders} NO_DEFAULT_PATH REQUIRED)
set(TIDEWAKE_JNI_INCLUDES ${TIDEWAKE_JDK}/include ${TIDEWAKE_JDK}/include/linux)
