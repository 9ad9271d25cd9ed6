#pragma once

#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Touch.h"

#include <map>

namespace Engine::UI {

/// Turns input into events for the EventSystem on the same object, which it adds if there is none. This base
/// keeps a record for each pointer and follows its hovering and dragging; pressing, releasing and navigation
/// are a derived class's.
class InputModule : public Behaviour {
public:
    /// Called each frame on every enabled module, before one is chosen.
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    /// Lets go of every pointer and clears the selection.
    virtual void DeactivateModule();
    virtual void Process() = 0;

    bool IsPointerOverObject(int pointerId) const;

    /// Lets go of the fingers whose end the module did not see, so that nothing stays pressed.
    void CancelLostTouches();

protected:
    /// Shared, because a handler may deactivate the module in the middle of an event.
    using Pointer = std::shared_ptr<PointerEvent>;

    void OnCreate() override;
    EventSystem& System() const { return *m_system; }

    /// The pointer's record with this frame's position, delta and hit. A cancelled touch hits nothing.
    Pointer TrackTouch(const Touch& touch);
    /// The left button comes first in a frame: the others share its ray cast.
    Pointer TrackMouse(PointerButton button);
    /// For a finger that has lifted. Only its count of clicks carries over, to the next touch of any finger.
    void Forget(const PointerEvent& pointer);

    /// Sends exit to the objects that the pointer has left and enter to those it has come over.
    static void MoveHover(PointerEvent& pointer, Handle<SceneObject> target);
    /// Begins the drag past the threshold, which takes the press from any other object, and continues it.
    void ProcessDrag(PointerEvent& pointer) const;
    /// Clears the selection unless the press falls on the selected object.
    void DeselectIfElsewhere(const Handle<SceneObject>& pressed) const;

private:
    Pointer Track(int pointerId, Vector2 position);
    static void Cancel(PointerEvent& pointer);

    Handle<EventSystem> m_system;
    std::map<int, Pointer> m_pointers;
    /// The finger that lifted last.
    PointerEvent m_lifted;
};

} // namespace Engine::UI
