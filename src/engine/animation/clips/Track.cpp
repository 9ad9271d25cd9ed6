/*
 * Validates tracks and samples them. At finds the keys around a time, then holds one or lets
 * Between blend two, relying on Check for ordered keys with matching values.
 */
#include "engine/animation/clips/Track.h"

#include "base/Error.h"

namespace Engine {
namespace {

// Cubic values come in threes, so key 2 has its value at index 7.
Vector4 KeyValue(const Track& track, std::size_t key) {
    return track.values[track.interpolation == Interpolation::Cubic ? key * 3 + 1 : key];
}

Vector4 Between(const Track& track, std::size_t key, float time) {
    const float span = track.times[key + 1] - track.times[key];
    const float t = (time - track.times[key]) / span;
    const Vector4 from = KeyValue(track, key), to = KeyValue(track, key + 1);
    if (track.interpolation == Interpolation::Cubic) {
        // Slopes are per second; multiplying by the span fits them to t, which runs from 0 to 1.
        const Vector4 leaving = track.values[key * 3 + 2] * span, arriving = track.values[key * 3 + 3] * span;
        const float u = 1 - t;
        return (from * (1 + 2 * t) + leaving * t) * (u * u) + (to * (1 + 2 * u) - arriving * u) * (t * t);
    }
    if (track.channel == PoseChannel::Rotation)
        return ToKey(Quaternion::Slerp(ToRotation(from), ToRotation(to), t));
    return Math::LerpUnclamped(from, to, t);
}

} // namespace

void Track::Check() const {
    if (times.empty() || values.size() != times.size() * (interpolation == Interpolation::Cubic ? 3 : 1))
        throw FormatError("the track of \"" + path + "\" has no keys, or not a value for each");
    if (times.front() < 0 || !std::isfinite(times.back()) || !std::ranges::is_sorted(times))
        throw FormatError("the times in the track of \"" + path + "\" do not rise from 0");
}

Vector4 Track::At(float time) const {
    // The first key later than the time, so among equal times the last wins and Between never
    // divides by a zero span.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    const bool held = next == 0 || next == times.size() || interpolation == Interpolation::Step;
    const Vector4 value = held ? KeyValue(*this, next == 0 ? 0 : next - 1) : Between(*this, next - 1, time);
    // Cubic blending works by component and loses unit length, which ToRotation restores.
    return channel == PoseChannel::Rotation ? ToKey(ToRotation(value)) : value;
}

} // namespace Engine
