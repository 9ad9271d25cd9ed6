#pragma once

#include "engine/math/Color.h"
#include "engine/particles/Noise.h"
#include "engine/particles/strips/Wake.h"

#include <cstdint>

namespace Engine {

/// One particle, in its system's simulation space.
struct Particle {
    Vector3 position;
    /// Its own, which gravity, forces, limits, noise and collisions change.
    Vector3 velocity;
    /// Added by the velocity module in the last step, and not kept.
    Vector3 animatedVelocity;
    /// Seconds.
    float age = 0;
    float lifetime = 0;

    float startSize = 1;
    /// Width, height and depth as factors of `startSize`, from a main module with 3D sizes.
    Vector3 startSizeAxes = Vector3::One();
    /// Degrees, clockwise in the view.
    float rotation = 0;
    /// 1, or -1 for a particle that turns the other way.
    float spin = 1;
    Color startColor;
    float gravityModifier = 0;

    /// Drawn at birth, from 0 to 1: where it lies between the minima and the maxima of the modules.
    Vector3 forceChance;
    float sizeChance = 0;
    float colorChance = 0;
    /// For the modules without a chance of their own.
    std::uint32_t seed = 0;
    /// A share of its size, from the noise module's last step.
    float noiseSize = 0;

    /// Seconds for which a mark of its trail lasts; 0 for no trail.
    float trailLifetime = 0;
    Wake trail;

    /// From 0 at its birth to 1 at its death.
    float Progress() const { return age / lifetime; }
    Vector3 TotalVelocity() const { return velocity + animatedVelocity; }
    /// Killed by a collision, before its time.
    bool killed = false;

    /// A steady number from 0 to 1 for each salt.
    float Chance(std::uint32_t salt) const { return HashToUnit(seed ^ (salt * 0x9E3779B9u)); }
    bool IsAlive() const { return !killed && age < lifetime; }
};

} // namespace Engine
