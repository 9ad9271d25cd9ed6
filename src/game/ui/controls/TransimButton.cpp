/*
 * Runs the normal button click first, then walks the hits under the pointer and passes the click
 * to a button beneath.
 */
#include "game/ui/controls/TransimButton.h"

#include "base/Log.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<TransimButton, UI::Button> registered("TransimButton");
}

void TransimButton::OnPointerClick(UI::PointerEvent& event) {
    UI::Button::OnPointerClick(event);
    for (const UI::UIHit& hit : UI::EventSystem::RaycastAll(event.position)) {
        if (!hit.object || hit.object.Get() == &Owner())
            continue;
        const Handle<UI::Button> other = hit.object->GetComponent<UI::Button>();
        if (other && other->IsUsable())
            RaiseGuarded(other->onClick);
        // The first other element ends the walk even if it is no usable button, so it shields
        // whatever lies behind it.
        return;
    }
}

} // namespace Game
