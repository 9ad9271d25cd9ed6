# The game's own Java classes, with stand-ins for the platform SDK and for the phone.
file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/java/*.java ${PROJECT_SOURCE_DIR}/src/game/platform/jni/java/*.java)
set(classes ${CMAKE_CURRENT_BINARY_DIR}/java)
add_custom_command(OUTPUT ${classes}/com/SDKAdapter/Interface.class
    COMMAND ${TIDEWAKE_JDK}/bin/javac -encoding UTF-8 -Werror -d ${classes} ${java_sources}
    DEPENDS ${java_sources}
    COMMENT "Compiling the Java side of the platform tests")
target_sources(${target} PRIVATE ${classes}/com/SDKAdapter/Interface.class)

target_include_directories(${target} SYSTEM PRIVATE ${TIDEWAKE_JNI_INCLUDES})
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/Jvm.cpp PROPERTY COMPILE_DEFINITIONS JDK="${TIDEWAKE_JDK}")

# The platform SDK calls back from threads of its own.
list(APPEND labels Threaded)
