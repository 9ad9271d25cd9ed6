/*
 * Registers a component that only holds data: SfxPlayer reads it when an effect is disabled, and
 * points its lists at the copies of the parts that left.
 */
#include "game/render/effects/components/ParticleRemainer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/strips/TrailRenderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<ParticleRemainer, Behaviour> registered("ParticleRemainer");

} // namespace

void ParticleRemainer::Describe(TypeBuilder<ParticleRemainer>& type) {
    type.Field<&ParticleRemainer::remainTime>("remainTime")
        .Field<&ParticleRemainer::particles>("particles")
        .Field<&ParticleRemainer::trails>("trails");
}

} // namespace Game
