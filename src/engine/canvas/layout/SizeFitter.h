/*
 * Fits an object to its content: each layout pass hands its axis and mode to Fit, and changing a
 * mode marks the layout dirty.
 */
#pragma once

#include "engine/canvas/layout/LayoutBehaviour.h"

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

std::vector<EnumName> EnumNames(FitMode);

/// Gives its rectangle the size that the object's content asks for.
class SizeFitter : public LayoutBehaviour, public LayoutController {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    FitMode HorizontalFit() const { return m_horizontal; }
    FitMode VerticalFit() const { return m_vertical; }
    void SetHorizontalFit(FitMode mode) { ChangeLayout(m_horizontal, mode); }
    void SetVerticalFit(FitMode mode) { ChangeLayout(m_vertical, mode); }

    // ControlsChildren stays false, so this runs before a layout on the same object places
    // children in the rectangle.
    void SetLayoutHorizontal() override { Fit(0, m_horizontal); }
    void SetLayoutVertical() override { Fit(1, m_vertical); }

private:
    void Fit(int axis, FitMode mode);

    // Unconstrained at first, so a new fitter resizes nothing.
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

} // namespace Engine::UI
