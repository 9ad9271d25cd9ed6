#pragma once

#include "base/Event.h"
#include "game/core/Prelude.h"

#include <atomic>
#include <stop_token>

namespace Game {

class DownloadData;

struct DownloadEventArgs {
    /// -1 when the server does not tell.
    std::int64_t totalFileSize;
    /// Bytes in the file, those kept from before included.
    std::int64_t currentFileSize;
};

/// Fetches one address into one file on the calling thread, continuing a partial file. Serves one download.
class FileDownloader {
public:
    static constexpr std::size_t downloadBlockSize = 8192;
    /// Bytes per second under the automatic limit.
    static constexpr int kAutomaticSpeedLimit = 32768;

    /// The limit that any download applied last; the next download's first block runs under it. 0 is none.
    static inline std::atomic<int> SpeedLimit = 0;

    /// A file with this one beside it is partial.
    static std::string MakeFingerPrintFilePath(const std::string& destFileName) {
        return destFileName + ".fp";
    }

    /// Returns when the file is complete or the download cancelled. Throws HttpError for a failure of the
    /// network and other errors for the rest; the partial file then stays for the next attempt.
    void Download(const std::string& url, const std::string& destFileName, bool auto_speedlimit);

    /// Any thread, also from a subscriber.
    void Cancel() { m_stop.request_stop(); }
    bool IsCanceled() const { return m_stop.stop_requested(); }

    /// Raised inside Download: after each block if the size is known, and at the end.
    Event<void(FileDownloader&, const DownloadEventArgs&)> ProgressChanged;
    Event<void(FileDownloader&)> DownloadComplete;

private:
    void CopyBody(DownloadData& data, bool auto_speedlimit);

    std::stop_source m_stop;
};

} // namespace Game
