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

/// Four floats that the compiler keeps in one register: the three fields of a lattice point, and a spare.
/// Each lane is worked exactly as a float alone would be.
using Lanes = float __attribute__((vector_size(16)));

/// A lattice of three values a point that repeats every 256 cells, looked up through a permutation: far
/// cheaper than hashing every corner, which a step over thousands of particles does many times.
struct Lattice3 {
    static constexpr int kCells = 256;

    Lattice3() {
        for (int index = 0; index < kCells; ++index) {
            order[index] = static_cast<std::uint8_t>(index);
            const auto salt = static_cast<std::uint32_t>(index) * 3;
            values[index] = Lanes{HashToUnit(salt) * 2 - 1, HashToUnit(salt + 1) * 2 - 1,
                                  HashToUnit(salt + 2) * 2 - 1, 0};
        }
        for (int index = kCells - 1; index > 0; --index)
            std::swap(order[index], order[Hash(static_cast<std::uint32_t>(index)) % (index + 1)]);
        for (int index = 0; index < kCells; ++index)
            order[kCells + index] = order[index];
    }

    /// The corner past `column`, the cell's first hop along x, at y and z.
    Lanes At(int column, int y, int z) const { return values[order[order[column + y] + z]]; }

    std::array<std::uint8_t, 2 * kCells> order{};
    alignas(16) std::array<Lanes, kCells> values{};
};

const Lattice3 kLattice;

Lanes Lerp(Lanes a, Lanes b, float t) {
    return a + (b - a) * t;
}

/// The cell of the lattice's period that holds the value, and the value's floor. Floats from 2^23 up are
/// whole already; a value that is not finite falls in cell 0.
int Cell(float value, float& floor) {
    constexpr float kWhole = 8388608.0f;
    if (std::abs(value) < kWhole) {
        const int whole = static_cast<int>(value);
        // Without a branch, which the sign of a particle's place would mispredict half the time.
        const int cell = whole - static_cast<int>(static_cast<float>(whole) > value);
        floor = static_cast<float>(cell);
        return cell & 255;
    }
    floor = value;
    return std::isfinite(value) ? static_cast<int>(std::fmod(value, 256.0f)) & 255 : 0;
}

// Inline, so that a loop over many points schedules their lookups together.
[[gnu::always_inline]] inline Vector3 ValueNoise3(Vector3 point) {
    float fx, fy, fz;
    const int x = Cell(point.x, fx), y = Cell(point.y, fy), z = Cell(point.z, fz);
    const float u = Smooth(point.x - fx), v = Smooth(point.y - fy), w = Smooth(point.z - fz);
    const int near = kLattice.order[x], far = kLattice.order[x + 1];
    const auto edge = [&](int dy, int dz) {
        return Lerp(kLattice.At(near, y + dy, z + dz), kLattice.At(far, y + dy, z + dz), u);
    };
    const Lanes sum = Lerp(Lerp(edge(0, 0), edge(1, 0), v), Lerp(edge(0, 1), edge(1, 1), v), w);
    return {sum[0], sum[1], sum[2]};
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

void NoiseFields(const float* x, const float* y, const float* z, std::size_t from, std::size_t to,
                 float frequency, Vector3 offset, int octaves, float multiplier, float scale, float* fieldX,
                 float* fieldY, float* fieldZ) {
    const auto point = [&](std::size_t index) {
        return Vector3(x[index], y[index], z[index]) * frequency + offset;
    };
    const auto keep = [&](std::size_t index, Vector3 field) {
        fieldX[index] = field.x, fieldY[index] = field.y, fieldZ[index] = field.z;
    };
    // The loop of one octave, the usual case, calls nothing.
    if (octaves <= 1) {
        for (std::size_t index = from; index < to; ++index)
            keep(index, ValueNoise3(point(index)));
        return;
    }
    for (std::size_t index = from; index < to; ++index)
        keep(index, NoiseField(point(index), octaves, multiplier, scale));
}

Vector3 NoiseField(Vector3 point, int octaves, float multiplier, float scale) {
    // One octave is the field itself, divided by its weight of 1.
    if (octaves <= 1)
        return ValueNoise3(point);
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
