#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine::UI {

/// A transform with a rectangle that is tied to its parent's.
///
/// The anchors are fractions of the parent's rectangle; the size is the span between them plus the size
/// delta. The pivot, a fraction of the own rectangle, is the local origin, and lies at the anchored position
/// from the same fraction of that span. A parent without a rectangle counts as a point.
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The object's rectangle, which takes the place of a plain transform.
    static RectTransform& Of(SceneObject& object);
    /// nullptr for an object with a plain transform.
    static RectTransform* On(const SceneObject& object);

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vector2 anchor) { Change(m_anchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(m_anchorMax, anchor); }
    void SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }
    void SetAnchoredPosition(Vector2 position) { Change(m_anchoredPosition, position); }
    void SetSizeDelta(Vector2 delta) { Change(m_sizeDelta, delta); }

    /// The bottom left corner from the lower anchor, and the top right one from the upper anchor.
    Vector2 OffsetMin() const { return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot); }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    /// The width (axis 0) or the height (axis 1), whatever the anchors are.
    void SetSize(int axis, float size);
    /// Anchors one axis to the parent's left or top edge, and puts the own such edge that far inside it.
    void SetInsetAndSize(int axis, float inset, float size);

    /// In local space.
    Rect GetRect() const { return m_rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    void OnLocalPositionSet() override;
    void OnParentChanged() override { Update(); }

    void Change(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    Rect AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void Update();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
    Rect m_rect;
};

} // namespace Engine::UI
