/*
 * Turns the screen's size into one scale factor for a canvas, by comparing it with the reference
 * resolution on each axis.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<CanvasScaler, Behaviour> registered("CanvasScaler");
}

std::vector<EnumName> EnumNames(ScreenMatchMode) {
    using enum ScreenMatchMode;
    return {{"MatchWidthOrHeight", MatchWidthOrHeight}, {"Expand", Expand}, {"Shrink", Shrink}};
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field<&CanvasScaler::referenceResolution>("referenceResolution")
        .Field<&CanvasScaler::screenMatchMode>("screenMatchMode")
        .Field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");
}

// For a screen of 1080 by 960 and a reference of 540 by 960 the ratios are 2 and 1. Expand gives 1
// and Shrink 2; matching gives 2 at 0, 1 at 1 and about 1.41 at 0.5.
float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink)
        return std::max(byWidth, byHeight);
    // Blended as powers, so that twice as wide and half as high cancel out at 0.5.
    const float match = Math::Clamp01(matchWidthOrHeight);
    return std::pow(byWidth, 1 - match) * std::pow(byHeight, match);
}

// Refits the canvas as soon as the scaler is switched on; an object without a canvas is left
// alone.
void CanvasScaler::OnEnable() {
    if (const Handle<Canvas> canvas = Owner().GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace Engine::UI
