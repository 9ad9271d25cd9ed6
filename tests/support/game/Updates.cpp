/*
 * Makes the file set that an update server would offer and runs the game's update against it.
 * RunUpdate drives the Update routine frame by frame, and the two share one failure string that
 * stays empty on success.
 */
#include "support/game/Updates.h"

#include "base/crypto/Hash.h"
#include "base/io/Zip.h"
#include "base/text/Strings.h"
#include "engine/scene/routines/RoutineRunner.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileSystem.h"
#include "game/filesystem/manifest/FileVersion.h"
#include "support/Wait.h"

namespace Testing {
namespace {

using namespace Game;

// Writes through `failure` while it runs, so the string must outlive the routine. A failed
// preparation skips the update itself.
Routine Update(std::string* failure) {
    const UpdateErrorCallback onError = [failure](const std::string& phase, const std::string& message) {
        *failure = phase + ": " + message;
    };
    const UpdateProgressCallback ignore = [](const auto&...) {};
    co_await CFileSystem::PreUpdate(onError);
    if (failure->empty())
        co_await CFileSystem::DoUpdate(ignore, onError);
}

} // namespace

Files Release(int buildNo, const Files& files) {
    Files release;
    std::string manifest;
    for (const auto& [key, bytes] : files) {
        // The added '|' gives a key without a pack an empty second field.
        const std::vector<std::string> fields = Split(key + '|', '|');
        manifest +=
            FileVersion{fields[0], ToUpper(Md5Hex(bytes)), std::ssize(bytes), fields[1]}.ToString() + '\n';
        release[fields[0]] = bytes;
    }
    // Added after the loop, so the manifest doesn't list itself.
    release[FileSystem::FILES_MD5_V2] = manifest;
    release[FileSystem::FILES_MD5_V2_ZIP] = MakeZip({{FileSystem::FILES_MD5_V2, manifest}});
    release[FileSystem::BUILD_NO] = std::to_string(buildNo);
    return release;
}

void UseServer(const std::string& url) {
    FileSystem::REMOTE_IP = FileSystem::REMOTE_ROOT = url;
}

std::string RunUpdate(const std::function<void()>& step) {
    std::string failure;
    const RoutineHandle update = RoutineRunner::Add(Update(&failure));
    RoutineRunner::Begin(update);
    if (WaitUntil([&] { return step(), !update.IsRunning(); }))
        return failure;
    // Stopped before returning, as the routine still points at the local `failure`.
    update.Stop();
    return "the update does not end";
}

} // namespace Testing
