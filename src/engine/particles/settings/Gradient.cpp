/*
 * Sorts keys once on construction, so that Evaluate can find its neighbours by binary search.
 */
#include "engine/particles/settings/Gradient.h"

#include "base/Error.h"

namespace Engine {

Gradient::Gradient(std::vector<GradientKey> keys) : m_keys(std::move(keys)) {
    if (!std::ranges::all_of(m_keys, [](const GradientKey& key) { return std::isfinite(key.time); }))
        throw ArgumentError("a gradient's times must be finite");
    // Stable, so keys sharing a time keep their given order and the last one wins at that time.
    std::ranges::stable_sort(m_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (m_keys.empty())
        return Color::White();
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &GradientKey::time);
    if (next == m_keys.begin())
        return next->color;
    const GradientKey& previous = *std::prev(next);
    if (next == m_keys.end())
        return previous.color;
    // Here previous.time <= time < next.time, so the span is above zero.
    return Math::Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}

} // namespace Engine
