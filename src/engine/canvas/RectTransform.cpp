/*
 * Derives a transform's local position and rectangle from its anchors, pivot, anchored position
 * and size delta. Those five are the stored truth; m_rect is only their result. The setters change
 * them and end in Update, which passes a changed rectangle on to the children. A position set from
 * outside goes the other way and is turned back into an anchored position.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<RectTransform, Transform> registered("RectTransform");
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    // The offsets say the same as the last two, which therefore have the last word in a copy.
    type.Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot")
        .Property<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Property<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta");
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* existing = On(object);
    return existing ? *existing : *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::On(const SceneObject& object) {
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 delta = m_sizeDelta;
    // Solves size = span + delta for the delta: a width of 200 between anchors 300 apart needs
    // -100.
    delta[axis] = size - AnchorSpan().Size()[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSize(int axis, float inset, float size) {
    m_anchorMin[axis] = m_anchorMax[axis] = axis == 0 ? 0 : 1;
    m_sizeDelta[axis] = size;
    // With inset 10, size 40 and a pivot of 0.5, x becomes 30, which puts the left edge at 10. On
    // the y axis, counted down from the top anchor, it becomes -30, which puts the top edge at
    // -10.
    m_anchoredPosition[axis] = axis == 0 ? inset + size * m_pivot.x : -inset - size * (1 - m_pivot.y);
    Update();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = m_rect.Min(), max = m_rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
            TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

// The inverse of the sum in Update. Without it the next Update would put the object back where its
// old anchored position says.
void RectTransform::OnLocalPositionSet() {
    m_anchoredPosition = LocalPosition().XY() - AnchorPoint();
    Update();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    field = value;
    Update();
}

// Sets both fields before the one Update, so that no half-changed rectangle reaches the children.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_sizeDelta = max - min;
    m_anchoredPosition = min + Vector2::Scale(m_sizeDelta, m_pivot);
    Update();
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = Owner().Parent() ? On(*Owner().Parent()) : nullptr;
    const Rect outer = parent ? parent->m_rect : Rect();
    return Rect::FromCorners(outer.Min() + Vector2::Scale(outer.Size(), m_anchorMin),
                             outer.Min() + Vector2::Scale(outer.Size(), m_anchorMax));
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect span = AnchorSpan();
    return span.Min() + Vector2::Scale(span.Size(), m_pivot);
}

void RectTransform::Update() {
    if (const Vector2 position = AnchorPoint() + m_anchoredPosition; position != LocalPosition().XY())
        Place(Vector3(position, LocalPosition().z));

    const Vector2 size = AnchorSpan().Size() + m_sizeDelta;
    // The pivot is the origin of local space, so a width of 100 with a pivot of 0.25 runs from -25
    // to 75.
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    // A mere move ends here: the children hang on this rectangle in local space, which has not
    // changed. Only a new size or pivot goes on to the layout and down the tree.
    if (std::exchange(m_rect, rect) == rect)
        return;
    Layout::MarkDirty(Owner());
    for (const auto& child : Owner().Children()) {
        if (RectTransform* inner = On(*child))
            inner->Update();
    }
}

} // namespace Engine::UI
