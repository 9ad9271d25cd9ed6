#pragma once

#include "base/Delegate.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Tells clicks from long presses on an element of the user interface, and passes its drags on. A press is
/// judged in the frame after its release.
class CUIEventTrigger final : public Behaviour,
                              public UI::PointerDownHandler,
                              public UI::PointerUpHandler,
                              public UI::DragHandler {
public:
    static constexpr float kLongPressSeconds = 0.2f;

    /// The object's trigger, which is added if need be.
    static Handle<CUIEventTrigger> Get(SceneObject& go) { return go.GetOrAddComponent<CUIEventTrigger>(); }

    void OnPointerDown(UI::PointerEvent&) override { isPressedDown = true; }
    void OnPointerUp(UI::PointerEvent&) override { isPressedDown = false; }
    void OnDrag(UI::PointerEvent& event) override;

    /// Also for a long press, while OnEventPressed is empty.
    Delegate<void(Handle<SceneObject>)> OnEventClick;
    /// True as a long press begins, false as it ends.
    Delegate<void(bool, Handle<SceneObject>)> OnEventPressed;
    Delegate<void(UI::PointerEvent&)> OnEventDrag;

private:
    void OnUpdate() override;
    void Hold();
    void EndPress();

    float pressedTime = 0;
    bool isPressedDown = false;
    bool isCalledPressed = false;
};

} // namespace Game
