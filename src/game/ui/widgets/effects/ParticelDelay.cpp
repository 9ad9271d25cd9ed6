/*
 * Holds a particle system back for a delay after each enabling. OnEnable clears it and resets the
 * timer, OnUpdate counts and plays it once, and OnDisable clears it again.
 */
#include "game/ui/widgets/effects/ParticelDelay.h"

#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<ParticelDelay, Behaviour> registered("ParticelDelay");
}

void ParticelDelay::Describe(TypeBuilder<ParticelDelay>& type) {
    type.Field<&ParticelDelay::particle>("particle")
        .Field<&ParticelDelay::delayTicks>("delayTicks")
        .Field<&ParticelDelay::_delay>("_delay");
}

void ParticelDelay::OnEnable() {
    if (particle) {
        particle->Stop();
        particle->Clear();
    }
    _timer = 0;
    _playing = false;
}

void ParticelDelay::OnDisable() {
    if (particle) {
        particle->Stop();
        particle->Clear();
    }
}

void ParticelDelay::OnUpdate() {
    if (_playing)
        return;
    // Tested before the frame's time is added: a delay of 0.1 with frames of 0.04 s starts on the
    // fourth update, at 0.12.
    if (_delay <= _timer && particle) {
        particle->Play();
        _playing = true;
    }
    _timer += Time::Delta();
}

} // namespace Game
