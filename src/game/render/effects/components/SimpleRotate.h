#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Turns its object steadily, in place of the local rotation that it had.
class SimpleRotate final : public Behaviour {
public:
    static void Describe(TypeBuilder<SimpleRotate>& type);

    /// Degrees a second.
    float speed = 0;
    Vector3 axis;

private:
    void OnUpdate() override;

    float _angle = 0;
};

} // namespace Game
