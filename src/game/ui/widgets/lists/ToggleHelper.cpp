/*
 * Recolours a list of graphics whenever the toggle on the same object changes. The toggle is
 * looked up once at creation and subscribed to, enabling applies its current state, and
 * destruction ends the subscription. If the object has no toggle, the later steps do nothing.
 */
#include "game/ui/widgets/lists/ToggleHelper.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<ToggleHelper, Behaviour> registered("ToggleHelper");
}

void HelperElement::Describe(TypeBuilder<HelperElement>& type) {
    type.Field<&HelperElement::target>("target")
        .Field<&HelperElement::selected>("selected")
        .Field<&HelperElement::unselect>("unselect");
}

void ToggleHelper::Describe(TypeBuilder<ToggleHelper>& type) {
    type.Field<&ToggleHelper::targetList>("targetList");
}

void ToggleHelper::OnCreate() {
    toggle = Owner().GetComponent<UI::Toggle>();
    if (toggle)
        toggle->onValueChanged +=
            Delegate<void(bool)>(Handle<ToggleHelper>(*this), &ToggleHelper::SetToggleSelectColor);
}

void ToggleHelper::OnEnable() {
    // Reads the state directly, so the colours fit it without waiting for a change.
    if (toggle)
        SetToggleSelectColor(toggle->IsOn());
}

void ToggleHelper::OnDestroy() {
    // Removal needs a delegate equal to the one added in OnCreate, so both are built from the same
    // handle and method.
    if (toggle)
        toggle->onValueChanged -=
            Delegate<void(bool)>(Handle<ToggleHelper>(*this), &ToggleHelper::SetToggleSelectColor);
}

void ToggleHelper::SetToggleSelectColor(bool value) {
    for (const HelperElement& element : targetList) {
        if (!element.target)
            continue;
        if (const Handle<UI::Graphic> graphic = element.target->GetComponent<UI::Graphic>())
            graphic->SetColor(value ? element.selected : element.unselect);
    }
}

} // namespace Game
