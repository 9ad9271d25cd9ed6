#pragma once

#include "base/Event.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// An element that the pointer drags about its parent, on top of its siblings, and that slides back inside
/// the parent's rectangle when let go partly outside it. A press that never moves further than dragThreshold
/// pixels is a click, and only then is onClick raised. Hidden in the middle of a drag or of its slide, it
/// lands inside its parent at once, since it hears no pointer-up and its slide stops with the object.
class DraggableAndSnappableUI : public Behaviour,
                                public UI::PointerDownHandler,
                                public UI::PointerUpHandler,
                                public UI::DragHandler,
                                public UI::PointerClickHandler {
public:
    static void Describe(TypeBuilder<DraggableAndSnappableUI>& type);

    void OnPointerDown(UI::PointerEvent& event) override;
    void OnDrag(UI::PointerEvent& event) override;
    void OnPointerUp(UI::PointerEvent& event) override;
    void OnPointerClick(UI::PointerEvent& event) override;

    Event<void()> onClick;
    float snapSpeed = 10;
    /// Screen pixels.
    float dragThreshold = 5;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { onClick.Clear(); }

    std::optional<Vector2> ToParent(Vector2 screenPoint) const;
    /// The nearest local position that keeps the element inside its parent.
    std::optional<Vector2> InsideTarget() const;
    void CheckBoundsAndSnap();
    void Place(Vector2 localPosition);
    static Routine SnapBack(Handle<DraggableAndSnappableUI> self, Vector2 target);

    Handle<UI::RectTransform> m_rectTransform;
    Handle<UI::Canvas> m_canvas;
    Handle<UI::Button> m_button;
    Vector2 m_localPointer;
    Vector2 m_pressPosition;
    bool isDragging = false;
    bool m_snapping = false;
    RoutineHandle m_snap;
};

} // namespace Game
