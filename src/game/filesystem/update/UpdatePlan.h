#pragma once

#include "game/core/Prelude.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace Game {

/// One file's way into the data folder, from the server or out of the package.
struct FileSession {
    /// What is still to be fetched, counting a partial file that can be resumed.
    std::int64_t GetSessionNeedDownloadBytes() const;

    std::int64_t buildNo = 0;
    /// "downloading" or "extracting".
    std::string phase;
    std::string name;
    std::string url;
    /// In the temporary folder.
    std::string path;
    std::int64_t size = 0;
    std::string md5;
    /// The whole file lies at `path` already, and is only verified and moved.
    bool skippable = false;
    bool resumable = false;
};

/// What an update has to do.
struct UpdatePlan {
    int NeedDownloadFileCount() const;
    std::int64_t NeedDownloadBytes() const;

    std::vector<FileSession> downloadSessions;
    std::vector<FileSession> extractSessions;
    /// The names that are read in place from the package.
    std::unordered_set<std::string> m_inPackageFiles;
};

} // namespace Game
