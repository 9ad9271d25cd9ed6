#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

/// Straight segments through points, walked at a constant speed.
class LinearPath {
public:
    /// The first point is where the walk starts.
    explicit LinearPath(std::vector<Vector3> points);

    /// At a share of the whole length, from 0 to 1; shares outside stay at the ends.
    Vector3 PointAt(float share) const;
    float Length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }

private:
    std::vector<Vector3> m_points;
    /// From the first point to each.
    std::vector<float> m_lengths;
};

} // namespace Engine
