/*
 * Sums drag movements into one vector and raises a direction event once it is long enough. The
 * first OnDrag opens a time window that OnUpdate counts down, and when it runs out the sum is
 * dropped. Fire closes the window and empties the sum, so further movement begins a new swipe.
 */
#include "game/ui/controls/DragDir.h"

#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<DragDir, Behaviour> registered("DragDir");
}

void DragDir::Describe(TypeBuilder<DragDir>& type) {
    type.Field<&DragDir::DragTimeLength>("DragTimeLength")
        .Field<&DragDir::DragLength>("DragLength")
        .Field<&DragDir::DirValue>("DirValue");
}

void DragDir::OnDrag(UI::PointerEvent& event) {
    if (!IsDrag) {
        IsDrag = true;
        DragTimer = DragTimeLength;
    }
    m_dragVector += event.delta;
    if (m_dragVector.SqrMagnitude() > DragLength)
        Fire(event);
}

// With DirValue 0.7, a sum of (8, 8) has squared length 128, above 100, and normalizes to about
// (0.707, 0.707). As y is tested first, that is up.
void DragDir::Fire(const UI::PointerEvent& event) {
    IsDrag = false;
    const Vector2 direction = m_dragVector.Normalized();
    DragTimer = 0;
    m_dragVector = {};
    const Handle<DragDir> self(*this);
    if (direction.y > DirValue)
        OnUp(self, event);
    else if (direction.y < -DirValue)
        OnDown(self, event);
    else if (direction.x > DirValue)
        OnRight(self, event);
    else if (direction.x < -DirValue)
        OnLeft(self, event);
}

void DragDir::OnUpdate() {
    if (DragTimer <= 0)
        return;
    DragTimer -= Time::Delta();
    if (DragTimer < 0) {
        IsDrag = false;
        m_dragVector = {};
    }
}

// Hidden, it hears no end of the drag and its window does not run out; a drag after it starts afresh.
void DragDir::OnDisable() {
    IsDrag = false;
    DragTimer = 0;
    m_dragVector = {};
}

void DragDir::OnDestroy() {
    for (SwipeEvent* event : {&OnUp, &OnDown, &OnLeft, &OnRight})
        event->Clear();
}

} // namespace Game
