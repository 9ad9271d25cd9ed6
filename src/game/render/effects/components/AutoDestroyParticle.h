#pragma once

#include "game/render/effects/components/AutoDestroy.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// Steps a lingering particle system until its time is up.
class AutoDestroyParticle final : public AutoDestroy {
public:
    static void Describe(TypeBuilder<AutoDestroyParticle>& type);

    Handle<ParticleSystem> particle;

private:
    void OnUpdate() override;
};

} // namespace Game
