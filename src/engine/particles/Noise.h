#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine {

/// Smooth value noise from -1 to 1, the same for the same point and seed on every machine.
float ValueNoise(Vector3 point, std::uint32_t seed);

/// Three independent fields, summed over octaves: each further octave has `scale` times the frequency and
/// `multiplier` times the strength. The sum is divided back into -1 to 1.
Vector3 NoiseField(Vector3 point, int octaves, float multiplier, float scale);

/// A steady number from 0 to 1.
float HashToUnit(std::uint32_t value);
std::uint32_t Hash(std::uint32_t value);

} // namespace Engine
