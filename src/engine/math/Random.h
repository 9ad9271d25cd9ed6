#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine {

/// A small, seedable source of randomness for looks and sounds; not for battles or secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// The main thread's source, seeded differently in every run.
    static Random& Shared();

    std::uint32_t Next();
    /// In [0, 1).
    float Unit();
    float Range(float min, float max);
    /// In [min, max); min when that is empty.
    int Range(int min, int max);
    Vector3 OnUnitSphere();

private:
    std::uint64_t m_state;
};

} // namespace Engine
