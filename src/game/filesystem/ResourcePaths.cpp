#include "game/filesystem/ResourcePaths.h"

#include "base/http/Url.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "game/filesystem/RemoteBackups.h"

#include <algorithm>

namespace Game {
namespace {

const std::string kUnsetRemoteIp = ResourcePaths::REMOTE_IP;
const std::string kUnsetRemoteRoot = ResourcePaths::REMOTE_ROOT;

// The update screen sets the server from the package of one run, so a later start, as in tests, has none.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] {
    ResourcePaths::REMOTE_IP = kUnsetRemoteIp;
    ResourcePaths::REMOTE_ROOT = kUnsetRemoteRoot;
    RemoteBackups::Set({});
});

} // namespace

std::string ResourcePaths::PACKAGE_ROOT() {
    return Application::PackageFolder().string() + "/";
}

std::string ResourcePaths::LOCAL_ROOT() {
    return Application::DataFolder().string() + "/";
}

std::string ResourcePaths::RemoteUrl(std::string_view name) {
    return JoinUrl(REMOTE_ROOT, EscapeUrlPath(name));
}

std::string ResourcePaths::REMOTE_RENEW_FILE() {
    return JoinUrl(REMOTE_IP, ServerConfigName(RENEW_FILE));
}

std::string ResourcePaths::REMOTE_BATCH_DOWNLOAD_CONFIG_FILE() {
    return JoinUrl(REMOTE_IP, ServerConfigName(BATCH_DOWNLOAD_CONFIG_FILE));
}

std::string ResourcePaths::ServerConfigName(std::string_view file) {
    // The servers keep these files under names with the extra "a".
    return std::string(RN_CONFIGS_PATH).append("a").append(file);
}

bool ResourcePaths::IsScriptBundle(std::string_view name) {
    return std::ranges::count(RELEASE_BUNDLE_LIST, name) > 0;
}

} // namespace Game
