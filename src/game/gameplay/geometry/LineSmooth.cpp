/*
 * Samples a Bézier curve by repeatedly blending neighbouring control points until one is left.
 */
#include "game/gameplay/geometry/LineSmooth.h"

#include "base/Numeric.h"

namespace Game::LineSmooth {
namespace {

/// De Casteljau's scheme, which uses the points up.
Vector3 Collapse(std::span<Vector3> points, float t) {
    // Each pass leaves one point fewer. The span must not be empty, which the check on `count`
    // ensures.
    for (std::size_t left = points.size() - 1; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i)
            points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points.front();
}

} // namespace

std::vector<Vector3> MakeSmoothCurve(std::span<const Vector3> points, float smoothness) {
    // Three points with a smoothness of 2 give 6 samples, at t = 0, 0.2, 0.4, 0.6, 0.8 and 1.
    const std::int64_t count = std::ssize(points) * std::max(RoundToInt(smoothness), 1);
    if (count == 0 || count >= INT32_MAX)
        throw ArgumentError("a smooth curve cannot have " + std::to_string(count) + " samples");

    std::vector<Vector3> samples(count);
    std::vector<Vector3> scratch;
    for (std::int64_t i = 0; i < count; ++i) {
        // Collapse overwrites its input, so each sample needs a fresh copy.
        scratch.assign(points.begin(), points.end());
        samples[i] = Collapse(scratch, Math::InverseLerp(0, count - 1, i));
    }
    return samples;
}

} // namespace Game::LineSmooth
