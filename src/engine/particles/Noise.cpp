#include "engine/particles/Noise.h"

#include "engine/math/Math.h"

namespace Engine {
namespace {

float Lattice(int x, int y, int z, std::uint32_t seed) {
    const std::uint32_t mixed =
        Hash(static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
             static_cast<std::uint32_t>(z) * 83492791u ^ seed);
    return HashToUnit(mixed) * 2 - 1;
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

} // namespace

std::uint32_t Hash(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    value ^= value >> 16;
    return value;
}

float HashToUnit(std::uint32_t value) {
    return static_cast<float>(Hash(value) >> 8) / 16777216.0f;
}

float ValueNoise(Vector3 point, std::uint32_t seed) {
    const float fx = std::floor(point.x), fy = std::floor(point.y), fz = std::floor(point.z);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy), z = static_cast<int>(fz);
    const float u = Smooth(point.x - fx), v = Smooth(point.y - fy), w = Smooth(point.z - fz);
    const auto edge = [&](int dy, int dz) {
        return std::lerp(Lattice(x, y + dy, z + dz, seed), Lattice(x + 1, y + dy, z + dz, seed), u);
    };
    return std::lerp(std::lerp(edge(0, 0), edge(1, 0), v), std::lerp(edge(0, 1), edge(1, 1), v), w);
}

Vector3 NoiseField(Vector3 point, int octaves, float multiplier, float scale) {
    Vector3 sum;
    float amplitude = 1, total = 0, frequency = 1;
    for (int octave = 0; octave < Math::Clamp(octaves, 1, 8); ++octave) {
        const Vector3 at = point * frequency;
        sum += Vector3(ValueNoise(at, 1), ValueNoise(at, 2), ValueNoise(at, 3)) * amplitude;
        total += amplitude;
        amplitude *= multiplier;
        frequency *= scale;
    }
    return total > 0 ? sum / total : Vector3();
}

} // namespace Engine
