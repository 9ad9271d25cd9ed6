#pragma once

#include "base/Event.h"
#include "engine/Prelude.h"

#include <filesystem>
#include <optional>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
    Unknown,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

/// The running program as the game sees it. Main thread only, except where it says otherwise.
namespace Application {

struct Options {
    /// The read-only application package.
    std::filesystem::path packageFolder;
    /// The persistent data folder, which is created.
    std::filesystem::path dataFolder;
    bool headless = true;
};

/// Comes before the first scene. Throws IoError for a folder that cannot be used.
void Start(const Options& options);

/// Tells the behaviours of the quit, destroys every object and asset, and stops the workers.
void Shutdown();

/// Absolute, without a final slash. Any thread.
const std::filesystem::path& PackageFolder();
const std::filesystem::path& DataFolder();
bool IsHeadless();

/// As analytics and servers are told them. Any thread.
std::string Version();
std::string PlatformName();

/// Ends the program in good order after the present frame. The first status asked for holds. Throws
/// ArgumentError for one outside 0 to 255, which the program could not end with.
void Quit(int status = 0);
std::optional<int> QuitStatus();

/// Frames a second; 0 or less leaves the pace to the host.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// By the LC_ALL, LC_MESSAGES and LANG variables.
SystemLanguage GetSystemLanguage();

/// A local network until it is set. Any thread.
NetworkReachability Reachability();
void SetReachability(NetworkReachability reachability);

/// What the host reports. A change reaches the behaviours inside the call.
void SetPaused(bool paused);
void SetFocused(bool focused);
void NotifyLowMemory();
Event<void()>& LowMemory();

} // namespace Application
} // namespace Engine
