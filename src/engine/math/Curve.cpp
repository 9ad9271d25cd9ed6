#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Curve::Curve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    if (!std::ranges::all_of(m_keys, [](const Keyframe& key) { return std::isfinite(key.time); }))
        throw ArgumentError("a curve's key has no finite time");
    std::ranges::stable_sort(m_keys, {}, &Keyframe::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    if (next == m_keys.end())
        return m_keys.empty() ? 0 : m_keys.back().value;
    if (next == m_keys.begin())
        return next->value;
    const Keyframe& from = next[-1];
    if (std::isinf(from.outTangent) || std::isinf(next->inTangent))
        return from.value;
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

} // namespace Engine
