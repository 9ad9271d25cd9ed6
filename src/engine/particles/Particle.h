#pragma once

#include "engine/math/Color.h"
#include "engine/particles/strips/Wake.h"

namespace Engine {

/// One particle, in its system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    /// Seconds.
    float age = 0;
    float lifetime = 0;

    float startSize = 1;
    /// Degrees.
    float rotation = 0;
    Color startColor;
    float gravityModifier = 0;

    /// Drawn at birth, from 0 to 1: where it lies between the minima and the maxima of the modules.
    Vector3 forceChance;
    float sizeChance = 0;
    float colorChance = 0;

    /// Seconds for which a mark of its trail lasts; 0 for no trail.
    float trailLifetime = 0;
    Wake trail;

    /// From 0 at its birth to 1 at its death.
    float Progress() const { return age / lifetime; }
};

} // namespace Engine
