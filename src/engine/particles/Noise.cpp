#include "engine/particles/Noise.h"

#include "engine/math/Math.h"

#include <algorithm>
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
        for (std::size_t index = 0; index < pairs.size(); ++index)
            pairs[index] = {values[order[index]], values[order[index + 1]]};
    }

    /// The corners past `column`, the cell's first hop along x, at y, and at z and the next z: the values of
    /// `order[order[column + y] + z]` and of the entry after it, which one load brings.
    const std::array<Lanes, 2>& At(int column, int y, int z) const { return pairs[order[column + y] + z]; }

    std::array<std::uint8_t, 2 * kCells> order{};
    alignas(16) std::array<Lanes, kCells> values{};
    /// The values of each entry of `order` and of the next.
    alignas(32) std::array<std::array<Lanes, 2>, 2 * kCells - 1> pairs{};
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

/// The cell of the value and its smoothed place within it, for a value below 2^23, as Cell and Smooth give
/// them; false, leaving them unset, for any other. Without a branch, so that a loop over many values
/// vectorises.
bool SmallCell(float value, int& cell, float& place) {
    constexpr float kWhole = 8388608.0f;
    const bool small = std::abs(value) < kWhole;
    const float kept = small ? value : 0.0f;
    const int whole = static_cast<int>(kept);
    const int floor = whole - static_cast<int>(static_cast<float>(whole) > kept);
    cell = floor & 255;
    place = Smooth(kept - static_cast<float>(floor));
    return small;
}

/// The field at a point of the cells, `u`, `v` and `w` being its smoothed places within them. Inline, so that
/// a loop over many points schedules their lookups together.
[[gnu::always_inline]] inline Vector3 Corners(int x, int y, int z, float u, float v, float w) {
    const int near = kLattice.order[x], far = kLattice.order[x + 1];
    const std::array<Lanes, 2>&nearLow = kLattice.At(near, y, z), &farLow = kLattice.At(far, y, z);
    const std::array<Lanes, 2>&nearHigh = kLattice.At(near, y + 1, z), &farHigh = kLattice.At(far, y + 1, z);
    // The edges along x, at y or the next y (low, high) and z or the next z ([0], [1]).
    const auto edge = [&](const std::array<Lanes, 2>& from, const std::array<Lanes, 2>& to, int dz) {
        return Lerp(from[dz], to[dz], u);
    };
    const Lanes sum = Lerp(Lerp(edge(nearLow, farLow, 0), edge(nearHigh, farHigh, 0), v),
                           Lerp(edge(nearLow, farLow, 1), edge(nearHigh, farHigh, 1), v), w);
    return {sum[0], sum[1], sum[2]};
}

Vector3 ValueNoise3(Vector3 point) {
    float fx, fy, fz;
    const int x = Cell(point.x, fx), y = Cell(point.y, fy), z = Cell(point.z, fz);
    return Corners(x, y, z, Smooth(point.x - fx), Smooth(point.y - fy), Smooth(point.z - fz));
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
    // One octave, the usual case: the cells of a batch of points first, in a loop that vectorises, then their
    // corners one point at a time. A point that is not below 2^23 on every axis is worked alone.
    if (octaves <= 1) {
        constexpr std::size_t kBatch = 64;
        std::array<int, kBatch> cellX, cellY, cellZ;
        std::array<float, kBatch> placeX, placeY, placeZ;
        std::array<int, kBatch> small;
        const float offsetX = offset.x, offsetY = offset.y, offsetZ = offset.z;
        for (std::size_t first = from; first < to; first += kBatch) {
            const std::size_t count = std::min(kBatch, to - first);
#pragma omp simd
            for (std::size_t at = 0; at < count; ++at) {
                const std::size_t index = first + at;
                const bool inX = SmallCell(x[index] * frequency + offsetX, cellX[at], placeX[at]);
                const bool inY = SmallCell(y[index] * frequency + offsetY, cellY[at], placeY[at]);
                const bool inZ = SmallCell(z[index] * frequency + offsetZ, cellZ[at], placeZ[at]);
                small[at] = inX & inY & inZ;
            }
            for (std::size_t at = 0; at < count; ++at) {
                const std::size_t index = first + at;
                keep(index, small[at]
                                ? Corners(cellX[at], cellY[at], cellZ[at], placeX[at], placeY[at], placeZ[at])
                                : ValueNoise3(point(index)));
            }
        }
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
