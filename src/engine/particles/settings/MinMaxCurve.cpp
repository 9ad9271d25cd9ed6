#include "engine/particles/settings/MinMaxCurve.h"

#include "engine/math/Math.h"

namespace Engine {

float MinMaxCurve::Evaluate(float time, float chance) const {
    switch (mode) {
    case Mode::Curve:
        return curveMax.Evaluate(time) * curveMultiplier;
    case Mode::TwoCurves:
        return Math::Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), chance) * curveMultiplier;
    case Mode::TwoConstants:
        return Math::Lerp(constantMin, constantMax, chance);
    default:
        return constantMax;
    }
}

} // namespace Engine
