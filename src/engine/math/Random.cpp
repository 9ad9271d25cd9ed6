/*
 * Steps a 64-bit state and mixes it into 32 random bits, from which the floats, ranges and
 * directions are derived.
 */
#include "engine/math/Random.h"

#include <random>

namespace Engine {

Random& Random::Shared() {
    static Random shared{std::random_device()()};
    return shared;
}

// SplitMix64, which gives unrelated streams even for neighbouring seeds.
std::uint32_t Random::Next() {
    std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float Random::Unit() {
    // Twenty-four bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Unit());
}

int Random::Range(int min, int max) {
    // The 64-bit span cannot overflow, even from the lowest int to the highest.
    return max <= min ? min : static_cast<int>(min + Next() % (std::int64_t{max} - min));
}

Vector3 Random::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even z spreads points evenly.
    const float z = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2 * Math::kPi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(turn), radius * std::sin(turn), z};
}

} // namespace Engine
