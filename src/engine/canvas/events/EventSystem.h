#pragma once

#include "engine/canvas/events/EventData.h"
#include "engine/scene/Behaviour.h"

namespace Engine::UI {

class InputModule;

/// Keeps the selection, and lets one of its object's input modules turn each frame's input into events.
class EventSystem : public Behaviour {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// Of the enabled systems, the one that was enabled first. Only it runs.
    static Handle<EventSystem> Current();

    /// Every element that takes ray casts under a point of the screen, the front one first.
    static std::vector<UIHit> RaycastAll(Vector2 screenPoint);

    /// As of the pointer's last event. False for a finger that has lifted.
    bool IsPointerOverObject(int pointerId = PointerEvent::IdOf(PointerButton::Left)) const;

    /// The object that receives navigation and typing.
    Handle<SceneObject> Selected() const { return m_selected; }
    /// Tells the old and the new object. A call from within those events is refused with a logged error.
    void SetSelected(Handle<SceneObject> object);

    bool IsFocused() const { return m_focused; }

    /// The frame's step, which comes before the updates.
    void Process();

    Handle<SceneObject> firstSelected;
    bool sendNavigationEvents = true;
    /// How many pixels a pressed pointer moves before it drags.
    float dragThreshold = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override { m_focused = focused; }

private:
    void SwitchTo(const Handle<InputModule>& module);

    Handle<InputModule> m_module;
    Handle<SceneObject> m_selected;
    bool m_selecting = false;
    bool m_focused = true;
};

} // namespace Engine::UI
