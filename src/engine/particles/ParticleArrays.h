#pragma once

#include "engine/particles/Particle.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

/// A vector field, an array for each axis: a std::vector<float> or a ParticleArrays::Column<float>.
template <class Array>
struct AxisArrays {
    Array x, y, z;

    Vector3 operator[](std::size_t index) const { return {x[index], y[index], z[index]}; }
    void Set(std::size_t index, Vector3 value) {
        x[index] = value.x;
        y[index] = value.y;
        z[index] = value.z;
    }
    /// The three arrays' floats, for a pass that works in them.
    struct Floats {
        float *x, *y, *z;
    };
    Floats Data() { return {x.data(), y.data(), z.data()}; }
};

/// A system's living particles, the oldest first, with each field in an array of its own, and each axis of
/// the places and velocities apart: a module's pass over them reads only the fields that it needs, in loops
/// that the compiler can vectorise. Index i of every array is the same particle. The arrays lie one after
/// the other in one block of memory, so that a small system's particles take a few cache lines and one
/// allocation; only the trails, which own memory, lie apart.
class ParticleArrays {
public:
    /// A field's array within the block, which the block's growth moves.
    template <class T>
    class Column {
    public:
        T& operator[](std::size_t index) { return m_values[index]; }
        const T& operator[](std::size_t index) const { return m_values[index]; }
        T* data() { return m_values; }
        const T* data() const { return m_values; }

    private:
        friend class ParticleArrays;
        T* m_values = nullptr;
    };
    using Axes = AxisArrays<Column<float>>;

    ParticleArrays() = default;
    ParticleArrays(const ParticleArrays&) = delete;
    ParticleArrays& operator=(const ParticleArrays&) = delete;

    Axes position, velocity, animatedVelocity;
    Column<float> age, lifetime;
    Column<float> startSize;
    Axes startSizeAxes;
    Column<float> rotation, spin;
    Column<Color> startColor;
    Column<float> gravityModifier;
    Axes forceChance;
    Column<float> sizeChance, colorChance;
    Column<std::uint32_t> seed;
    Column<float> noiseSize;
    Column<float> trailLifetime;
    Column<std::uint8_t> killed;
    std::vector<Wake> trail;

    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    void Clear();
    void Add(Particle particle);
    /// Drops the oldest.
    void RemoveFirst(std::size_t count = 1);
    /// Keeps, in their order, the particles whose flag is set.
    void Keep(const std::vector<std::uint8_t>& keep);

    /// The particle as one value.
    void Read(std::size_t index, Particle& into) const;

    float Progress(std::size_t index) const { return age[index] / lifetime[index]; }
    Vector3 TotalVelocity(std::size_t index) const { return velocity[index] + animatedVelocity[index]; }
    float Chance(std::size_t index, std::uint32_t salt) const {
        return HashToUnit(seed[index] ^ (salt * 0x9E3779B9u));
    }
    bool IsAlive(std::size_t index) const { return !killed[index] && age[index] < lifetime[index]; }

private:
    /// Calls the function with each column.
    template <class Visit>
    void ForEachColumn(Visit visit);
    /// Room for that many particles at least, the block growing by half again or more.
    void Reserve(std::size_t count);

    std::unique_ptr<std::byte[]> m_block;
    std::size_t m_size = 0, m_capacity = 0;
};

} // namespace Engine
