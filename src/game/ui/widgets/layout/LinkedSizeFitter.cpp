/*
 * Copies the size of linkedTransform to the object's own rectangle, each axis under its own
 * switch. An axis that is not linked keeps its size.
 */
#include "game/ui/widgets/layout/LinkedSizeFitter.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<LinkedSizeFitter, Behaviour> registered("LinkedSizeFitter");
}

void LinkedSizeFitter::Describe(TypeBuilder<LinkedSizeFitter>& type) {
    type.Field<&LinkedSizeFitter::linkedTransform>("linkedTransform")
        .Field<&LinkedSizeFitter::linkHorizontal>("linkHorizontal")
        .Field<&LinkedSizeFitter::horizontalSizeOffset>("horizontalSizeOffset")
        .Field<&LinkedSizeFitter::linkVertical>("linkVertical")
        .Field<&LinkedSizeFitter::verticalSizeOffset>("verticalSizeOffset");
}

void LinkedSizeFitter::OnUpdate() {
    if (!linkedTransform)
        return;
    UI::RectTransform& rect = UI::RectTransform::Of(Owner());
    // Read once, before either write, so that both axes use the same measurement.
    const Vector2 size = linkedTransform->GetRect().Size();
    // Axis 0 is the width and 1 the height: a linked width of 200 with an offset of 20 gives 220.
    if (linkHorizontal)
        rect.SetSize(0, size.x + horizontalSizeOffset);
    if (linkVertical)
        rect.SetSize(1, size.y + verticalSizeOffset);
}

} // namespace Game
