/*
 * Divides in double, so that large byte counts keep their precision until the end.
 */
#include "game/filesystem/download/DownloadJob.h"

#include <algorithm>

namespace Game {

float ProgressFraction(std::int64_t part, std::int64_t whole) {
    return whole < 1 ? 1.0f : std::clamp(float(double(part) / double(whole)), 0.0f, 1.0f);
}

} // namespace Game
