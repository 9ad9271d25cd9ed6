/*
 * Evaluates the curve as a cubic polynomial for each axis, refreshing the cached coefficients
 * first, so the points may be changed between calls.
 */
#include "game/render/effects/flight/SfxBezier.h"

namespace Game {
Vector3 SfxBezier::GetPointAtTime(float t) {
    RefreshCoefficients();
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y,
            Az * t3 + Bz * t2 + Cz * t + p0.z};
}

void SfxBezier::RefreshCoefficients() {
    // Vectors compare equal within a squared distance of 1e-10.
    if (p0 == b0 && p1 == b1 && p2 == b2 && p3 == b3)
        return;
    // The inner points become absolute here; `c` is then 3 * `p1`, and `a + b + c + p0` gives `p3`
    // at `t` = 1.
    const Vector3 first = p0 + p1;
    const Vector3 second = p3 + p2;
    const Vector3 c = (first - p0) * 3;
    const Vector3 b = (second - first) * 3 - c;
    const Vector3 a = p3 - p0 - c - b;
    Ax = a.x, Ay = a.y, Az = a.z;
    Bx = b.x, By = b.y, Bz = b.z;
    Cx = c.x, Cy = c.y, Cz = c.z;
    b0 = p0, b1 = p1, b2 = p2, b3 = p3;
}

} // namespace Game
