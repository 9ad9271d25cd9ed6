#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

namespace Game {

/// Products of vectors for gameplay code.
struct VecHelpers {
    /// Component by component.
    static constexpr Vector3 Mul(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }
    static constexpr Vector3 Mul(Vector3 a, float s) { return a * s; }
};

} // namespace Game
