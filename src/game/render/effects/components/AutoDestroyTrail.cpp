/*
 * Runs the inherited countdown for a trail that has outlived its effect, and ignores the returned
 * step because nothing is stepped by hand here.
 */
#include "game/render/effects/components/AutoDestroyTrail.h"

#include "engine/particles/strips/TrailRenderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<AutoDestroyTrail, AutoDestroy> registered("AutoDestroyTrail");

} // namespace

void AutoDestroyTrail::Describe(TypeBuilder<AutoDestroyTrail>& type) {
    type.Field<&AutoDestroyTrail::trail>("trail");
}

void AutoDestroyTrail::OnUpdate() {
    CountDown(trail != nullptr);
}

} // namespace Game
