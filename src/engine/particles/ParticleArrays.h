#pragma once

#include "engine/particles/Particle.h"

#include <array>
#include <vector>

namespace Engine {

/// A system's living particles, the oldest first, with each field in an array of its own, and each axis of
/// the places and velocities apart: a module's pass over them reads only the fields that it needs, in loops
/// that the compiler can vectorise. Index i of every array is the same particle.
struct ParticleArrays {
    /// A vector field, an array for each axis.
    struct Axes {
        std::vector<float> x, y, z;

        Vector3 operator[](std::size_t index) const { return {x[index], y[index], z[index]}; }
        /// The three arrays' floats, for a pass that works in them.
        std::array<float*, 3> Data() { return {x.data(), y.data(), z.data()}; }
        void Set(std::size_t index, Vector3 value) {
            x[index] = value.x;
            y[index] = value.y;
            z[index] = value.z;
        }
    };

    Axes position, velocity, animatedVelocity;
    std::vector<float> age, lifetime;
    std::vector<float> startSize;
    Axes startSizeAxes;
    std::vector<float> rotation, spin;
    std::vector<Color> startColor;
    std::vector<float> gravityModifier;
    Axes forceChance;
    std::vector<float> sizeChance, colorChance;
    std::vector<std::uint32_t> seed;
    std::vector<float> noiseSize;
    std::vector<float> trailLifetime;
    std::vector<Wake> trail;
    std::vector<std::uint8_t> killed;

    std::size_t Size() const { return age.size(); }
    bool Empty() const { return age.empty(); }
    void Clear();
    void Add(Particle particle);
    /// Drops the oldest.
    void RemoveFirst();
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
    /// Calls the function with each array.
    template <class Visit>
    void ForEach(Visit visit);
};

} // namespace Engine
