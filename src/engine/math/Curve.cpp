/*
 * Evaluates a curve through keys that are kept sorted by time. Evaluate first folds a time outside
 * the keys back into their range if the wrap mode asks for it, then finds the two keys around it
 * and lets Segment interpolate. Segment uses a Hermite cubic, or a Bezier whose parameter has to
 * be searched for when a key has weights.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// A NaN would break the order that sorting and searching rely on.
void CheckTime(float time) {
    if (!std::isfinite(time))
        throw ArgumentError("a curve's key has no finite time");
}

bool Has(WeightedMode mode, WeightedMode part) {
    return (static_cast<int>(mode) & static_cast<int>(part)) != 0;
}

float Weight(const Keyframe& key, WeightedMode side) {
    // With handles a third of the span long, the Bezier is the same curve as the unweighted cubic.
    if (!Has(key.weightedMode, side))
        return 1.0f / 3;
    const float weight = side == WeightedMode::In ? key.inWeight : key.outWeight;
    // Clamping would let a NaN through, so it is tested first.
    return std::isnan(weight) ? 1.0f / 3 : std::clamp(weight, 0.0f, 1.0f);
}

float Bezier(float a, float b, float c, float d, float u) {
    const float rest = 1 - u;
    return rest * rest * rest * a + 3 * rest * rest * u * b + 3 * rest * u * u * c + u * u * u * d;
}

/// The parameter at which the handles' time reaches `elapsed`. With weights in [0, 1] time never runs back
/// along the segment, so halving the interval finds it.
float ParameterAt(float outHandle, float inHandle, float span, float elapsed) {
    float low = 0, high = 1;
    for (int step = 0; step < 32; ++step) {
        const float middle = (low + high) / 2;
        (Bezier(0, outHandle, span - inHandle, span, middle) < elapsed ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::ranges::for_each(m_keys, CheckTime, &Keyframe::time);
    // Keys with equal times are kept, in the order given, whereas AddKey refuses a second one.
    std::ranges::stable_sort(m_keys, {}, &Keyframe::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

int Curve::AddKey(const Keyframe& key) {
    CheckTime(key.time);
    const auto at = std::ranges::lower_bound(m_keys, key.time, {}, &Keyframe::time);
    if (at != m_keys.end() && at->time == key.time)
        return -1;
    const auto index = at - m_keys.begin();
    m_keys.insert(at, key);
    return static_cast<int>(index);
}

void Curve::SmoothTangents(std::size_t index, float weight) {
    if (index >= m_keys.size())
        throw RangeError("a curve has no key " + std::to_string(index));
    // At either end the key stands in for its missing neighbour, so the slope comes from one side.
    // A lone key has span 0 and gets slope 0.
    const Keyframe& before = m_keys[index > 0 ? index - 1 : index];
    const Keyframe& after = m_keys[index + 1 < m_keys.size() ? index + 1 : index];
    const float span = after.time - before.time;
    const float slope = span > 0 ? (after.value - before.value) / span : 0;
    Keyframe& key = m_keys[index];
    // Weight 0 keeps the slope and 1 flattens it. Between neighbours (0, 0) and (4, 8) the slope
    // is 2, and weight 0.5 makes it 1.
    key.inTangent = key.outTangent = slope * (1 - std::clamp(weight, 0.0f, 1.0f));
}

// Particles read curves for every particle in every step, mostly within the keys and mostly with two.
float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    // Written as a negation so that NaN goes this way too. Wrapped returns it unchanged, and the
    // search below then ends at the last key's value.
    if (!(time >= m_keys.front().time && time <= m_keys.back().time))
        time = Wrapped(time);
    if (m_keys.size() == 2 && time >= m_keys[0].time && time < m_keys[1].time)
        return Segment(m_keys[0], m_keys[1], time);
    // Finds the first key strictly later than `time`, so the segment's span is above zero even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    if (next == m_keys.end())
        return m_keys.empty() ? 0 : m_keys.back().value;
    if (next == m_keys.begin())
        return next->value;
    return Segment(next[-1], *next, time);
}

float Curve::Wrapped(float time) const {
    if (m_keys.size() < 2 || !std::isfinite(time))
        return time;
    const float first = m_keys.front().time;
    const float length = m_keys.back().time - first;
    // Within the keys the mode is Once, which leaves the time alone. Outside them, a mode that
    // does not repeat does the same, and Evaluate then holds the end value.
    const CurveWrapMode mode = time < first                ? preWrapMode
                               : time > m_keys.back().time ? postWrapMode
                                                           : CurveWrapMode::Once;
    if (length <= 0 || (mode != CurveWrapMode::Loop && mode != CurveWrapMode::PingPong))
        return time;
    if (mode == CurveWrapMode::Loop) {
        // fmod keeps the sign of its input. For keys from 1 to 4, time 0 gives -1, then 2, and so
        // reads the curve at 3.
        const float into = std::fmod(time - first, length);
        return first + (into < 0 ? into + length : into);
    }
    // A full period runs there and back. For keys from 1 to 4, time 6 is 5 into a period of 6,
    // which folds to 1 and reads the curve at 2.
    float into = std::fmod(time - first, 2 * length);
    if (into < 0)
        into += 2 * length;
    return first + (into > length ? 2 * length - into : into);
}

float Curve::Segment(const Keyframe& from, const Keyframe& next, float time) {
    // An infinite tangent makes a step: the value holds until the next key's time.
    if (std::isinf(from.outTangent) || std::isinf(next.inTangent))
        return from.value;
    const float span = next.time - from.time;
    if (Has(from.weightedMode, WeightedMode::Out) || Has(next.weightedMode, WeightedMode::In)) {
        const float outHandle = Weight(from, WeightedMode::Out) * span;
        const float inHandle = Weight(next, WeightedMode::In) * span;
        // Weighted handles make time uneven along the Bezier, so the fraction of the span cannot
        // serve as its parameter.
        const float u = ParameterAt(outHandle, inHandle, span, time - from.time);
        return Bezier(from.value, from.value + outHandle * from.outTangent,
                      next.value - inHandle * next.inTangent, next.value, u);
    }
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // From value 0 to 10 with flat tangents, t = 0.25 gives 0.0625 * 2.5 * 10 = 1.5625.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next.value - rest * span * next.inTangent);
}

} // namespace Engine
