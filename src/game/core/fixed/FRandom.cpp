#include "game/core/fixed/FRandom.h"

namespace Game {

// A plain remainder: the standard distributions differ from library to library.
std::int32_t FRandom::Range(std::int32_t min, std::int32_t max) {
    const std::int64_t span = max < min ? 1 : std::int64_t{max} - min + 1;
    return static_cast<std::int32_t>(min + GenRandInt32() % span);
}

} // namespace Game
