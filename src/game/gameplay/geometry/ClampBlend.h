#pragma once

#include "engine/math/Math.h"
#include "game/core/Prelude.h"

namespace Game {

/// 1 for no turn, 0 for half a circle.
inline float Closeness(float degrees) {
    return 1 - degrees / 180;
}

/// The share of a turn that the clamping tools keep: all of it down to a closeness of `clampWeight`, then
/// less and less until none is left of half a circle. Each round of smoothing eases that fall.
inline float ClampBlend(float closeness, float clampWeight, int clampSmoothing) {
    const float toLimit = Math::Clamp01(1 - (clampWeight - closeness) / (1 - closeness));
    float fade = Math::Clamp01(closeness / clampWeight);
    for (int round = 0; round < clampSmoothing; ++round)
        fade = std::sin(fade * Math::kPi / 2);
    return toLimit * fade;
}

} // namespace Game
