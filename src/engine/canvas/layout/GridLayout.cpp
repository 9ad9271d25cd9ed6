/*
 * Places children in cells of equal size and reports the room they need. Items picks the children,
 * CellsFor turns their number into columns and rows, and Extent turns cells into a length;
 * measuring and arranging share all three. A flexible grid reads its column count from the
 * rectangle's present width, so its height is right only once the width has been set.
 */
#include "engine/canvas/layout/GridLayout.h"

#include "base/Numeric.h"
#include "engine/canvas/Enabled.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/types/RegisterType.h"

#include <cmath>
#include <ranges>

namespace Engine::UI {
namespace {

const RegisterType<GridLayout, Behaviour> registered("GridLayout");

// Rounds up: 7 by 3 gives 6 / 3 + 1 = 3. The divisor must not be 0.
int CeilDivide(int count, int by) {
    return count > 0 ? (count - 1) / by + 1 : 0;
}

} // namespace

std::vector<EnumName> EnumNames(GridAxis) {
    return {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}};
}

std::vector<EnumName> EnumNames(GridConstraint) {
    using enum GridConstraint;
    return {{"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount}};
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Property<&GridLayout::CellSize, &GridLayout::SetCellSize>("cellSize")
        .Property<&GridLayout::Spacing, &GridLayout::SetSpacing>("spacing")
        .Property<&GridLayout::Padding, &GridLayout::SetPadding>("padding")
        .Property<&GridLayout::StartAxis, &GridLayout::SetStartAxis>("startAxis")
        .Property<&GridLayout::Constraint, &GridLayout::SetConstraint>("constraint")
        .Property<&GridLayout::ConstraintCount, &GridLayout::SetConstraintCount>("constraintCount")
        .Property<&GridLayout::ChildAlignment, &GridLayout::SetChildAlignment>("childAlignment");
}

// Leaves out children that have no rectangle, are inactive, or carry an enabled LayoutElement that
// ignores the layout.
std::vector<RectTransform*> GridLayout::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : Owner().Children()) {
        RectTransform* rect = RectTransform::On(*child);
        if (rect && child->IsActiveSelf() &&
            !std::ranges::any_of(EnabledOn<LayoutElement>(*child), &LayoutElement::IgnoresLayout))
            items.push_back(rect);
    }
    return items;
}

std::array<int, 2> GridLayout::Cells() const {
    return CellsFor(static_cast<int>(Items().size()));
}

// A cell and gap of no width fit any number of times; one column is then the only sensible answer.
std::array<int, 2> GridLayout::CellsFor(int count) const {
    // An empty grid counts as one child, which keeps the clamp's bounds in order and both results
    // at 1 or more. Arrange divides by them.
    count = std::max(count, 1);
    switch (m_constraint) {
    case GridConstraint::FixedColumnCount:
        return {m_constraintCount, CeilDivide(count, m_constraintCount)};
    case GridConstraint::FixedRowCount:
        return {CeilDivide(count, m_constraintCount), m_constraintCount};
    case GridConstraint::Flexible:
        break;
    }
    // Columns have one gap fewer than their number, so one spacing is added to the room. A width
    // of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const float room = GetRectTransform().GetRect().width - m_padding.x - m_padding.z + m_spacing.x;
    const float step = m_cellSize.x + m_spacing.x;
    // The small addition lets a quotient that rounding left just under a whole number, such as
    // 2.9999, count as 3.
    const int fit = step > 0 ? Base::FloorToInt(room / step + 0.001f) : 1;
    const int columns = std::clamp(fit, 1, count);
    return {columns, CeilDivide(count, columns)};
}

float GridLayout::Extent(int axis, int cells) const {
    const float padding = axis == 0 ? m_padding.x + m_padding.z : m_padding.y + m_padding.w;
    return padding + static_cast<float>(cells) * m_cellSize[axis] +
           static_cast<float>(std::max(cells - 1, 0)) * m_spacing[axis];
}

LayoutSize GridLayout::Measure(int axis) {
    const int count = static_cast<int>(Items().size());
    if (axis == 1) {
        // CellsFor never answers 0, so an empty grid is handled here and asks for its padding
        // alone.
        const float height = Extent(1, count > 0 ? Cells()[1] : 0);
        return {height, height, 0};
    }
    if (m_constraint == GridConstraint::Flexible) {
        // The least width is one column, and the preferred one makes the grid about square: 10
        // children have a root of 3.16 and so prefer 4 columns.
        const int side = Base::Truncate(std::ceil(std::sqrt(static_cast<float>(count))));
        return {Extent(0, std::min(count, 1)), Extent(0, side), 0};
    }
    const float width = Extent(0, count > 0 ? CellsFor(count)[0] : 0);
    return {width, width, 0};
}

void GridLayout::Arrange(int axis) {
    const std::vector<RectTransform*> items = Items();
    const std::array<int, 2> cells = CellsFor(static_cast<int>(items.size()));
    // The start axis keeps its cell count, and the other follows from the number of children. With
    // 5 children and cells of 4 by 2, a vertical start fills 2 rows at a time and so uses 3
    // columns, not 4.
    const int columns =
        m_startAxis == GridAxis::Horizontal ? cells[0] : CeilDivide(static_cast<int>(items.size()), cells[1]);
    const int rows =
        m_startAxis == GridAxis::Horizontal ? CeilDivide(static_cast<int>(items.size()), cells[0]) : cells[1];
    // Columns that no child reaches are not counted, so two children in a grid of five columns are
    // aligned as a block of two.
    const int used = axis == 0 ? std::min(columns, static_cast<int>(items.size())) : rows;
    const float room = GetRectTransform().GetRect().Size()[axis];
    const float before = axis == 0 ? m_padding.x : m_padding.w;
    const float spare = room - Extent(axis, used);
    // Extent already includes the padding, so spare is what remains beyond it. It is negative when
    // the grid is larger than its rectangle, and the block then starts earlier by the alignment's
    // share.
    const float start = before + spare * SharesBefore(m_alignment)[axis];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        // Index 5 falls in column 2, row 1 with three columns filled along rows, and in column 1,
        // row 2 with three rows filled along columns. Without items the loop does not run, so a
        // count of 0 is never divided by.
        const int column = m_startAxis == GridAxis::Horizontal ? index % columns : index / rows;
        const int row = m_startAxis == GridAxis::Horizontal ? index / columns : index % rows;
        const int cell = axis == 0 ? column : row;
        items[i]->SetInsetAndSize(
            axis, start + static_cast<float>(cell) * (m_cellSize[axis] + m_spacing[axis]), m_cellSize[axis]);
    }
}

} // namespace Engine::UI
