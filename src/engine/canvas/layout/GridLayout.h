#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/layout/LayoutBehaviour.h"

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

enum class GridAxis { Horizontal, Vertical };
/// Flexible fits as many columns as the width takes.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

std::vector<EnumName> EnumNames(GridAxis);
std::vector<EnumName> EnumNames(GridConstraint);

/// Lays its active children out in cells of one size, from the upper left: along rows first, or along columns
/// with a vertical start axis. Each child takes the size of a cell.
class GridLayout : public LayoutBehaviour, public LayoutSource, public LayoutController {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vector2 CellSize() const { return m_cellSize; }
    Vector2 Spacing() const { return m_spacing; }
    /// Left, bottom, right, top.
    Vector4 Padding() const { return m_padding; }
    GridAxis StartAxis() const { return m_startAxis; }
    GridConstraint Constraint() const { return m_constraint; }
    /// The columns or rows that the constraint fixes; at least 1.
    int ConstraintCount() const { return m_constraintCount; }
    Alignment ChildAlignment() const { return m_alignment; }
    void SetCellSize(Vector2 size) { ChangeLayout(m_cellSize, size); }
    void SetSpacing(Vector2 spacing) { ChangeLayout(m_spacing, spacing); }
    void SetPadding(Vector4 padding) { ChangeLayout(m_padding, padding); }
    void SetStartAxis(GridAxis axis) { ChangeLayout(m_startAxis, axis); }
    void SetConstraint(GridConstraint constraint) { ChangeLayout(m_constraint, constraint); }
    void SetConstraintCount(int count) { ChangeLayout(m_constraintCount, std::max(count, 1)); }
    void SetChildAlignment(Alignment alignment) { ChangeLayout(m_alignment, alignment); }

    /// Columns and rows for the children that are laid out now.
    std::array<int, 2> Cells() const;

    LayoutSize Measure(int axis) override;
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    bool ControlsChildren() const override { return true; }

protected:
    void OnChildrenChanged() override { SetLayoutDirty(); }

private:
    void OnLateUpdate() override { FollowShownChildren(); }

    std::vector<RectTransform*> Items() const;
    std::array<int, 2> CellsFor(int count) const;
    /// What `cells` of the axis take, with the spacing between them and the padding around.
    float Extent(int axis, int cells) const;
    void Arrange(int axis);

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    Vector4 m_padding;
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
    Alignment m_alignment = Alignment::UpperLeft;
};

} // namespace Engine::UI
