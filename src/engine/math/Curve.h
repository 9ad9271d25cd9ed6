#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace Engine {

/// An infinite tangent holds the earlier key's value until the next key.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

/// A cubic Hermite curve through keys. It holds its end values outside them, and is 0 without any.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order. Throws ArgumentError for a time that is not finite.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }

private:
    std::vector<Keyframe> m_keys;
};

} // namespace Engine
