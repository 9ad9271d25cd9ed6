#include "game/script/components/CUIEventTrigger.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CUIEventTrigger, Behaviour> registered("CUIEventTrigger");

} // namespace

void CUIEventTrigger::OnDrag(UI::PointerEvent& event) {
    if (OnEventDrag)
        OnEventDrag(event);
}

void CUIEventTrigger::OnUpdate() {
    if (isPressedDown)
        Hold();
    else if (pressedTime > 0)
        EndPress();
}

void CUIEventTrigger::Hold() {
    pressedTime += Time::Delta();
    if (pressedTime > kLongPressSeconds && !std::exchange(isCalledPressed, true) && OnEventPressed)
        OnEventPressed(true, Owner());
}

// The press is forgotten first, or a delegate that throws would be called again in every frame.
void CUIEventTrigger::EndPress() {
    const bool wasLong = std::exchange(pressedTime, 0) >= kLongPressSeconds;
    isCalledPressed = false;
    if (wasLong && OnEventPressed)
        OnEventPressed(false, Owner());
    else if (OnEventClick)
        OnEventClick(Owner());
}

} // namespace Game
