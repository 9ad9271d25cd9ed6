#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace Engine {

/// Which of a key's tangents take their weight from the key; the others weigh a third of the segment.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

/// How a curve goes on before its first key and after its last. Default, Once and ClampForever all hold the
/// end value.
enum class CurveWrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// An infinite tangent holds the earlier key's value until the next key. A weight is the share of the
/// segment's time that the tangent's handle spans, from 0 to 1.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    float inWeight = 1.0f / 3, outWeight = 1.0f / 3;
    WeightedMode weightedMode = WeightedMode::None;

    bool operator==(const Keyframe&) const = default;
};

/// A curve through keys: cubic Hermite between unweighted tangents, a cubic Bezier in time and value where a
/// tangent is weighted. It is 0 without any key.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order. Throws ArgumentError for a time that is not finite.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    /// Gives the key the same in and out tangent, so that the curve is smooth through it: the slope between
    /// its neighbours, or to its one neighbour at an end. A weight from 0 to 1 flattens that slope towards 0.
    /// Throws RangeError for an index outside the keys.
    void SmoothTangents(std::size_t index, float weight);
    const std::vector<Keyframe>& Keys() const { return m_keys; }

    /// Inserts the key in time order and gives its index, or -1, adding nothing, when a key has that very
    /// time. Throws ArgumentError for a time that is not finite.
    int AddKey(const Keyframe& key);

    CurveWrapMode preWrapMode = CurveWrapMode::Default;
    CurveWrapMode postWrapMode = CurveWrapMode::Default;

private:
    float Wrapped(float time) const;
    static float Segment(const Keyframe& from, const Keyframe& next, float time);

    std::vector<Keyframe> m_keys;
};

} // namespace Engine
