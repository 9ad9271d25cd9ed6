/*
 * Counts `_timer` down from delayTime and turns the object off when it runs out; at 0 or below no
 * countdown is under way.
 */
#include "game/ui/widgets/animated/AutoDisable.h"

#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<AutoDisable, Behaviour> registered("AutoDisable");
}

void AutoDisable::Describe(TypeBuilder<AutoDisable>& type) {
    type.Field<&AutoDisable::delayTime>("delayTime").Field<&AutoDisable::destroy>("destroy");
}

void AutoDisable::OnUpdate() {
    if (_timer <= 0)
        return;
    _timer -= Time::Delta();
    if (_timer <= 0)
        TurnOff();
}

void AutoDisable::OnDisable() {
    _timer = 0;
    TurnOff();
}

void AutoDisable::TurnOff() {
    // SetActive(false) can lead into OnDisable and so back here; the IsActiveSelf test ends that
    // round.
    if (destroy)
        Destroy(Owner());
    else if (Owner().IsActiveSelf())
        Owner().SetActive(false);
}

} // namespace Game
