#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

namespace Game {

/// A cubic Bezier curve whose inner control points are given relative to the ends: `p1` to `p0` and `p2`
/// to `p3`. Its polynomial is worked out again only when a point has moved.
struct SfxBezier {
    SfxBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) : p0(p0), p1(p1), p2(p2), p3(p3) {}

    /// `t` from 0 (at `p0`) to 1 (at `p3`).
    Vector3 GetPointAtTime(float t);

    Vector3 p0, p1, p2, p3;
    /// The points that the coefficients were last worked out for.
    Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0;
    float Bx = 0, By = 0, Bz = 0;
    float Cx = 0, Cy = 0, Cz = 0;

private:
    void RefreshCoefficients();
};

} // namespace Game
