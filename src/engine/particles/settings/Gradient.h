#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

struct GradientKey {
    float time = 0;
    Color color;
};

/// Colours blended in straight lines between keys. It holds its end colours outside them, and is white
/// without any.
class Gradient {
public:
    Gradient() = default;
    /// The keys may come in any order. Throws ArgumentError for a time that is not finite.
    explicit Gradient(std::vector<GradientKey> keys);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return m_keys; }

private:
    std::vector<GradientKey> m_keys;
};

} // namespace Engine
