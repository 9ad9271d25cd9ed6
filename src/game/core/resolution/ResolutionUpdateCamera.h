#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Places its object, once, at one of two local positions by the screen's shape.
class ResolutionUpdateCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<ResolutionUpdateCamera>& type);

    /// For a width of more than 1.65 times the height.
    Vector3 Pos_Greater;
    Vector3 Pos_Smaller;

private:
    void OnCreate() override;
};

} // namespace Game
