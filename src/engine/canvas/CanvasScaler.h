#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    /// The canvas is never smaller than the reference.
    Expand,
    /// The canvas is never larger than the reference.
    Shrink,
};

std::vector<EnumName> EnumNames(ScreenMatchMode);

/// Scales the canvas on its object with the screen, so that a design for one resolution fits them all.
class CanvasScaler : public Behaviour {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    float ScaleFor(Vector2 screenSize) const;

    Vector2 referenceResolution{540, 960};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 keeps the reference's width and 1 its height.
    float matchWidthOrHeight = 0;

protected:
    void OnEnable() override;
};

} // namespace Engine::UI
