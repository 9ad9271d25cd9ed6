#pragma once

#include "game/core/Prelude.h"

#include <functional>
#include <stop_token>
#include <string>

namespace Game {

/// Fetches one file of a content pack on a worker thread, and moves it into place once size and MD5 are
/// right.
class DLCDownloader {
public:
    static constexpr std::size_t BLOCK_SIZE = 8192;
    /// Milliseconds that the server may stay silent, before its answer or within it.
    static constexpr int TIME_OUT = 5000;

    struct File {
        std::string origUrl;
        std::string md5;
        std::int64_t size = 0;
        std::string tempPath;
        std::string dstPath;
    };

    /// Takes the length of the temporary file.
    using Progress = std::function<void(std::int64_t loadedBytes)>;

    /// `maxSpeed` is in bytes per second, 0 for no limit. `buildNo` asks past caches after a mismatch.
    DLCDownloader(File file, std::int64_t maxSpeed, std::int64_t buildNo);

    /// One try, which continues what an earlier one left. Returns "" or the reason of the failure. After the
    /// stop the final file is not touched.
    std::string Download(const Progress& progress, const std::stop_token& stop);

    /// The address of the next try.
    std::string url;

private:
    void Fetch(const Progress& progress, const std::stop_token& stop);
    void Install() const;

    const File m_file;
    const std::int64_t m_maxSpeed;
    const std::int64_t m_buildNo;
    std::string randomParam;
    /// Bytes in the temporary file.
    std::int64_t m_head = 0;
};

} // namespace Game
