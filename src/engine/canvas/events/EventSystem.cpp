/*
 * Runs one event system per frame and tracks which object is selected. A frame hook calls Process
 * on the system at the front of the enabled list; it updates its input modules, chooses one and
 * lets that one process the input. SetSelected swaps the selection and tells both objects, with a
 * flag that stops nested changes.
 */
#include "engine/canvas/events/EventSystem.h"

#include "base/NeverDestroyed.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/InputModule.h"
#include "engine/canvas/events/Send.h"
#include "engine/host/Frame.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {

struct State {
    std::vector<EventSystem*> enabled;
};

void ProcessCurrent() {
    if (const Handle<EventSystem> current = EventSystem::Current())
        current->Process();
}

const RegisterType<EventSystem, Behaviour> registered("EventSystem");
const FrameHook hook(FrameStage::InputEvents, ProcessCurrent);

} // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field<&EventSystem::firstSelected>("firstSelected")
        .Field<&EventSystem::sendNavigationEvents>("sendNavigationEvents")
        .Field<&EventSystem::dragThreshold>("dragThreshold");
}

Handle<EventSystem> EventSystem::Current() {
    const auto& enabled = NeverDestroyed<State>().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

std::vector<UIHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<UIHit> hits;
    for (Canvas* canvas : Canvas::BackToFront())
        canvas->Raycast(screenPoint, hits);
    // The canvases add their hits from back to front, so reversing the whole list puts the front
    // element first.
    std::ranges::reverse(hits);
    return hits;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    return m_module && m_module->IsPointerOverObject(pointerId);
}

void EventSystem::SetSelected(Handle<SceneObject> object) {
    // Comes before the guard, so selecting the current object again from within a selection event
    // is harmless and logs nothing.
    if (object.Get() == m_selected.Get())
        return;
    if (std::exchange(m_selecting, true)) {
        Log::Error("The selection cannot be changed while it is changing");
        return;
    }
    EventData event;
    // The new object is stored before anything is sent, so during OnDeselect Selected() already
    // answers with it.
    Send(std::exchange(m_selected, object), &DeselectHandler::OnDeselect, event);
    Send(object, &SelectHandler::OnSelect, event);
    m_selecting = false;
}

void EventSystem::Process() {
    std::vector<InputModule*> modules = EnabledOn<InputModule>(Owner());
    for (InputModule* module : modules)
        module->UpdateModule();
    std::erase_if(modules, [](InputModule* module) { return !module->IsModuleSupported(); });

    // The first module that asks to be active wins. If none asks, the current one stays while it
    // is enabled, and only then does the first supported module take over.
    if (const auto wanted = std::ranges::find_if(modules, &InputModule::ShouldActivateModule);
        wanted != modules.end())
        SwitchTo(*wanted);
    else if (!m_module || !m_module->IsActiveAndEnabled())
        SwitchTo(modules.empty() ? nullptr : modules.front());

    if (m_module)
        m_module->CancelLostTouches();
    // Tested again because disabling this system during the call above sets m_module to null.
    if (m_module)
        m_module->Process();
}

void EventSystem::OnEnable() {
    NeverDestroyed<State>().enabled.push_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list first, so that Current() no longer answers with this system while its module
    // is deactivated.
    std::erase(NeverDestroyed<State>().enabled, this);
    SwitchTo(nullptr);
}

void EventSystem::SwitchTo(const Handle<InputModule>& module) {
    if (module == m_module)
        return;
    // The member is replaced before the old module is told, and the old one is deactivated before
    // the new one is activated.
    if (const Handle<InputModule> previous = std::exchange(m_module, module))
        previous->DeactivateModule();
    if (module)
        module->ActivateModule();
}

} // namespace Engine::UI
