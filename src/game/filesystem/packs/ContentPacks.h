#pragma once

#include "engine/scene/Handle.h"
#include "game/filesystem/packs/DLCFilesInfo.h"

#include <optional>
#include <unordered_map>

namespace Game {

class DLCDownloaderManager;
class INotification;

/// The file system's content packs: groups of files that are fetched only when the game asks for them. A pack
/// that has been complete once is marked, and from then on every update keeps it current. Main thread only.
class ContentPacks {
public:
    ContentPacks() = default;
    ContentPacks(const ContentPacks&) = delete;
    ~ContentPacks();

    /// Empty for an unknown pack.
    std::shared_ptr<DLCFilesInfo> GetDLCInfo(const std::string& dlcName) const;
    /// Marks a pack that is ready. An unknown one is logged and counts as ready.
    bool IsDLCReady(const std::string& dlcName);

    /// Queues the pack; the FILE_SYS_DLC_DOWNLOAD notifications tell how it goes. One that is ready is
    /// reported complete inside the call, and an unknown one is only logged.
    void DownloadDLC(const std::string& dlcName);

    /// Bytes per second, from the next file on; 0 for no limit.
    void SetDLCDownloadMaxSpeed(std::int64_t maxSpeed);
    std::int64_t GetDLCDownloadMaxSpeed();
    /// Packs download, on any network, only while this is set. It starts set on a local network.
    void SetCarrierDataNetworkPremitted(bool isPremitted);
    bool GetCarrierDataNetworkPermitted();

    bool IsMarked(const std::string& dlcName) const;
    /// Stores the mark. False when it was there already, or before the first update.
    bool MarkDLC(const std::string& dlcName);

    /// The update's preparation: reads the stored marks, and adds the pack of the player's language.
    void ReadMarks();

    /// The update's index step.
    void ClearIndex() { s_dlcInfoMap.clear(); }
    void AddFile(const std::string& dlcName, std::shared_ptr<AssetFileInfo> file, bool ready);

    /// The server's build number at the last update.
    std::int64_t remoteBuildNo = 0;

private:
    void AddMark(std::string_view dlcName);
    DLCDownloaderManager& PrepareDLCDownloaderManager();
    void OnDownloadComplete(const INotification& notification);

    std::unordered_map<std::string, std::shared_ptr<DLCFilesInfo>> s_dlcInfoMap;
    std::optional<std::vector<std::string>> m_dlcMarks;
    Handle<DLCDownloaderManager> m_dlc_downloader_mgr;
};

} // namespace Game
