#pragma once

#include "engine/canvas/events/EventData.h"

/// A behaviour receives an event of the user interface by deriving from its handler, while it is enabled.
namespace Engine::UI {

/// Enter and exit reach the element under the pointer and all its ancestors.
struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct PointerDownHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Reaches the element that was pressed, wherever the pointer is by then.
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct PointerClickHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// At the press, before the pointer has moved far enough for a drag.
struct PotentialDragHandler {
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};

struct BeginDragHandler {
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

/// Only an element with this handler gets the other drag events.
struct DragHandler {
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct DropHandler {
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct ScrollHandler {
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// Once a frame while selected.
struct UpdateSelectedHandler {
    virtual void OnUpdateSelected(EventData& event) = 0;
};

struct SelectHandler {
    virtual void OnSelect(EventData& event) = 0;
};

struct DeselectHandler {
    virtual void OnDeselect(EventData& event) = 0;
};

struct MoveHandler {
    virtual void OnMove(MoveEvent& event) = 0;
};

struct SubmitHandler {
    virtual void OnSubmit(EventData& event) = 0;
};

struct CancelHandler {
    virtual void OnCancel(EventData& event) = 0;
};

} // namespace Engine::UI
