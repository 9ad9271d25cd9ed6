/*
 * Turns a share of time into an eased share by deriving the Out and InOut forms from a few In
 * curves.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace Engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * Math::kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

} // namespace

// After Linear, the enumeration lists each shape as In, Out and InOut.
float Evaluate(Ease ease, float t) {
    // Must keep the enumeration's order, since the shape is found by division: InOutCubic is 9,
    // and 8 / 3 gives shape 2 (Cubic) and form 2 (InOut).
    static constexpr float (*shapes[])(float) = {Sine, Quad, Cubic, Back};
    if (ease <= Ease::Linear || ease > Ease::InOutBack)
        return t;
    const auto [shape, form] = std::div(static_cast<int>(ease) - 1, 3);
    const auto in = shapes[shape];
    if (form == 0)
        return in(t);
    if (form == 1)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace Engine
