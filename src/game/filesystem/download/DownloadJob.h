#pragma once

#include "base/Delegate.h"
#include "game/core/Prelude.h"

#include <cstdint>
#include <string>

namespace Game {

/// Both fractions run from 0 to 1: the whole update's, and the current file's.
using UpdateProgressCallback = Delegate<void(const std::string& phase, const std::string& fileName,
                                             float totalProgress, float singleProgress, int totalCount,
                                             int currIndex, std::int64_t totalSize, std::int64_t loadedSize)>;

/// One file of the resource update, and its place in the whole for progress reports.
struct DownloadJob {
    /// With the file's name escaped (EscapeUrlPath).
    std::string url;
    std::string filePath;
    std::int64_t fileSize = 0;
    /// Compared exactly with a digest in upper-case digits.
    std::string targetMd5;
    /// Goes into the query that asks past caches after an MD5 mismatch.
    std::int64_t buildNo = 0;

    std::string phase = {};
    std::string fileName = {};
    /// Bytes of the update that were complete before this file, and of the whole update.
    std::int64_t basedBytes = 0;
    std::int64_t totalBytes = 0;
    /// This file's number, from 1, and the count of files.
    int currCount = 0;
    int totalCount = 0;
    UpdateProgressCallback progressCallback = {};
};

/// part / whole, limited to 0..1. Where there is nothing to do, all is done.
float ProgressFraction(std::int64_t part, std::int64_t whole);

} // namespace Game
