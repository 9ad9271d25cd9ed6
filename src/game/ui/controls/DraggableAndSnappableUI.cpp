/*
 * Moves an element by the pointer's movement in its parent's local space and brings it back inside
 * the parent afterwards. A press records the starting points, OnDrag turns it into a drag past the
 * threshold, and OnPointerUp starts the SnapBack routine if the element lies outside. InsideTarget
 * works out the resting place for both the slide and the immediate placement in OnDisable.
 */
#include "game/ui/controls/DraggableAndSnappableUI.h"

#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

#include <algorithm>

namespace Game {
namespace {

const RegisterType<DraggableAndSnappableUI, Behaviour> registered("DraggableAndSnappableUI");

constexpr float kSnapTolerance = 0.1f;
constexpr float kArrived = 0.5f;

} // namespace

void DraggableAndSnappableUI::Describe(TypeBuilder<DraggableAndSnappableUI>& type) {
    type.Field<&DraggableAndSnappableUI::snapSpeed>("snapSpeed")
        .Field<&DraggableAndSnappableUI::dragThreshold>("dragThreshold");
}

void DraggableAndSnappableUI::OnCreate() {
    m_rectTransform = UI::RectTransform::Of(Owner());
    m_canvas = Owner().GetComponentInParent<UI::Canvas>();
    m_button = Owner().GetComponent<UI::Button>();
}

std::optional<Vector2> DraggableAndSnappableUI::ToParent(Vector2 screenPoint) const {
    const Handle<Transform> parent = GetTransform().Parent();
    if (!m_canvas || !parent)
        return std::nullopt;
    return m_canvas->ScreenToLocal(*parent, screenPoint);
}

void DraggableAndSnappableUI::OnPointerDown(UI::PointerEvent& event) {
    isDragging = m_snapping = false;
    m_pressPosition = event.position;
    // A slide still running would pull the element away from the pointer that has just caught it.
    m_snap.Stop();
    if (const Handle<Transform> parent = GetTransform().Parent())
        GetTransform().SetSiblingIndex(parent->ChildCount() - 1);
    if (const auto local = ToParent(event.position))
        m_localPointer = *local;
}

void DraggableAndSnappableUI::OnDrag(UI::PointerEvent& event) {
    if (!isDragging) {
        if (Vector2::Distance(event.position, m_pressPosition) <= dragThreshold)
            return;
        isDragging = true;
    }
    if (const auto local = ToParent(event.position)) {
        // Below the threshold m_localPointer stays at the press point, so the first real step
        // covers the whole distance since the press and the element keeps its offset from the
        // pointer.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vector3(*local - m_localPointer));
        m_localPointer = *local;
    }
}

void DraggableAndSnappableUI::OnPointerUp(UI::PointerEvent&) {
    // isDragging stays set after the release, because OnPointerClick reads it to refuse the click.
    // The next press clears it.
    if (isDragging)
        CheckBoundsAndSnap();
}

// Keeps the element's rectangle inside the parent's on each axis, or centres it on an axis where it is the
// larger.
std::optional<Vector2> DraggableAndSnappableUI::InsideTarget() const {
    const Handle<Transform> parent = GetTransform().Parent();
    if (!m_rectTransform || !parent)
        return std::nullopt;
    const Rect area = UI::RectTransform::Of(parent->Owner()).GetRect();
    const Rect own = m_rectTransform->GetRect();
    const Vector2 position = GetTransform().LocalPosition().XY();
    Vector2 target = position;
    for (const int axis : {0, 1}) {
        // With a parent from -100 to 100 and an element from -20 to 20, low is -80 and high 80, so
        // position 95 becomes 80. An element from -150 to 150 gives 50 and -50, and is centred at
        // 0.
        const float low = area.Min()[axis] - own.Min()[axis], high = area.Max()[axis] - own.Max()[axis];
        target[axis] = low <= high ? std::clamp(position[axis], low, high) : (low + high) / 2;
    }
    return target;
}

void DraggableAndSnappableUI::CheckBoundsAndSnap() {
    const std::optional<Vector2> target = InsideTarget();
    if (target && Vector2::Distance(*target, GetTransform().LocalPosition().XY()) > kSnapTolerance) {
        // Set before the routine starts, since SnapBack clears it and may have nothing to slide: a
        // distance from 0.1 to 0.5 skips its loop.
        m_snapping = true;
        m_snap = StartRoutine(SnapBack(*this, *target));
    }
}

void DraggableAndSnappableUI::Place(Vector2 localPosition) {
    GetTransform().SetLocalPosition(Vector3(localPosition, GetTransform().LocalPosition().z));
}

Routine DraggableAndSnappableUI::SnapBack(Handle<DraggableAndSnappableUI> self, Vector2 target) {
    const auto position = [&] { return self->GetTransform().LocalPosition().XY(); };
    while (Vector2::Distance(position(), target) > kArrived) {
        // Covers a share of the remaining distance, so the slide slows down as it nears the
        // target. At speed 10 a frame of 0.02 seconds covers a fifth; the clamp keeps a frame
        // longer than 0.1 seconds from overshooting.
        const float share = std::clamp(Time::Delta() * self->snapSpeed, 0.0f, 1.0f);
        self->Place(position() + (target - position()) * share);
        co_await NextFrame();
    }
    self->Place(target);
    self->m_snapping = false;
}

void DraggableAndSnappableUI::OnDisable() {
    const bool dragged = std::exchange(isDragging, false);
    const bool sliding = std::exchange(m_snapping, false);
    m_snap.Stop();
    if (const std::optional<Vector2> target = InsideTarget(); (dragged || sliding) && target)
        Place(*target);
}

void DraggableAndSnappableUI::OnPointerClick(UI::PointerEvent&) {
    if (isDragging) {
        Log::Info("拖动结束，点击事件被阻止。");
        return;
    }
    Log::Info("纯粹的点击事件触发！");
    RaiseGuarded(onClick);
}

} // namespace Game
