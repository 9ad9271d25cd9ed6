/*
 * Measures the way to each point once, then finds a position by searching those running lengths
 * and interpolating within one segment.
 */
#include "engine/tween/LinearPath.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace Engine {

LinearPath::LinearPath(std::vector<Vector3> points) : m_points(std::move(points)) {
    float length = 0;
    for (std::size_t index = 0; index < m_points.size(); ++index) {
        if (index > 0)
            length += Vector3::Distance(m_points[index - 1], m_points[index]);
        m_lengths.push_back(length);
    }
}

Vector3 LinearPath::PointAt(float share) const {
    if (m_points.empty())
        return {};
    // Written as a negation so that a NaN share also lands on the first point.
    if (!(share > 0) || Length() == 0)
        return share >= 1 ? m_points.back() : m_points.front();
    if (share >= 1)
        return m_points.back();
    const float distance = share * Length();
    // Finds the first point beyond the distance. With lengths 0, 3 and 7, a share of 0.5 is 3.5,
    // an eighth of the way from the second point to the third.
    const auto after = std::ranges::upper_bound(m_lengths, distance);
    const auto index = static_cast<std::size_t>(after - m_lengths.begin());
    if (index >= m_points.size())
        return m_points.back();
    const float from = m_lengths[index - 1], span = m_lengths[index] - from;
    return Math::LerpUnclamped(m_points[index - 1], m_points[index], span > 0 ? (distance - from) / span : 0);
}

} // namespace Engine
