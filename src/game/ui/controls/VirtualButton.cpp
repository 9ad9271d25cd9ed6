/*
 * Turns pointer events into button events and into state flags that other code can poll. Down, up
 * and click flags mark something that happened in a frame, while isHold and isHover last until
 * their opposite arrives. SetInteractable and OnDisable end a held press themselves, using the
 * event saved at the press. OnUpdate then shows the state through sprites and the on and off
 * objects.
 */
#include "game/ui/controls/VirtualButton.h"

#include "engine/scene/routines/MainThread.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<VirtualButton, Behaviour> registered("VirtualButton");
}

void VirtualButton::Describe(TypeBuilder<VirtualButton>& type) {
    type.Field<&VirtualButton::isInteractable>("isInteractable")
        .Field<&VirtualButton::isOn>("isOn")
        .Field<&VirtualButton::cdImage>("cdImage")
        .Field<&VirtualButton::onObj>("onObj")
        .Field<&VirtualButton::offObj>("offObj")
        .Field<&VirtualButton::targetGraphic>("targetGraphic")
        .Field<&VirtualButton::highlightedSprite>("highlightedSprite")
        .Field<&VirtualButton::pressedSprite>("pressedSprite")
        .Field<&VirtualButton::disabledSprite>("disabledSprite");
}

void VirtualButton::Raise(ButtonEvent& event, const UI::PointerEvent& data) {
    event(Handle<VirtualButton>(*this), data);
}

void VirtualButton::OnPointerDown(UI::PointerEvent& event) {
    if (!isInteractable)
        return;
    isDown = isHold = true;
    m_pointerId = event.pointerId;
    // Saved for the releases that SetInteractable and OnDisable raise without a pointer event of
    // their own.
    m_pressEvent = event;
    Raise(OnButtonDown, event);
}

void VirtualButton::OnPointerUp(UI::PointerEvent& event) {
    if (!isInteractable)
        return;
    isUp = true;
    // The latest pointer to press owns the hold. If pointer 1 presses and then pointer 2, lifting
    // 1 raises OnButtonUp but isHold stays until 2 lifts.
    if (event.pointerId == m_pointerId)
        isHold = false;
    Raise(OnButtonUp, event);
}

void VirtualButton::OnPointerClick(UI::PointerEvent& event) {
    if (!isInteractable)
        return;
    isClick = true;
    Raise(OnButtonClick, event);
}

void VirtualButton::OnPointerEnter(UI::PointerEvent& event) {
    if (!isInteractable)
        return;
    isHover = true;
    Raise(OnButtonEnter, event);
}

void VirtualButton::OnPointerExit(UI::PointerEvent& event) {
    if (!isInteractable)
        return;
    isHover = false;
    Raise(OnButtonExit, event);
}

void VirtualButton::SetInteractable(bool value) {
    if (value == isInteractable)
        return;
    // A held button gets its up and click now, because OnPointerUp and OnPointerClick ignore
    // events once it is not interactable. isHold is cleared before the handlers run, so one that
    // calls this again does not raise them twice.
    if (!value && isHold) {
        isDown = isHold = false;
        isUp = isClick = true;
        // A copy, since a handler could lead to a new press that overwrites m_pressEvent.
        const UI::PointerEvent press = m_pressEvent;
        Raise(OnButtonUp, press);
        Raise(OnButtonClick, press);
    }
    isInteractable = value;
}

float VirtualButton::CdProgress() const {
    return cdImage ? cdImage->FillAmount() : 0;
}

void VirtualButton::SetCdProgress(float progress) {
    if (cdImage)
        cdImage->SetFillAmount(progress);
}

void VirtualButton::OnUpdate() {
    if (targetGraphic) {
        // Stays empty when no state applies. A hold wins over disabled, and disabled over hover.
        Handle<Sprite> shown;
        if (isHold)
            shown = pressedSprite;
        else if (!isInteractable)
            shown = disabledSprite;
        else if (isHover)
            shown = highlightedSprite;
        targetGraphic->SetOverrideSprite(shown);
    }
    if (onObj)
        onObj->SetActive(isOn);
    if (offObj)
        offObj->SetActive(!isOn);
}

void VirtualButton::OnDisable() {
    if (!isHold)
        return;
    // Hiding ends the press with an up but no click, unlike SetInteractable.
    isDown = isHold = false;
    isUp = true;
    // No late update clears the frame's flags while the button is hidden, so the next frame does.
    MainThread::Post([button = Handle<VirtualButton>(*this)] {
        // The button may be destroyed or shown again before this runs, so both are tested.
        if (button && !button->IsActiveAndEnabled())
            button->ClearFrameFlags();
    });
    if (IsAlive()) {
        const UI::PointerEvent press = m_pressEvent;
        Raise(OnButtonUp, press);
    }
}

void VirtualButton::OnDestroy() {
    for (ButtonEvent* event : {&OnButtonDown, &OnButtonUp, &OnButtonClick, &OnButtonEnter, &OnButtonExit})
        event->Clear();
}

} // namespace Game
