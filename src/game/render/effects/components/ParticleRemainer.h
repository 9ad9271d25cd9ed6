#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
} // namespace Engine

namespace Game {

/// Marks the parts of an effect template that stay in the scene for a while when the effect stops.
class ParticleRemainer final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleRemainer>& type);

    /// Seconds at the effect's speed.
    float remainTime = 0.5f;
    /// Only systems in world space and without particle trails linger.
    std::vector<Handle<ParticleSystem>> particles;
    std::vector<Handle<TrailRenderer>> trails;
};

} // namespace Game
