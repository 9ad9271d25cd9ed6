/*
 * Answers the game's device questions from what a Linux desktop offers, and throws StateError
 * where it has no answer. OpenUrl is the one method that keeps state: it starts a separate program
 * through Spawn and stores the process id in m_openers, so that a later OpenUrl can collect the
 * ended process.
 */
#include "game/platform/desktop/DesktopDevice.h"

#include "base/ScopeExit.h"
#include "base/http/Url.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "engine/host/Application.h"
#include "game/core/ServiceSettings.h"
#include "game/core/log/CLogger.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Game {
namespace {

/// Nothing, and a warning, when the program cannot be started.
std::optional<pid_t> Spawn(std::string program, std::string argument) {
    // The file actions own memory, so they are destroyed on both ways out.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&files); });
    // A browser must not keep the game's connections open after the game has ended.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // The array wants writable characters, which is why both strings are taken by value. The null
    // pointer ends the list.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Searches PATH, so a bare "xdg-open" is enough. The error number is the return value; errno
    // is not what to read here.
    const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ);
    if (error == 0)
        return child;
    CLogger::LogWarning(Format("[DesktopDevice] cannot start {0}: {1}", program, std::strerror(error)));
    return std::nullopt;
}

} // namespace

int DesktopDevice::BatteryTemperature() {
    std::error_code ignored;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // method ends in its own StateError.
    for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", ignored)) {
        // The first supply that has the file decides. Linux gives tenths of a degree Celsius
        // there, so 305 means 30.5, and the number is passed on unconverted.
        if (exists(supply.path() / "temp", ignored))
            return Parse<int>(ReadFile(supply.path() / "temp"));
    }
    throw StateError("no battery tells its temperature");
}

int DesktopDevice::ThermalStatus() {
    throw StateError("a desktop has no thermal status");
}

int DesktopDevice::FoldState() {
    throw StateError("a desktop does not fold");
}

std::string DesktopDevice::PackageId() {
    return "com.tidewake.client";
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // The opener would take a leading hyphen for an option.
    if (url.empty() || url.starts_with('-') || url.find('\0') != std::string::npos)
        throw ArgumentError("the text is no address that could be opened");
    // Only the log loses the query; the opener gets the whole address.
    CLogger::Log(Format("[DesktopDevice] OpenUrl {0}", UrlWithoutQuery(url)));

    const std::string opener =
        ServiceSettings::GetOr("DesktopDevice.Opener", Application::IsHeadless() ? "" : "xdg-open");
    if (opener.empty())
        return;
    // With WNOHANG, waitpid returns 0 for a child that still runs, which stays in the list. An
    // ended child gives its id and a failed call gives -1, and both are dropped. Without this,
    // ended openers would remain as zombies.
    std::erase_if(m_openers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    if (const auto child = Spawn(opener, url))
        m_openers.push_back(*child);
}

void DesktopDevice::ScanMediaFile(const std::string& path) {
    CLogger::Log("[DesktopDevice] ScanMediaFile " + path);
}

void DesktopDevice::StartReview() {
    CLogger::Log("[DesktopDevice] StartReview");
}

void DesktopDevice::Restart() {
    throw StateError("a desktop does not restart the application");
}

} // namespace Game
