#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

namespace Game::ProceduralMeshes {

/// What a generator gives for one vertex, whatever the stream layout stores.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector4 tangent;
    Vector2 texCoord0;
};

} // namespace Game::ProceduralMeshes
