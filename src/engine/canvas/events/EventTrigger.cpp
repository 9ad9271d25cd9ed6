/*
 * Stores delegates in one list per event type and calls a type's list when its event is delivered.
 */
#include "engine/canvas/events/EventTrigger.h"

#include "base/Log.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<EventTrigger, Behaviour> registered("EventTrigger");
}

void EventTrigger::AddEntry(EventTriggerType type, Callback callback) {
    // The type may be a number cast by the caller, so the index is checked here; Deliver gets only
    // the types named in the handlers.
    At(m_entries, static_cast<int>(type)).Add(std::move(callback));
}

void EventTrigger::RemoveEntry(EventTriggerType type, const Callback& callback) {
    At(m_entries, static_cast<int>(type)).Remove(callback);
}

void EventTrigger::ClearEntries() {
    for (auto& callbacks : m_entries)
        callbacks.Clear();
}

std::size_t EventTrigger::EntryCount() const {
    std::size_t count = 0;
    for (const auto& callbacks : m_entries)
        count += callbacks.Size();
    return count;
}

bool EventTrigger::Deliver(Type type, const std::shared_ptr<EventData>& event) {
    RaiseGuarded(m_entries[static_cast<std::size_t>(type)], event);
    // Read after all delegates have run, for Raise to copy back to the original event.
    return event->used;
}

} // namespace Engine::UI
