/*
 * Restarts the tweens of one id on tweenerTarget, "open" through a routine and "close" directly.
 * With no target set, neither does anything.
 */
#include "game/ui/widgets/animated/PanelTweenHelper.h"

#include "engine/scene/types/RegisterType.h"
#include "engine/tween/TweenAnimation.h"

namespace Game {
namespace {

const RegisterType<PanelTweenHelper, Behaviour> registered("PanelTweenHelper");

constexpr char kOpen[] = "open";
constexpr char kClose[] = "close";

} // namespace

void PanelTweenHelper::Describe(TypeBuilder<PanelTweenHelper>& type) {
    type.Field<&PanelTweenHelper::tweenerTarget>("tweenerTarget")
        .Field<&PanelTweenHelper::durationClose>("durationClose");
}

void PanelTweenHelper::OnStart() {
    // The value set in the scene is a floor: 0.5 with tweens of 0.3 and 0.8 becomes 0.8, and with
    // 0.3 alone it stays 0.5.
    for (const Handle<TweenAnimation>& tween : TweenAnimation::WithId(kClose))
        durationClose = std::max(durationClose, tween->Duration());
}

void PanelTweenHelper::PopPanel(bool value) {
    if (value)
        StartRoutine(OpenAtEndOfFrame(*this));
    else if (tweenerTarget)
        TweenAnimation::RestartAll(*tweenerTarget, kClose);
}

Routine PanelTweenHelper::OpenAtEndOfFrame(Handle<PanelTweenHelper> self) {
    co_await EndOfFrame();
    // Tested after the wait, because the target can change or go before the frame ends.
    if (self->tweenerTarget)
        TweenAnimation::RestartAll(*self->tweenerTarget, kOpen);
}

} // namespace Game
