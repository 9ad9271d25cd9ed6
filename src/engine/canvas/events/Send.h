#pragma once

#include "base/Log.h"
#include "engine/canvas/Enabled.h"
#include "engine/canvas/events/Handlers.h"

namespace Engine::UI {

/// Calls a handler's method, such as `&SubmitHandler::OnSubmit`, on each enabled behaviour of the object that
/// has it, logging their exceptions. False when there is none, or no object.
template <class Handler, class Data>
bool Send(Handle<SceneObject> target, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
    const auto handlers = target ? EnabledOn<Handler>(*target) : std::vector<Handler*>();
    for (Handler* handler : handlers) {
        if (dynamic_cast<Behaviour*>(handler)->IsAlive())
            Guarded([&] { (handler->*method)(event); });
    }
    return !handlers.empty();
}

/// The object itself or its nearest ancestor that would take such an event.
template <class Handler>
Handle<SceneObject> FindHandler(const Handle<SceneObject>& start) {
    SceneObject* object = start.Get();
    while (object && EnabledOn<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

/// Sends to the object that FindHandler gives, and returns it.
template <class Handler, class Data>
Handle<SceneObject> SendUpwards(const Handle<SceneObject>& start, void (Handler::*method)(Data&),
                                std::type_identity_t<Data>& event) {
    const Handle<SceneObject> target = FindHandler<Handler>(start);
    Send(target, method, event);
    return target;
}

} // namespace Engine::UI
