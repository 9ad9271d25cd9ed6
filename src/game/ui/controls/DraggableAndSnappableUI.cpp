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
    isDragging = false;
    m_pressPosition = event.position;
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
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vector3(*local - m_localPointer));
        m_localPointer = *local;
    }
}

void DraggableAndSnappableUI::OnPointerUp(UI::PointerEvent&) {
    if (isDragging)
        CheckBoundsAndSnap();
}

// Keeps the element's rectangle inside the parent's on each axis, or centres it on an axis where it is the
// larger.
void DraggableAndSnappableUI::CheckBoundsAndSnap() {
    const Handle<Transform> parent = GetTransform().Parent();
    if (!m_rectTransform || !parent)
        return;
    const Rect area = UI::RectTransform::Of(parent->Owner()).GetRect();
    const Rect own = m_rectTransform->GetRect();
    const Vector2 position = GetTransform().LocalPosition().XY();
    Vector2 target = position;
    for (const int axis : {0, 1}) {
        const float low = area.Min()[axis] - own.Min()[axis], high = area.Max()[axis] - own.Max()[axis];
        target[axis] = low <= high ? std::clamp(position[axis], low, high) : (low + high) / 2;
    }
    if (Vector2::Distance(target, position) > kSnapTolerance)
        m_snap = StartRoutine(SnapBack(*this, target));
}

Routine DraggableAndSnappableUI::SnapBack(Handle<DraggableAndSnappableUI> self, Vector2 target) {
    Transform& transform = self->GetTransform();
    const auto place = [&](Vector2 point) {
        transform.SetLocalPosition(Vector3(point, transform.LocalPosition().z));
    };
    while (Vector2::Distance(transform.LocalPosition().XY(), target) > kArrived) {
        const Vector2 position = transform.LocalPosition().XY();
        place(position + (target - position) * std::clamp(Time::Delta() * self->snapSpeed, 0.0f, 1.0f));
        co_await NextFrame();
    }
    place(target);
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
