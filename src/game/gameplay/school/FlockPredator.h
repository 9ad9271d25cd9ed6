#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A hunter that scripts place among the schools; it keeps its world position for them to read.
class FlockPredator final : public Behaviour {
public:
    static void Describe(TypeBuilder<FlockPredator>& type);

    /// As of this frame's update.
    Vector3 Position() const { return m_position; }

    float fleeRadius = 10;
    bool drawGizmos = true;

private:
    void OnUpdate() override { m_position = GetTransform().Position(); }

    Vector3 m_position;
};

} // namespace Game
