#pragma once

#include <cstdint>

namespace Game {

/// Which pool a table is looked for in. Scripts know these numbers.
enum class E_DATA_POOL : std::int32_t { MAIN, MAIN_SPLIT, LANGUAGE, LANGUAGE_SPLIT, AQUA_MAPINFO };

} // namespace Game
