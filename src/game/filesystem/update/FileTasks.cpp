/*
 * Decides by file size, and for digests also by the state of the cache, whether work runs at once
 * on the calling thread or in the background.
 */
#include "game/filesystem/update/FileTasks.h"

#include "game/filesystem/FileHelper.h"
#include "game/filesystem/Md5Cache.h"

namespace Game {
namespace {

// A missing file has no length, and an empty optional compares below any number, so it counts as
// small.
bool IsLarge(const std::string& path) {
    return FileHelper::FileLength(path) >= BACKGROUND_MD5_MIN_FILE_SIZE;
}

template <class Work>
Task<std::string> Run(bool inBackground, Work work) {
    return inBackground ? Task<std::string>(std::move(work)) : Task<std::string>::RunNow(std::move(work));
}

} // namespace

Task<std::string> CalcFileMd5Task(const std::string& path) {
    // A cache file that is not empty promises a quick answer, so even a large file is then handled
    // at once.
    const bool inBackground =
        IsLarge(path) && FileHelper::FileLength(Md5Cache::PathFor(path)).value_or(0) == 0;
    return Run(inBackground, [path] { return FileHelper::CalcFileMd5(path, true); });
}

Task<std::string> CopyFileTask(const std::string& source, const std::string& target) {
    return Run(IsLarge(source), [source, target] { return FileHelper::Copy(source, target); });
}

} // namespace Game
