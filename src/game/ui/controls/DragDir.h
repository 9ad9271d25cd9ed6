#pragma once

#include "base/Event.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A swipe detector: drag movements that add up to more than the square root of DragLength pixels within
/// DragTimeLength seconds of the first raise one of up, down, right or left, up and down winning near the
/// diagonals. A long drag can raise several. Hiding it ends the swipe under way, as the drag's end would.
class DragDir : public Behaviour,
                public UI::BeginDragHandler,
                public UI::DragHandler,
                public UI::EndDragHandler {
public:
    using SwipeEvent = Event<void(Handle<DragDir>, const UI::PointerEvent&)>;

    static void Describe(TypeBuilder<DragDir>& type);

    void OnBeginDrag(UI::PointerEvent&) override { m_dragVector = {}; }
    void OnDrag(UI::PointerEvent& event) override;
    void OnEndDrag(UI::PointerEvent&) override { m_dragVector = {}; }

    bool IsDrag = false;
    float DragTimeLength = 0.5f;
    float DragTimer = 0;
    /// Squared screen pixels.
    float DragLength = 100;
    float DirValue = 0.7f;

    SwipeEvent OnUp, OnDown, OnLeft, OnRight;

private:
    void OnCreate() override { DragTimer = DragTimeLength; }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Fire(const UI::PointerEvent& event);

    Vector2 m_dragVector;
};

} // namespace Game
