/*
 * Lays children out in one row or column. Items collects them with the sizes they ask for and
 * Total merges these, adding along the stack and taking the largest across it. Measure reports the
 * total, while Arrange divides the room that the rectangle really has. A nested stack answers
 * through Layout::Measure, so sizes gather from the bottom up.
 */
#include "engine/canvas/layout/StackLayout.h"

#include "engine/canvas/Enabled.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/types/RegisterType.h"

#include <ranges>

namespace Engine::UI {
namespace {
const RegisterType<StackLayout, Behaviour> registered("StackLayout");
}

void StackLayout::Describe(TypeBuilder<StackLayout>& type) {
    type.Property<&StackLayout::IsVertical, &StackLayout::SetVertical>("vertical")
        .Property<&StackLayout::Spacing, &StackLayout::SetSpacing>("spacing")
        .Property<&StackLayout::Padding, &StackLayout::SetPadding>("padding")
        .Property<&StackLayout::ChildAlignment, &StackLayout::SetChildAlignment>("childAlignment")
        .Property<&StackLayout::ControlsChildWidth, &StackLayout::SetControlsChildWidth>("controlChildWidth")
        .Property<&StackLayout::ControlsChildHeight, &StackLayout::SetControlsChildHeight>(
            "controlChildHeight");
}

LayoutSize StackLayout::Measure(int axis) {
    return Total(Items(axis), axis);
}

float StackLayout::PaddingInAll(int axis) const {
    return axis == 0 ? m_padding.x + m_padding.z : m_padding.y + m_padding.w;
}

std::vector<StackLayout::Item> StackLayout::Items(int axis) const {
    std::vector<Item> items;
    for (const auto& child : Owner().Children()) {
        RectTransform* rect = RectTransform::On(*child);
        if (!rect || !child->IsActiveSelf() ||
            std::ranges::any_of(EnabledOn<LayoutElement>(*child), &LayoutElement::IgnoresLayout))
            continue;
        const float own = rect->SizeDelta()[axis];
        // On an axis that is not controlled, the child's own size serves as both minimum and
        // preferred with no flexible share, so ArrangeAlong gives it back unchanged.
        items.push_back(
            {rect, m_controlsSize[axis] ? Layout::Measure(*child, axis) : LayoutSize{own, own, 0}});
    }
    return items;
}

LayoutSize StackLayout::Total(const std::vector<Item>& items, int axis) const {
    const auto join = [&](float a, float b) { return IsAlong(axis) ? a + b : std::max(a, b); };
    LayoutSize total{0, 0, 0};
    for (const auto& [rect, size] : items)
        total = {join(total.min, size.min), join(total.preferred, size.preferred),
                 join(total.flexible, size.flexible)};
    // Three children at a spacing of 10 have gaps of 20. The test for none also keeps the unsigned
    // size() - 1 from wrapping round.
    const float gaps = IsAlong(axis) && !items.empty() ? m_spacing * static_cast<float>(items.size() - 1) : 0;
    const float fixed = gaps + PaddingInAll(axis);
    // The flexible member is a weight and not a length, so gaps and padding do not add to it.
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void StackLayout::Arrange(int axis) {
    if (IsAlong(axis))
        ArrangeAlong(Items(axis), axis);
    else
        ArrangeAcross(Items(axis), axis);
}

void StackLayout::ArrangeAlong(const std::vector<Item>& items, int axis) {
    const float room = GetRectTransform().GetRect().Size()[axis];
    const LayoutSize total = Total(items, axis);
    const float spare = room - total.preferred;
    // Shows how far the room reaches from the total minimum to the total preferred size. With
    // totals of 100 and 200 and a room of 150 it is 0.5, and a child asking for 40 to 80 gets 60.
    // Both totals include gaps and padding, which therefore cancel out.
    const float towardsPreferred = Math::InverseLerp(total.min, total.preferred, room);
    // A spare 60 shared over weights of 3 in all gives 20 for each, so a child with weight 2 grows
    // by 40.
    const float perFlexible = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;

    float inset = PaddingBefore(axis);
    // Alignment matters only when no child is flexible, since otherwise the children take up all
    // the spare room.
    if (spare > 0 && total.flexible == 0)
        inset += spare * SharesBefore(m_alignment)[axis];
    for (const auto& [rect, asked] : items) {
        const float size =
            Math::Lerp(asked.min, asked.preferred, towardsPreferred) + asked.flexible * perFlexible;
        rect->SetInsetAndSize(axis, inset, size);
        inset += size + m_spacing;
    }
}

void StackLayout::ArrangeAcross(const std::vector<Item>& items, int axis) {
    const float room = GetRectTransform().GetRect().Size()[axis] - PaddingInAll(axis);
    for (const auto& [rect, asked] : items) {
        // A flexible child fills the room, and others take their preferred size up to it, but the
        // minimum wins over both. In a room of 100, a preferred 150 becomes 100, while a minimum
        // of 120 stays 120 and makes room - size negative, so the alignment decides where the
        // child overhangs.
        const float size = std::max(asked.min, asked.flexible > 0 ? room : std::min(room, asked.preferred));
        rect->SetInsetAndSize(axis, PaddingBefore(axis) + (room - size) * SharesBefore(m_alignment)[axis],
                              size);
    }
}

} // namespace Engine::UI
