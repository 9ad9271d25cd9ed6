#pragma once

#include <cstdint>
#include <string>

namespace Game {

/// Scripts see the numbers of both enumerations.
enum class DownloadTaskStatus { Paused, Waiting, Downloading, Checking, Finished, Failed };
enum class DownloadTaskErrorCode { Success, NetworkError, IOError, Md5Dismatch };

/// A task of the DownloadManager at one moment.
struct DownloadTaskInfo {
    std::string md5;
    std::string url;
    std::string localPath;
    DownloadTaskStatus status = DownloadTaskStatus::Paused;
    std::int64_t totalSize = 0;
    std::int64_t finishedSize = 0;
    /// Never fetched over the carrier's data network, and restarted more often.
    bool quiet_mode = false;
    /// Why the task last failed. A later success does not reset it.
    DownloadTaskErrorCode errorCode = DownloadTaskErrorCode::Success;
};

} // namespace Game
