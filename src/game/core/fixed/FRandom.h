#pragma once

#include <cstdint>
#include <random>

namespace Game {

/// The 32-bit Mersenne Twister, whose sequence for a seed is the same on every machine. Until it is seeded,
/// the seed is 5489. One thread at a time.
class FRandom {
public:
    /// Restarts the sequence.
    void Seed(std::uint32_t seed) { InitGenRand(seed); }
    void InitGenRand(std::uint32_t seed) { m_generator.seed(seed); }

    std::uint32_t GenRandInt32() { return static_cast<std::uint32_t>(m_generator()); }

    /// From `min` to `max`, both included, or `min` when they are crossed. Always takes exactly one output.
    std::int32_t Range(std::int32_t min, std::int32_t max);

private:
    std::mt19937 m_generator;
};

} // namespace Game
