#pragma once

#include "engine/Prelude.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

/// What an element asks for along one axis. A negative member leaves the answer to other components.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left once all have what they prefer.
    float flexible = -1;
};

/// For behaviours that know how large their object would like to be. Axis 0 is the width, axis 1 the height.
class LayoutSource {
public:
    /// A height is asked for once the widths are final.
    virtual LayoutSize Measure(int axis) = 0;
    /// Among an object's sources the highest priority decides, and then the largest answer.
    virtual int LayoutPriority() const { return 0; }
};

/// For behaviours that size their own rectangle, or place their children's.
class LayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Those that do run after those that size the object itself.
    virtual bool ControlsChildren() const { return false; }
};

/// The layout pass: all widths from the top down, then all heights. It runs before the canvases are drawn.
namespace Layout {

/// No member of the answer is negative, and the preferred size is at least the minimum.
LayoutSize Measure(const SceneObject& object, int axis);

/// Has whatever the object's size bears on laid out again in the next pass.
void MarkDirty(SceneObject& object);

/// Lays out the object and everything below it now.
void Rebuild(SceneObject& object);
void RebuildDirty();

} // namespace Layout
} // namespace Engine::UI
