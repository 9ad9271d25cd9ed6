/*
 * Passes each call on unchanged to static functions of the download manager, where the base folder
 * is kept and the clearing is done.
 */
#include "game/media/video/stream/StreamCacheConfig.h"

#include "game/media/video/stream/StreamDownloadManager.h"

namespace Game {

std::string StreamCacheConfig::BasePath() {
    return StreamDownloadManager::CacheBasePath().string();
}

void StreamCacheConfig::SetBasePath(std::optional<std::string> path) {
    StreamDownloadManager::SetCacheBasePath(std::move(path));
}

void StreamCacheConfig::ClearAll(std::int64_t maxSizeBytes) {
    StreamDownloadManager::ClearAllCache(maxSizeBytes);
}

} // namespace Game
