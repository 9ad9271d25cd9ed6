/*
 * Sets the object's own rectangle, one axis at a time, to the minimum or preferred size that its
 * layout sources report.
 */
#include "engine/canvas/layout/SizeFitter.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<SizeFitter, Behaviour> registered("SizeFitter");
}

std::vector<EnumName> EnumNames(FitMode) {
    using enum FitMode;
    return {{"Unconstrained", Unconstrained}, {"MinSize", MinSize}, {"PreferredSize", PreferredSize}};
}

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
    type.Property<&SizeFitter::HorizontalFit, &SizeFitter::SetHorizontalFit>("horizontalFit")
        .Property<&SizeFitter::VerticalFit, &SizeFitter::SetVerticalFit>("verticalFit");
}

void SizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained)
        return;
    // The answer is never negative. An object without an enabled source measures 0, so either
    // fitting mode shrinks it to nothing.
    const LayoutSize asked = Layout::Measure(Owner(), axis);
    GetRectTransform().SetSize(axis, mode == FitMode::MinSize ? asked.min : asked.preferred);
}

} // namespace Engine::UI
