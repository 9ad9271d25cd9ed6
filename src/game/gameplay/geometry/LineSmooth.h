#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

#include <span>
#include <vector>

namespace Game::LineSmooth {

/// Even samples of the Bézier curve that the points control, from the first point to the last: `smoothness`,
/// rounded and at least 1, for each point. Throws ArgumentError without points, or for an absurd count.
std::vector<Vector3> MakeSmoothCurve(std::span<const Vector3> points, float smoothness);

} // namespace Game::LineSmooth
