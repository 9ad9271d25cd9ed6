/*
 * Counts scaled time for a lingering part and destroys its object once that time is spent.
 */
#include "game/render/effects/components/AutoDestroy.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/GameHooks.h"

namespace Game {
namespace {

const RegisterType<AutoDestroy, Behaviour> registered("AutoDestroy");

} // namespace

void AutoDestroy::Describe(TypeBuilder<AutoDestroy>& type) {
    type.Field<&AutoDestroy::remainTime>("remainTime").Field<&AutoDestroy::speed>("speed");
}

// The limit is tested before the step is added: with remainTime 0.5 and steps of 0.2, the timer
// reaches 0.6 in the third call and the fourth destroys the object.
float AutoDestroy::CountDown(bool partExists) {
    if (!partExists || _timer >= remainTime)
        Destroy(Owner());
    const float step = GameHooks::TimeScaleWithPaused() * (Time::Delta() * speed);
    _timer += step;
    return step;
}

} // namespace Game
