#include "engine/particles/Noise.h"

#include "engine/math/Math.h"

#include <array>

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

/// A lattice of three values a point that repeats every 256 cells, looked up through a permutation: far
/// cheaper than hashing every corner, which a step over thousands of particles does many times.
struct Lattice3 {
    static constexpr int kCells = 256;

    Lattice3() {
        for (int index = 0; index < kCells; ++index) {
            order[index] = static_cast<std::uint8_t>(index);
            const auto salt = static_cast<std::uint32_t>(index) * 3;
            values[index] = {HashToUnit(salt) * 2 - 1, HashToUnit(salt + 1) * 2 - 1,
                             HashToUnit(salt + 2) * 2 - 1};
        }
        for (int index = kCells - 1; index > 0; --index)
            std::swap(order[index], order[Hash(static_cast<std::uint32_t>(index)) % (index + 1)]);
        for (int index = 0; index < kCells; ++index)
            order[kCells + index] = order[index];
    }

    Vector3 At(int x, int y, int z) const { return values[order[order[order[x] + y] + z]]; }

    std::array<std::uint8_t, 2 * kCells> order{};
    std::array<Vector3, kCells> values{};
};

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

Vector3 ValueNoise3(Vector3 point) {
    static const Lattice3 lattice;
    const float fx = std::floor(point.x), fy = std::floor(point.y), fz = std::floor(point.z);
    const int x = static_cast<int>(fx) & 255, y = static_cast<int>(fy) & 255, z = static_cast<int>(fz) & 255;
    const float u = Smooth(point.x - fx), v = Smooth(point.y - fy), w = Smooth(point.z - fz);
    const auto edge = [&](int dy, int dz) {
        return Lerp(lattice.At(x, y + dy, z + dz), lattice.At(x + 1, y + dy, z + dz), u);
    };
    return Lerp(Lerp(edge(0, 0), edge(1, 0), v), Lerp(edge(0, 1), edge(1, 1), v), w);
}

} // namespace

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
        sum += ValueNoise3(at) * amplitude;
        total += amplitude;
        amplitude *= multiplier;
        frequency *= scale;
    }
    return total > 0 ? sum / total : Vector3();
}

} // namespace Engine
