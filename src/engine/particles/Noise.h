#pragma once

#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Smooth value noise from -1 to 1, the same for the same point and seed on every machine.
float ValueNoise(Vector3 point, std::uint32_t seed);

/// Three independent fields, summed over octaves: each further octave has `scale` times the frequency and
/// `multiplier` times the strength. The sum is divided back into -1 to 1. The fields repeat every 256 units.
Vector3 NoiseField(Vector3 point, int octaves, float multiplier, float scale);
/// The same at the points from `from` up to `to`, given an array for each axis, each point first multiplied
/// by the frequency and then moved by the offset; the fields go to the three arrays.
void NoiseFields(const float* x, const float* y, const float* z, std::size_t from, std::size_t to,
                 float frequency, Vector3 offset, int octaves, float multiplier, float scale, float* fieldX,
                 float* fieldY, float* fieldZ);

/// Inline, since every module of every particle draws its chances through it in every step.
constexpr std::uint32_t Hash(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    value ^= value >> 16;
    return value;
}

/// A steady number from 0 to 1.
constexpr float HashToUnit(std::uint32_t value) {
    return static_cast<float>(Hash(value) >> 8) / 16777216.0f;
}

} // namespace Engine
