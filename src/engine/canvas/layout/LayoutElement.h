#pragma once

#include "engine/canvas/layout/LayoutBehaviour.h"

namespace Engine::UI {

/// Overrides the sizes that its object asks of a layout. A negative coordinate, as at first, overrides
/// nothing.
class LayoutElement : public LayoutBehaviour, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    Vector2 MinSize() const { return m_min; }
    Vector2 PreferredSize() const { return m_preferred; }
    Vector2 FlexibleSize() const { return m_flexible; }
    void SetMinSize(Vector2 size) { ChangeLayout(m_min, size); }
    void SetPreferredSize(Vector2 size) { ChangeLayout(m_preferred, size); }
    void SetFlexibleSize(Vector2 size) { ChangeLayout(m_flexible, size); }

    /// Whether the parent's layout leaves this object alone.
    bool IgnoresLayout() const { return m_ignoreLayout; }
    void SetIgnoresLayout(bool ignore) { ChangeLayout(m_ignoreLayout, ignore); }

    LayoutSize Measure(int axis) override { return {m_min[axis], m_preferred[axis], m_flexible[axis]}; }
    int LayoutPriority() const override { return 1; }

private:
    Vector2 m_min{-1, -1};
    Vector2 m_preferred{-1, -1};
    Vector2 m_flexible{-1, -1};
    bool m_ignoreLayout = false;
};

} // namespace Engine::UI
