#pragma once

#include "engine/particles/settings/CollisionModule.h"
#include "engine/particles/settings/LookModules.h"
#include "engine/particles/settings/MotionModules.h"
#include "engine/particles/settings/NoiseModule.h"
#include "engine/particles/settings/SubEmittersModule.h"
#include "engine/particles/settings/UndrawnModules.h"

#include <cstdint>

/// The settings of a particle system, by module. docs/effects.md describes each field.
namespace Engine {

class Mesh;
class Transform;

/// Shells emit from the surface alone; a cone's volume emits along its length.
enum class ShapeType {
    Sphere = 0,
    SphereShell = 1,
    Hemisphere = 2,
    HemisphereShell = 3,
    Cone = 4,
    Box = 5,
    Mesh = 6,
    ConeShell = 7,
    ConeVolume = 8,
    ConeVolumeShell = 9,
    Circle = 10,
    CircleEdge = 11,
    SingleSidedEdge = 12,
    MeshRenderer = 13,
    SkinnedMeshRenderer = 14,
    BoxShell = 15,
    BoxEdge = 16,
    Donut = 17,
    Rectangle = 18,
    Sprite = 19,
    SpriteRenderer = 20,
};

/// How a point is picked along an arc or a radius: at random, sweeping round, back and forth, or spread
/// evenly over a burst.
enum class SpreadMode { Random, Loop, PingPong, BurstSpread };
enum class MeshShapeType { Vertex, Edge, Triangle };

/// Which scales of the hierarchy enlarge the particles: all, the object's own, or none (the shape alone).
enum class ScalingMode { Hierarchy, Local, Shape };
/// When the system is full: take no more, or replace the oldest while the others hold still or loop.
enum class RingBufferMode { Disabled, PauseUntilReplaced, LoopUntilReplaced };
/// What happens to the object when a playing system has ended.
enum class StopAction { None, Disable, Destroy, Callback };
enum class EmitterVelocityMode { Transform, Rigidbody, Custom };

/// Its curves run over the system's duration, and are read when a particle is born.
struct MainModule {
    static void Describe(TypeBuilder<MainModule>& type);

    // What every step reads comes first, in a cache line or two; the curves read at births follow.
    float duration = 5;
    bool loop = true;
    /// A looping system starts as if it had run one cycle.
    bool prewarm = false;
    /// A playing system then ignores the game's time scale.
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    /// With it, x and y size the particle's width and height.
    bool startSize3D = false;
    /// With it, z is the angle in the view.
    bool startRotation3D = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// Multiplies the time that the system is given.
    float simulationSpeed = 1;
    ScalingMode scalingMode = ScalingMode::Hierarchy;
    int maxParticles = 1000;
    EmitterVelocityMode emitterVelocityMode = EmitterVelocityMode::Transform;
    StopAction stopAction = StopAction::None;
    RingBufferMode ringBufferMode = RingBufferMode::Disabled;
    /// The share of the lifetime within which looping particles loop.
    Vector2 ringBufferLoopRange{0, 1};
    /// The share of particles that turn the other way.
    float flipRotation = 0;
    /// Stored only: every system is simulated.
    int cullingMode = 0;
    Handle<Transform> customSimulationSpace;

    MinMaxCurve startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startSizeX = 1, startSizeY = 1, startSizeZ = 1;
    /// Degrees, clockwise.
    MinMaxCurve startRotation = 0;
    MinMaxCurve startRotationX = 0, startRotationY = 0, startRotationZ = 0;
    MinMaxGradient startColor;
    /// 1 is the earth's.
    MinMaxCurve gravityModifier = 0;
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
    /// Shares of a random direction, of the direction away from the centre, and of a random offset.
    float randomDirectionAmount = 0;
    float sphericalDirectionAmount = 0;
    float randomPositionAmount = 0;
    /// Turns each particle's start angle to its direction.
    bool alignToDirection = false;
    float radius = 1;
    /// How a point is picked along an edge's radius; the speed is in sweeps a second.
    SpreadMode radiusMode = SpreadMode::Random;
    float radiusSpread = 0;
    MinMaxCurve radiusSpeed = 1;
    /// 0 emits from the rim only, 1 from all within it.
    float radiusThickness = 1;
    /// Degrees: between a cone's side and its axis, and of the part of a cone or circle that is used.
    float angle = 25;
    /// Of a cone's volume, along its axis.
    float length = 5;
    /// Of a box's shell, as shares of its size that are hollow.
    Vector3 boxThickness;
    MeshShapeType meshShapeType = MeshShapeType::Vertex;
    /// For Mesh; MeshRenderer and SkinnedMeshRenderer take the mesh of the renderer's object.
    Handle<Mesh> mesh;
    Handle<Transform> meshRenderer;
    /// Along the mesh's normals.
    float normalOffset = 0;
    SpreadMode meshSpawnMode = SpreadMode::Random;
    float meshSpawnSpread = 0;
    MinMaxCurve meshSpawnSpeed = 1;
    float arc = 360;
    SpreadMode arcMode = SpreadMode::Random;
    /// A share of the arc to which picked points snap; 0 snaps to none.
    float arcSpread = 0;
    /// Sweeps a second, over the system's duration.
    MinMaxCurve arcSpeed = 1;
    /// The thickness of a donut's ring.
    float donutRadius = 0.2f;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();
};

/// An acceleration.
struct ForceOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<ForceOverLifetimeModule>& type);

    MinMaxCurve x, y, z;
    SimulationSpace space = SimulationSpace::Local;
    /// Draws a new force in every step, not once for the particle's life.
    bool randomized = false;
};

struct ColorOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<ColorOverLifetimeModule>& type);

    MinMaxGradient color;
};

/// With separate axes, x and y size the width and height.
struct SizeOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<SizeOverLifetimeModule>& type);

    MinMaxCurve size = 1;
    MinMaxCurve x = 1, y = 1, z = 1;
    bool separateAxes = false;
};

enum class TrailMode { PerParticle, Ribbon };

/// A ribbon behind each particle, of its size and colour, that ends with it; or one ribbon through all the
/// particles from the oldest to the youngest.
struct TrailModule : ParticleModule {
    static void Describe(TypeBuilder<TrailModule>& type);

    TrailMode mode = TrailMode::PerParticle;
    /// The share of the particles that have one.
    float ratio = 1;
    /// As a share of the particle's.
    MinMaxCurve lifetime = 1;
    float minVertexDistance = 0.2f;
    /// Of the particle, which the ribbon's width and colour then follow.
    bool sizeAffectsWidth = true;
    bool inheritParticleColor = true;
    /// A factor over the particle's life.
    MinMaxGradient colorOverLifetime;
    /// Factors, from the particle to the ribbon's end.
    MinMaxCurve widthOverTrail = 1;
    MinMaxGradient colorOverTrail;
};

struct ParticleSettings {
    std::uint32_t randomSeed = 0;
    /// Every start differs; otherwise the seed decides.
    bool useAutoRandomSeed = true;

    // The modules that every step reads, if only to see that they are off, lie together, the small ones
    // first; those that only drawing, births or a module that is on reads come after them.
    EmissionModule emission;
    SubEmittersModule subEmitters;
    TriggerModule trigger;
    InheritVelocityModule inheritVelocity;
    LifetimeByEmitterSpeedModule lifetimeByEmitterSpeed;
    MainModule main;
    ForceOverLifetimeModule forceOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    RotationBySpeedModule rotationBySpeed;
    CollisionModule collision;
    LimitVelocityOverLifetimeModule limitVelocityOverLifetime;
    TrailModule trails;
    VelocityOverLifetimeModule velocityOverLifetime;
    NoiseModule noise;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    ColorBySpeedModule colorBySpeed;
    SizeOverLifetimeModule sizeOverLifetime;
    SizeBySpeedModule sizeBySpeed;
    ExternalForcesModule externalForces;
    TextureSheetAnimationModule textureSheetAnimation;
    LightsModule lights;
    CustomDataModule customData;
};

} // namespace Engine
