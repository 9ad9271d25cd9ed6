/*
 * Finds an element by name among the hits under the pointer and sends it the same event through
 * the given handler method. Each event casts its own ray, so a down and its up can reach different
 * elements.
 */
#include "game/ui/controls/EventPenetrate.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/Send.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<EventPenetrate, Behaviour> registered("EventPenetrate");
}

void EventPenetrate::Describe(TypeBuilder<EventPenetrate>& type) {
    type.Field<&EventPenetrate::TargetName>("TargetName");
}

template <class Handler>
void EventPenetrate::Pass(UI::PointerEvent& event, void (Handler::*method)(UI::PointerEvent&)) {
    if (TargetName.empty())
        return;
    // The first hit of that name ends the search.
    for (const UI::UIHit& hit : UI::EventSystem::RaycastAll(event.position)) {
        if (hit.object && hit.object->Name() == TargetName) {
            UI::Send(hit.object, method, event);
            return;
        }
    }
}

} // namespace Game
