/*
 * Derives a pack's readiness and sizes from its two parallel lists, which may differ in length;
 * null files add nothing.
 */
#include "game/filesystem/packs/DLCFilesInfo.h"

#include "base/Numeric.h"

#include <algorithm>

namespace Game {

bool DLCFilesInfo::allReady() const {
    // Without any flags the count is 0, so the pack is ready.
    return std::ranges::count(dlcFilesReady, false) == 0;
}

std::int64_t DLCFilesInfo::totalSize() const {
    std::int64_t total = 0;
    for (const auto& file : dlcFiles)
        total = WrapAdd(total, file ? file->size : 0);
    return total;
}

std::int64_t DLCFilesInfo::readySize() const {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < std::min(dlcFiles.size(), dlcFilesReady.size()); ++i)
        total = WrapAdd(total, dlcFiles[i] && dlcFilesReady[i] ? dlcFiles[i]->size : 0);
    return total;
}

} // namespace Game
