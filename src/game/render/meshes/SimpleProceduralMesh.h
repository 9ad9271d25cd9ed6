#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Gives its object's mesh filter a new unit quad on each enabling, filled through the mesh's plain lists.
class SimpleProceduralMesh final : public Behaviour {
private:
    void OnEnable() override;
};

} // namespace Game
