/*
 * Picks a colour by mode from fixed colours or gradients.
 */
#include "engine/particles/settings/MinMaxGradient.h"

namespace Engine {

Color MinMaxGradient::Evaluate(float time, float chance) const {
    switch (mode) {
    case Mode::Gradient:
        return gradientMax.Evaluate(time);
    case Mode::TwoColors:
        return Math::Lerp(colorMin, colorMax, chance);
    case Mode::TwoGradients:
        return Math::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), chance);
    // `chance` is the place on the gradient and `time` is ignored, so an unchanged chance keeps
    // its colour.
    case Mode::RandomColor:
        return gradientMax.Evaluate(chance);
    default:
        return colorMax;
    }
}

} // namespace Engine
