/*
 * Runs a button's actions. A left click and a submit both end in Press, which sends the bound
 * messages in their order and then raises onClick.
 */
#include "engine/canvas/controls/Button.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<Button, Selectable> registered("Button");
}

void BoundMessage::Describe(TypeBuilder<BoundMessage>& type) {
    type.Field<&BoundMessage::target>("target")
        .Field<&BoundMessage::message>("message")
        .Field<&BoundMessage::object>("object")
        .Field<&BoundMessage::value>("value");
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field<&Button::messages>("onClick");
}

void Button::Press() {
    if (!IsUsable())
        return;
    // Goes through a copy, since a receiver may change the button's messages while they are being
    // sent. A message without a receiver is logged, and the rest still go out.
    for (const auto& [target, message, object, value] : std::vector(messages)) {
        if (!target || !target->SendMessage(message, object ? Value(object) : value))
            Log::Error(Format("The message {0} of the button {1} has no receiver", message, Name()));
    }
    RaiseGuarded(onClick);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        Press();
}

} // namespace Engine::UI
