#pragma once

#include "game/filesystem/packs/DLCFilesInfo.h"

#include <optional>
#include <unordered_map>

namespace Game {

/// The file system's content packs: groups of files that are fetched only when the game asks for them. A pack
/// that has been complete once is marked, and from then on every update keeps it current. Main thread only.
class ContentPacks {
public:
    /// Empty for an unknown pack.
    std::shared_ptr<DLCFilesInfo> GetDLCInfo(const std::string& dlcName) const;
    /// Marks a pack that is ready. An unknown one is logged and counts as ready.
    bool IsDLCReady(const std::string& dlcName);

    bool IsMarked(const std::string& dlcName) const;
    /// Stores the mark. False when it was there already, or before the first update.
    bool MarkDLC(const std::string& dlcName);

    /// The update's preparation: reads the stored marks, and adds the pack of the player's language.
    void ReadMarks();

    /// The update's index step.
    void ClearIndex() { m_dlcInfoMap.clear(); }
    void AddFile(const std::string& dlcName, std::shared_ptr<AssetFileInfo> file, bool ready);

    /// The server's build number at the last update.
    std::int64_t remoteBuildNo = 0;

private:
    void AddMark(std::string_view dlcName);

    std::unordered_map<std::string, std::shared_ptr<DLCFilesInfo>> m_dlcInfoMap;
    std::optional<std::vector<std::string>> m_dlcMarks;
};

} // namespace Game
