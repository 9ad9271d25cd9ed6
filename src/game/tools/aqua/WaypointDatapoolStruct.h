#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

#include <vector>

namespace Game::Tools::AquaEditor {

/// A waypoint as the map's game table holds it, with the indices of the points that it links to.
struct WaypointDatapoolStruct {
    std::int32_t id = 0;
    Vector3 pos;
    std::vector<std::int32_t> linkIndex;
};

} // namespace Game::Tools::AquaEditor
