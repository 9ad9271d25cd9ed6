#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Starts a particle system in the first frame whose time since being enabled, before that frame, reaches the
/// delay.
class ParticelDelay : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticelDelay>& type);

    Handle<ParticleSystem> particle;
    /// Kept for the scenes; not read.
    int delayTicks = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float _delay = 0.1f;
    float _timer = 0;
    bool _playing = false;
};

} // namespace Game
