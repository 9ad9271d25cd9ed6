#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleArrays.h"
#include "engine/particles/SubEmission.h"
#include "engine/particles/settings/ParticleSettings.h"

#include <array>
#include <optional>

namespace Engine {

/// Moves particles by the modules for one step of their system: gravity and forces, velocity, limits,
/// noise, inherited velocity, rotation and collisions. ParticleSimulation prepares it for each step.
class ParticleMotion {
public:
    explicit ParticleMotion(const ParticleSettings& settings) : m_settings(settings) {}

    /// The system's pose in the world, which holds until it is set again.
    void SetPose(const Matrix4x4& localToWorld) {
        m_localToWorld = localToWorld;
        m_worldToLocal = localToWorld.Inverse();
    }
    const Matrix4x4& LocalToWorld() const { return m_localToWorld; }
    const Matrix4x4& WorldToLocal() const { return m_worldToLocal; }
    /// For a step from the system's present pose, with the way that it has come in it, in the world.
    void Prepare(Vector3 emitterVelocity, double noiseTime);

    /// Moves the particles from `from` up to `to` by that many seconds, one module at a time over all of
    /// them; a module that is off costs nothing. Collisions and their events go to `events` when the
    /// collision sub-emitters are on.
    void Move(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds, Random& random,
              std::vector<SubEmission>& events) const;

    /// The particle's size and speed as the modules see them.
    float SizeOf(const Particle& particle) const;
    float SizeOf(const ParticleArrays& particles, std::size_t index) const;
    /// The same for the particles from `from` up to `to`, into `sizes`.
    void SizesOf(const ParticleArrays& particles, std::size_t from, std::size_t to, float* sizes) const;
    float SpeedOf(const Particle& particle) const { return particle.TotalVelocity().Magnitude(); }

    /// A module's space into the simulation's.
    Vector3 ToSimulation(Vector3 vector, SimulationSpace from) const;
    /// The simulation's space into the world's.
    Vector3 PointToWorld(Vector3 point) const;
    Vector3 VectorToWorld(Vector3 vector) const;

private:
    struct Plane {
        Vector3 point, normal;
    };

    /// The last angle's sine and cosine, which most particles of a step share.
    struct Angle {
        void Turn(float& a, float& b, float angle);

        float radians = 0, cos = 1, sin = 0;
    };

    /// What the settings make of a step, worked out once for all of its particles. A module's chance is
    /// drawn only where one of its numbers varies; numbers that are the same for every particle are here.
    struct Plan {
        bool velocity = false, noise = false, inherit = false, limit = false, turn = false;
        bool velocityChance = false, orbitChance = false, noiseChance = false, inheritChance = false;
        bool limitChance = false, dragChance = false, rotationChance = false;
        /// Without a radial speed a particle's direction from the centre plays no part.
        bool radial = false;
        /// The velocity module's linear velocity and orbit centre, in the simulation's space, when no curve
        /// of theirs varies.
        std::optional<Vector3> linear, centre;
        /// The noise module's strength a unit of the field, when it does not vary.
        std::optional<Vector3> noiseStrength;
        /// The emitter's velocity in the simulation's space.
        Vector3 inheritVelocity;
    };

    /// What the limit module keeps of the excess speed in a step of that many seconds.
    struct Keep {
        float seconds = -1, dampen = 0, share = 1;
    };

    /// About z, then x, then y.
    Vector3 Rotated(Vector3 offset, Vector3 radians) const;

    bool InWorld() const { return m_settings.main.simulationSpace != SimulationSpace::Local; }

    void MakePlan();
    /// The passes of Move, each over the particles from `from` up to `to`.
    void Accelerate(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds,
                    Random& random) const;
    void Animate(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const;
    void AnimateSteadily(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const;
    void Turbulence(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const;
    void Inherit(const ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const;
    void Limit(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const;
    void Turn(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const;
    void Collide(ParticleArrays& particles, std::size_t from, std::size_t to,
                 std::vector<SubEmission>& events) const;

    /// The velocity module's numbers for a particle, in the simulation's space.
    struct Flow {
        Vector3 linear, centre, orbit;
        float radial, modifier;
    };
    /// The velocity module's displacement of a particle in the step, from the velocity that it adds.
    static Vector3 Displacement(Vector3 velocity, Vector3 ownVelocity, float modifier, float seconds);
    /// The noise module's field where the particle is, before its strength.
    Vector3 Field(const ParticleArrays& particles, std::size_t index, float progress) const;
    Vector3 Turbulence(ParticleArrays& particles, std::size_t index, Vector3 field, float progress,
                       float seconds) const;
    Vector3 NoiseStrength(float progress, float chance) const;
    /// The limit module's numbers for a particle.
    struct Brakes {
        Vector3 axes;
        float limit, drag;
        /// The drag leaves the size as it was.
        bool sizeHolds;
    };
    /// Brakes the particle to its limit, and answers its speed where that is known without another square
    /// root, else NaN.
    float Brake(ParticleArrays& particles, std::size_t index, const Brakes& brakes) const;
    void BrakeAll(ParticleArrays& particles, std::size_t from, std::size_t to, const Brakes& brakes) const;
    float Drag(ParticleArrays& particles, std::size_t index, const Brakes& brakes, float speed,
               float seconds) const;
    void DragAll(ParticleArrays& particles, std::size_t from, std::size_t to, const Brakes& brakes,
                 float seconds) const;
    /// `size` is the particle's size as it stands, or NaN when it is to be worked out.
    void Collide(ParticleArrays& particles, std::size_t index, float progress, float size,
                 std::vector<SubEmission>& events) const;
    /// A size from the particle's fields; `speed` gives its speed, which only a varying by-speed curve asks.
    template <class Speed>
    float SizeFrom(float startSize, float progress, float chance, float noiseSize, Speed speed) const;

    // What every step reads comes first.
    const ParticleSettings& m_settings;
    Plan m_plan;
    Vector3 m_emitterVelocity;
    /// The system's origin in its simulation space.
    Vector3 m_centre;
    float m_noiseTime = 0;
    Matrix4x4 m_localToWorld, m_worldToLocal;
    std::vector<Plane> m_planes;
    /// Worked out once and reused while they stay the same; the system steps on one thread.
    mutable std::array<Angle, 3> m_turns;
    mutable Keep m_keep;
    /// A step's figures for each particle, between the passes; kept so that a steady system allocates none.
    mutable std::vector<float> m_progress, m_size, m_speed, m_share, m_meets;
    mutable AxisArrays<std::vector<float>> m_displacement, m_field;
};

/// A by-speed module's place in its range, from 0 to 1.
float SpeedShare(float speed, Vector2 range);

} // namespace Engine
