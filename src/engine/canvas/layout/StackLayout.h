/*
 * Arranges children through one set of steps that serves both axes: SetLayoutHorizontal and
 * SetLayoutVertical call Arrange with 0 and 1, and the private helpers take that axis as an
 * argument. The work is split between the axis in which the children follow one another and the
 * axis across it. The setters hand the field and its new value to ChangeLayout instead of
 * assigning it themselves.
 */
#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/layout/LayoutBehaviour.h"

namespace Engine::UI {

/// Lines up its active children in a row, left to right, or in a column, top to bottom.
class StackLayout : public LayoutBehaviour, public LayoutSource, public LayoutController {
public:
    static void Describe(TypeBuilder<StackLayout>& type);

    bool IsVertical() const { return m_vertical; }
    float Spacing() const { return m_spacing; }
    /// Left, bottom, right, top.
    Vector4 Padding() const { return m_padding; }
    Alignment ChildAlignment() const { return m_alignment; }
    void SetVertical(bool vertical) { ChangeLayout(m_vertical, vertical); }
    void SetSpacing(float spacing) { ChangeLayout(m_spacing, spacing); }
    void SetPadding(Vector4 padding) { ChangeLayout(m_padding, padding); }
    void SetChildAlignment(Alignment alignment) { ChangeLayout(m_alignment, alignment); }

    /// Whether the children are sized by what they ask for. Otherwise they keep the size that they have.
    bool ControlsChildWidth() const { return m_controlsSize[0]; }
    bool ControlsChildHeight() const { return m_controlsSize[1]; }
    void SetControlsChildWidth(bool controls) { ChangeLayout(m_controlsSize[0], controls); }
    void SetControlsChildHeight(bool controls) { ChangeLayout(m_controlsSize[1], controls); }

    LayoutSize Measure(int axis) override;
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    bool ControlsChildren() const override { return true; }

protected:
    void OnChildrenChanged() override { SetLayoutDirty(); }

private:
    struct Item {
        RectTransform* rect;
        LayoutSize size;
    };

    void OnLateUpdate() override { FollowShownChildren(); }

    bool IsAlong(int axis) const { return axis == (m_vertical ? 1 : 0); }
    // A row starts at the left and a column at the top, so axis 0 takes x and axis 1 takes w, not
    // y, which is the bottom. A padding of (1, 2, 3, 4) gives 1 and 4.
    float PaddingBefore(int axis) const { return axis == 0 ? m_padding.x : m_padding.w; }
    float PaddingInAll(int axis) const;
    std::vector<Item> Items(int axis) const;
    LayoutSize Total(const std::vector<Item>& items, int axis) const;
    void Arrange(int axis);
    void ArrangeAlong(const std::vector<Item>& items, int axis);
    void ArrangeAcross(const std::vector<Item>& items, int axis);

    bool m_vertical = false;
    float m_spacing = 0;
    Vector4 m_padding;
    Alignment m_alignment = Alignment::UpperLeft;
    // Indexed by axis, width first. Both start out false, so children keep their own size by
    // default.
    std::array<bool, 2> m_controlsSize{};
};

} // namespace Engine::UI
