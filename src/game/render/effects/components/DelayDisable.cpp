/*
 * Adds up frame time while its object is active and deactivates that object at the limit; with a
 * time of 0 this happens at the first update.
 */
#include "game/render/effects/components/DelayDisable.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<DelayDisable, Behaviour> registered("DelayDisable");

} // namespace

void DelayDisable::Describe(TypeBuilder<DelayDisable>& type) {
    type.Field<&DelayDisable::time>("time");
}

void DelayDisable::OnUpdate() {
    _timer += Time::Delta();
    if (time <= _timer)
        Owner().SetActive(false);
}

} // namespace Game
