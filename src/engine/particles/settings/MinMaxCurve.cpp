/*
 * Evaluates a number held as constants or curves, and reads or rescales it by mode.
 */
#include "engine/particles/settings/MinMaxCurve.h"

#include "engine/math/Math.h"

namespace Engine {

float MinMaxCurve::EvaluateVarying(float time, float chance) const {
    switch (mode) {
    case Mode::Curve:
        return curveMax.Evaluate(time) * curveMultiplier;
    case Mode::TwoCurves:
        return Math::Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), chance) * curveMultiplier;
    case Mode::TwoConstants:
        return Math::Lerp(constantMin, constantMax, chance);
    // Constant mode would land here, but Evaluate answers it first.
    default:
        return constantMax;
    }
}

float MinMaxCurve::Multiplier() const {
    return mode == Mode::Curve || mode == Mode::TwoCurves ? curveMultiplier : constantMax;
}

void MinMaxCurve::SetMultiplier(float multiplier) {
    if (mode == Mode::Curve || mode == Mode::TwoCurves) {
        curveMultiplier = multiplier;
        return;
    }
    // Must run before constantMax is overwritten, as the ratio needs the old value: 2 to 4 set to
    // 8 becomes 4 to 8. A maximum of 0 has no ratio, so both become the multiplier.
    if (mode == Mode::TwoConstants)
        constantMin = constantMax == 0 ? multiplier : constantMin * (multiplier / constantMax);
    constantMax = multiplier;
}

} // namespace Engine
