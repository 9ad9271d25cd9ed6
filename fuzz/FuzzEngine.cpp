/*
 * Keeps one engine for the whole fuzzing process, on two temporary folders. The folders are made
 * by whichever function asks for them first, so a target can fill them before it calls
 * StartEngine.
 */
#include "FuzzEngine.h"

#include "base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"

#include <cstdlib>
#include <string>

namespace Fuzzing {
namespace {

std::filesystem::path MakeFolder(const char* role) {
    std::string name =
        (std::filesystem::temp_directory_path() / (std::string("tidewake-fuzz-") + role + "-XXXXXX"));
    // mkdtemp writes the name it chose over the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        std::abort();
    return name;
}

struct Folders {
    std::filesystem::path package = MakeFolder("package");
    std::filesystem::path data = MakeFolder("data");

    // Runs at normal process exit. The error codes keep a failed removal from throwing out of the
    // destructor.
    ~Folders() {
        Engine::Application::Shutdown();
        std::error_code ignored;
        remove_all(package, ignored);
        remove_all(data, ignored);
    }
};

Folders& Started() {
    static Folders folders;
    return folders;
}

} // namespace

void StartEngine() {
    // The static's initialiser runs once, so further calls do nothing.
    static const bool started = [] {
        // TIDEWAKE_FUZZ_LOG shows it, to see why a seed is refused.
        if (!std::getenv("TIDEWAKE_FUZZ_LOG"))
            Base::Log::Redirect([](Base::LogLevel, std::string_view) {});
        Engine::Application::Start({Started().package, Started().data});
        return true;
    }();
    static_cast<void>(started);
}

const std::filesystem::path& PackageFolder() {
    return Started().package;
}

const std::filesystem::path& DataFolder() {
    return Started().data;
}

void Step() {
    Engine::Frame::Run(0.02);
}

} // namespace Fuzzing
