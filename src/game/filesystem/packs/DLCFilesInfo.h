#pragma once

#include "game/core/Prelude.h"
#include "game/filesystem/index/AssetFileInfo.h"

namespace Game {

/// The files of one content pack, and which of them are here. Scripts may change the fields. Main thread
/// only.
struct DLCFilesInfo {
    bool allReady() const;
    /// In bytes.
    std::int64_t totalSize() const;
    std::int64_t readySize() const;
    /// Some bytes are here but not all; it says nothing of a running download.
    bool IsInProgress() const { return readySize() > 0 && readySize() < totalSize(); }

    std::string dlcName;
    /// The very records that the asset index holds.
    std::vector<std::shared_ptr<AssetFileInfo>> dlcFiles;
    /// One flag for each file: it is present and current.
    std::vector<bool> dlcFilesReady;
};

} // namespace Game
