/*
 * Flips a flag on a left click or a submit while the control is usable, and shows it by enabling
 * or disabling a graphic. SetOn also notifies listeners, after the mark is up to date.
 */
#include "engine/canvas/controls/Toggle.h"

#include "base/Log.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<Toggle, Selectable> registered("Toggle");
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field<&Toggle::graphic>("graphic").Field<&Toggle::m_on>("isOn");
}

void Toggle::SetOn(bool on) {
    if (on == m_on)
        return;
    SetOnWithoutNotify(on);
    RaiseGuarded(onValueChanged, on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    m_on = on;
    ShowMark();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        TurnOver();
}

void Toggle::OnLateUpdate() {
    Selectable::OnLateUpdate();
    // Repeated each frame so that a graphic assigned or switched elsewhere still comes to match
    // m_on.
    ShowMark();
}

void Toggle::TurnOver() {
    if (IsUsable())
        SetOn(!m_on);
}

void Toggle::ShowMark() {
    if (graphic && graphic->IsEnabled() != m_on)
        graphic->SetEnabled(m_on);
}

} // namespace Engine::UI
