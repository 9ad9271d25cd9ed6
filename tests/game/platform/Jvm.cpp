#include "game/platform/Jvm.h"

#include "support/Paths.h"

#include <cstdlib>
#include <dlfcn.h>
#include <stdexcept>
#include <vector>

// The virtual machine never gives its memory back. Only the leak sanitizer calls this.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:" JDK "/lib/\nleak:libjvm.so\n";
}

namespace Testing {
namespace {

// Loaded by hand, so that the other tests of this program run without it.
JavaVM* Start() {
    void* library = dlopen(JDK "/lib/server/libjvm.so", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        throw std::runtime_error(dlerror());
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));

    std::string texts[] = {"-Djava.class.path=" + BuildPath("tests/java").string(),
                           "-Xcheck:jni",
                           "-Xint",
                           "-Xrs",
                           "-Xmx32m",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (create(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("the Java virtual machine does not start");
    // Its threads must have ended before the process's static destructors pull its state from under them.
    std::atexit([] { Jvm().DestroyJavaVM(); });
    return vm;
}

} // namespace

JavaVM& Jvm() {
    static JavaVM* const vm = Start();
    return *vm;
}

} // namespace Testing
