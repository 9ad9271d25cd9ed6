#pragma once

#include "engine/math/Curve.h"

namespace Engine {

/// A number that may vary over time, at random, or both. The modes with one value use the maximum.
struct MinMaxCurve {
    enum class Mode { Constant, Curve, TwoCurves, TwoConstants };

    MinMaxCurve(float constant = 0) : constantMax(constant) {}
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
    explicit MinMaxCurve(Curve curve, float multiplier = 1)
        : mode(Mode::Curve), curveMultiplier(multiplier), curveMax(std::move(curve)) {}

    /// Both from 0 to 1; `chance` picks between the minimum and the maximum.
    float Evaluate(float time, float chance) const {
        return mode == Mode::Constant ? constantMax : EvaluateVarying(time, chance);
    }

    /// The curves' multiplier, or the constant that the modes with constants use.
    float Multiplier() const;
    /// Scales both constants in the mode with two.
    void SetMultiplier(float multiplier);

    Mode mode = Mode::Constant;
    float curveMultiplier = 1;
    Curve curveMin, curveMax;
    float constantMin = 0, constantMax = 0;

private:
    float EvaluateVarying(float time, float chance) const;
};

} // namespace Engine
