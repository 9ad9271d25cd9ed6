/*
 * Works out how many files and bytes a plan's download sessions still need; extract sessions are
 * not counted.
 */
#include "game/filesystem/update/UpdatePlan.h"

#include "base/Numeric.h"
#include "game/filesystem/download/HttpDownLoad.h"

namespace Game {

std::int64_t FileSession::GetSessionNeedDownloadBytes() const {
    // A negative size counts as 0, so it cannot lower a plan's sum.
    if (skippable || size < 0)
        return 0;
    // With a size of 100 and 30 valid bytes to resume from, 70 remain.
    return size - (resumable ? HttpDownLoad::GetValidResumeLength(path, size, md5) : 0);
}

int UpdatePlan::NeedDownloadFileCount() const {
    return std::ranges::count(downloadSessions, false, &FileSession::skippable);
}

std::int64_t UpdatePlan::NeedDownloadBytes() const {
    std::int64_t bytes = 0;
    for (const FileSession& session : downloadSessions)
        bytes = WrapAdd(bytes, session.GetSessionNeedDownloadBytes());
    return bytes;
}

} // namespace Game
