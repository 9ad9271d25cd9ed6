/*
 * Compares the children's active flags, in order, with those stored before, and marks the layout
 * dirty only when they differ.
 */
#include "engine/canvas/layout/LayoutBehaviour.h"

#include <ranges>

namespace Engine::UI {

void LayoutBehaviour::FollowShownChildren() {
    const auto shown = Owner().Children() | std::views::transform(&SceneObject::IsActiveSelf);
    if (std::ranges::equal(shown, m_childrenShown))
        return;
    m_childrenShown.assign(shown.begin(), shown.end());
    SetLayoutDirty();
}

} // namespace Engine::UI
