#pragma once

#include "game/filesystem/packs/ExpansionPackSystem.h"

namespace Game {

/// The expansion packs as scripts see them. Everything but Init throws StateError until Init has run. Main
/// thread only.
class ExpansionPackUtil {
public:
    /// The game event at the end of a download: the pack's name, whether it succeeded, and the number of
    /// the DownloadTaskErrorCode.
    static constexpr char kDownloadedEvent[] = "C_EXPANSION_PACK_DOWNLOADED_CALLBACK";

    /// Later calls do nothing.
    static void Init();

    /// Fetches the list of packs, blocking meanwhile. False, and the old list stays, when it cannot be read.
    static bool SetPackInfo();

    /// A quiet download keeps off the carrier's data network, and gives up without an event.
    static void StartDownload(const std::string& packName, bool quiet, bool retry, bool auto_speedlimit);
    static void PauseAllTask();
    static bool IsPackInstalled(const std::string& packName, bool deleteIfMD5Error);

    /// Failed for an unknown pack.
    static DownloadTaskStatus GetDownloadingInfo(const std::string& packName);
    /// From 0 to 1; 0 while the size is not known.
    static double GetDownloadingProgress(const std::string& packName);

    /// Queues the game event.
    static void OnDownloadedCallback(const ExpansionPackSystem::DownloadEndEventArgs& e);
};

} // namespace Game
