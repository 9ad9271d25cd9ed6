#pragma once

#include "engine/particles/settings/ParticleModule.h"

/// The modules that move particles beside the main settings' speed and gravity.
namespace Engine {

/// A velocity added to the particle's own without changing it, an orbit about the system's centre (plus the
/// offset), in radians a second about each axis, and a speed away from that centre. The speed modifier
/// scales every movement.
struct VelocityOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<VelocityOverLifetimeModule>& type);

    MinMaxCurve x, y, z;
    MinMaxCurve orbitalX, orbitalY, orbitalZ;
    MinMaxCurve orbitalOffsetX, orbitalOffsetY, orbitalOffsetZ;
    MinMaxCurve radial;
    MinMaxCurve speedModifier = 1;
    SimulationSpace space = SimulationSpace::Local;
};

/// Brakes particles that go faster than the limit: `dampen` is the share of the excess that goes in a
/// thirtieth of a second. Drag slows all of them, by size and speed if asked.
struct LimitVelocityOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<LimitVelocityOverLifetimeModule>& type);

    MinMaxCurve limitX = 1, limitY = 1, limitZ = 1;
    MinMaxCurve limit = 1;
    float dampen = 1;
    bool separateAxes = false;
    SimulationSpace space = SimulationSpace::Local;
    MinMaxCurve drag;
    bool multiplyDragByParticleSize = true;
    bool multiplyDragByParticleVelocity = true;
};

enum class InheritVelocityMode { Initial, Current };

/// A share of the emitter's velocity in the world: given once at birth, or all the way along.
struct InheritVelocityModule : ParticleModule {
    static void Describe(TypeBuilder<InheritVelocityModule>& type);

    InheritVelocityMode mode = InheritVelocityMode::Initial;
    MinMaxCurve curve;
};

/// Scales the start lifetime by the curve at the emitter's speed, read between the two ends of the range.
struct LifetimeByEmitterSpeedModule : ParticleModule {
    static void Describe(TypeBuilder<LifetimeByEmitterSpeedModule>& type);

    MinMaxCurve curve = 1;
    Vector2 range{0, 1};
};

} // namespace Engine
