#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Behaviour.h"

namespace Engine::UI {

/// A behaviour that bears on the layout, which it has redone when it comes, goes, moves or changes.
class LayoutBehaviour : public Behaviour {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(Owner()); }

protected:
    void OnCreate() override { GetRectTransform(); }
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnParentChanged() override { SetLayoutDirty(); }

    void SetLayoutDirty() { Layout::MarkDirty(Owner()); }

    /// For a layout of the children: marks it dirty when one has been shown or hidden since the last call. A
    /// child that is only a rectangle has no behaviour to tell of that itself.
    void FollowShownChildren();

    template <class T>
    void ChangeLayout(T& field, T value) {
        field = value;
        SetLayoutDirty();
    }

private:
    std::vector<bool> m_childrenShown;
};

} // namespace Engine::UI
