#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

namespace Game::Tools::AquaEditor {

/// One thing that an editor view would draw over the scene: a sphere at `from`, a line from `from` to
/// `to`, or a text at `from`. Nothing here draws them.
struct GizmoShape {
    enum class Kind { Sphere, Line, Text };

    Kind kind = Kind::Sphere;
    Color color;
    Vector3 from;
    Vector3 to;
    float radius = 0;
    std::string text;
};

} // namespace Game::Tools::AquaEditor
