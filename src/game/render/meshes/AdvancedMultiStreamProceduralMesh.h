#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Gives its object's mesh filter a new unit quad on each enabling, written one stream an attribute with
/// 16-bit tangents and texture coordinates.
class AdvancedMultiStreamProceduralMesh final : public Behaviour {
private:
    void OnEnable() override;
};

} // namespace Game
