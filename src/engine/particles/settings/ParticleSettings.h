#pragma once

#include "engine/particles/settings/MinMaxCurve.h"
#include "engine/particles/settings/MinMaxGradient.h"

#include <cstdint>

/// The settings of a particle system, by module. docs/effects.md describes each field.
namespace Engine {

template <class T>
class TypeBuilder;

/// Particles in local space move with their system; in world space they stay where they were emitted.
enum class SimulationSpace { Local, World };

enum class ShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Circle = 10, SingleSidedEdge = 12 };

/// Its curves run over the system's duration, and are read when a particle is born.
struct MainModule {
    static void Describe(TypeBuilder<MainModule>& type);

    float duration = 5;
    bool loop = true;
    /// A looping system starts as if it had run one cycle.
    bool prewarm = false;
    MinMaxCurve startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    /// Degrees, clockwise.
    MinMaxCurve startRotation = 0;
    MinMaxGradient startColor;
    /// 1 is the earth's.
    MinMaxCurve gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool playOnAwake = true;
    int maxParticles = 1000;
};

/// What every other module starts with.
struct ParticleModule {
    bool enabled = false;
};

struct Burst {
    static void Describe(TypeBuilder<Burst>& type);

    /// Seconds into each cycle of the system.
    float time = 0;
    MinMaxCurve count = 30;
    /// 0 repeats until the end of the system's cycle.
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1;
};

struct EmissionModule : ParticleModule {
    static void Describe(TypeBuilder<EmissionModule>& type);

    MinMaxCurve rateOverTime = 0;
    /// For each unit that the system moves in the world.
    MinMaxCurve rateOverDistance = 0;
    std::vector<Burst> bursts;
};

/// Where particles start and which way they go. Without it, that is the system's origin and its +z.
struct ShapeModule : ParticleModule {
    static void Describe(TypeBuilder<ShapeModule>& type);

    ShapeType shapeType = ShapeType::Cone;
    float randomDirectionAmount = 0;
    float radius = 1;
    /// 0 emits from the rim only, 1 from all within it.
    float radiusThickness = 1;
    /// Degrees: between a cone's side and its axis, and of the part of a cone or circle that is used.
    float angle = 25;
    float arc = 360;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();
};

/// An acceleration.
struct ForceOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<ForceOverLifetimeModule>& type);

    MinMaxCurve x, y, z;
    SimulationSpace space = SimulationSpace::Local;
};

struct ColorOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<ColorOverLifetimeModule>& type);

    MinMaxGradient color;
};

struct SizeOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<SizeOverLifetimeModule>& type);

    MinMaxCurve size = 1;
};

/// A ribbon behind each particle, of its size and colour, that ends with it.
struct TrailModule : ParticleModule {
    static void Describe(TypeBuilder<TrailModule>& type);

    /// The share of the particles that have one.
    float ratio = 1;
    /// As a share of the particle's.
    MinMaxCurve lifetime = 1;
    float minVertexDistance = 0.2f;
    /// Factors, from the particle to the ribbon's end.
    MinMaxCurve widthOverTrail = 1;
    MinMaxGradient colorOverTrail;
};

struct ParticleSettings {
    std::uint32_t randomSeed = 0;
    /// Every start differs; otherwise the seed decides.
    bool useAutoRandomSeed = true;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ForceOverLifetimeModule forceOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    TrailModule trails;
};

} // namespace Engine
