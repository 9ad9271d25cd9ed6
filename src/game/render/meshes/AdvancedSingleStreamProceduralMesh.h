#pragma once

#include "engine/math/Half.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Gives its object's mesh filter a new unit quad on each enabling, written as interleaved vertices with
/// 16-bit tangents and texture coordinates.
class AdvancedSingleStreamProceduralMesh final : public Behaviour {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        std::array<Half, 4> tangent;
        std::array<Half, 2> texCoord0;
    };
    static_assert(sizeof(Vertex) == 36);

private:
    void OnEnable() override;
};

} // namespace Game
