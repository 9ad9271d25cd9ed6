/*
 * Drives a particle system that has outlived its effect, using the countdown it inherits.
 */
#include "game/render/effects/components/AutoDestroyParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<AutoDestroyParticle, AutoDestroy> registered("AutoDestroyParticle");

} // namespace

void AutoDestroyParticle::Describe(TypeBuilder<AutoDestroyParticle>& type) {
    type.Field<&AutoDestroyParticle::particle>("particle");
}

void AutoDestroyParticle::OnUpdate() {
    // The same step feeds the timer and the particles, so both slow down and pause together.
    const float step = CountDown(particle != nullptr);
    if (particle)
        particle->Advance(step);
}

} // namespace Game
