#include "engine/particles/ParticleMotion.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
/// The dampening of the limit module is given for this step.
constexpr float kDampenStep = 1 / 30.0f;

/// Salts of Particle::Chance, one for each module that draws.
enum Salt : std::uint32_t { kVelocity = 1, kOrbit, kLimit, kInherit, kNoise, kRotation, kCollision, kDrag };

float Positive(float value) {
    return value > 0 ? value : 0;
}

} // namespace

/// Turns `a` towards `b` by the angle, in the plane of the two axes.
void ParticleMotion::Angle::Turn(float& a, float& b, float angle) {
    if (angle == 0)
        return;
    if (angle != radians)
        radians = angle, cos = std::cos(angle), sin = std::sin(angle);
    const float turnedA = a * cos - b * sin;
    b = a * sin + b * cos;
    a = turnedA;
}

// As Quaternion::Euler (z, then x, then y) turns it, one axis at a time and only about the axes that turn,
// since every orbiting particle does this in every step, mostly by the same angles.
Vector3 ParticleMotion::Rotated(Vector3 offset, Vector3 radians) const {
    m_turns[2].Turn(offset.x, offset.y, radians.z);
    m_turns[0].Turn(offset.y, offset.z, radians.x);
    m_turns[1].Turn(offset.z, offset.x, radians.y);
    return offset;
}

float SpeedShare(float speed, Vector2 range) {
    return range.y == range.x ? (speed >= range.y ? 1.0f : 0.0f) : Math::InverseLerp(range.x, range.y, speed);
}

void ParticleMotion::Prepare(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal,
                             Vector3 emitterVelocity, double noiseTime) {
    m_localToWorld = localToWorld;
    m_worldToLocal = worldToLocal;
    m_emitterVelocity = emitterVelocity;
    m_centre = InWorld() ? localToWorld.Column(3).XYZ() : Vector3();
    m_noiseTime = static_cast<float>(noiseTime);
    MakePlan();

    m_planes.clear();
    const CollisionModule& collision = m_settings.collision;
    if (!collision.enabled || collision.type != CollisionType::Planes)
        return;
    for (const Handle<Transform>& plane : collision.planes) {
        if (!plane)
            continue;
        const Vector3 point = plane->Position(), normal = plane->Up();
        if (InWorld())
            m_planes.push_back({point, normal});
        else
            m_planes.push_back({worldToLocal.MultiplyPoint(point),
                                worldToLocal.Inverse().Transposed().MultiplyVector(normal).Normalized()});
    }
}

void ParticleMotion::MakePlan() {
    const auto varies = [](std::initializer_list<const MinMaxCurve*> curves) {
        return std::ranges::any_of(
            curves, [](const MinMaxCurve* curve) { return curve->mode != MinMaxCurve::Mode::Constant; });
    };
    Plan plan;
    if (const VelocityOverLifetimeModule& module = m_settings.velocityOverLifetime; module.enabled) {
        plan.velocity = true;
        plan.velocityChance =
            varies({&module.x, &module.y, &module.z, &module.radial, &module.speedModifier});
        plan.orbitChance = varies({&module.orbitalX, &module.orbitalY, &module.orbitalZ,
                                   &module.orbitalOffsetX, &module.orbitalOffsetY, &module.orbitalOffsetZ});
        plan.radial = varies({&module.radial}) || module.radial.constantMax != 0;
        if (!varies({&module.x, &module.y, &module.z})) {
            plan.linear = ToSimulation({module.x.constantMax, module.y.constantMax, module.z.constantMax},
                                       module.space);
        }
        if (!varies({&module.orbitalOffsetX, &module.orbitalOffsetY, &module.orbitalOffsetZ})) {
            plan.centre =
                m_centre + ToSimulation({module.orbitalOffsetX.constantMax, module.orbitalOffsetY.constantMax,
                                         module.orbitalOffsetZ.constantMax},
                                        module.space);
        }
    }
    if (const NoiseModule& noise = m_settings.noise; noise.enabled) {
        plan.noise = true;
        plan.noiseChance =
            varies({&noise.scrollSpeed, &noise.remap, &noise.remapX, &noise.remapY, &noise.remapZ,
                    &noise.strength, &noise.strengthX, &noise.strengthY, &noise.strengthZ,
                    &noise.rotationAmount, &noise.sizeAmount, &noise.positionAmount});
        if (noise.separateAxes ? !varies({&noise.strengthX, &noise.strengthY, &noise.strengthZ})
                               : !varies({&noise.strength}))
            plan.noiseStrength = NoiseStrength(0, 0);
    }
    if (const InheritVelocityModule& inherit = m_settings.inheritVelocity;
        inherit.enabled && inherit.mode == InheritVelocityMode::Current) {
        plan.inherit = true;
        plan.inheritChance = varies({&inherit.curve});
        plan.inheritVelocity = ToSimulation(m_emitterVelocity, SimulationSpace::World);
    }
    if (const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
        module.enabled) {
        plan.limit = true;
        plan.limitChance = module.separateAxes ? varies({&module.limitX, &module.limitY, &module.limitZ})
                                               : varies({&module.limit});
        plan.dragChance = varies({&module.drag});
    }
    const RotationOverLifetimeModule& rotation = m_settings.rotationOverLifetime;
    const RotationBySpeedModule& bySpeed = m_settings.rotationBySpeed;
    plan.turn = rotation.enabled || bySpeed.enabled;
    plan.rotationChance =
        (rotation.enabled && varies({&rotation.z})) || (bySpeed.enabled && varies({&bySpeed.z}));
    m_plan = plan;
}

Vector3 ParticleMotion::ToSimulation(Vector3 vector, SimulationSpace from) const {
    const bool fromWorld = from != SimulationSpace::Local;
    if (fromWorld == InWorld())
        return vector;
    return fromWorld ? m_worldToLocal.MultiplyVector(vector) : m_localToWorld.MultiplyVector(vector);
}

Vector3 ParticleMotion::PointToWorld(Vector3 point) const {
    return InWorld() ? point : m_localToWorld.MultiplyPoint(point);
}

Vector3 ParticleMotion::VectorToWorld(Vector3 vector) const {
    return InWorld() ? vector : m_localToWorld.MultiplyVector(vector);
}

// A by-speed curve that is one constant needs no speed, which would cost a square root.
float ParticleMotion::SizeOf(const Particle& particle) const {
    float size = particle.startSize * particle.startSizeAxes.x;
    if (const auto& module = m_settings.sizeOverLifetime; module.enabled)
        size *=
            (module.separateAxes ? module.x : module.size).Evaluate(particle.Progress(), particle.sizeChance);
    if (const auto& module = m_settings.sizeBySpeed; module.enabled) {
        const MinMaxCurve& curve = module.separateAxes ? module.x : module.size;
        const float share =
            curve.mode == MinMaxCurve::Mode::Constant ? 0 : SpeedShare(SpeedOf(particle), module.range);
        size *= curve.Evaluate(share, particle.sizeChance);
    }
    return size * Positive(1 + particle.noiseSize);
}

void ParticleMotion::Move(Particle& particle, float seconds, Random& random,
                          std::vector<SubEmission>& events) const {
    const Vector3 field =
        m_plan.noise ? Field(particle, (particle.age + seconds / 2) / particle.lifetime) : Vector3();
    Move(particle, seconds, field, random, events);
}

// Flattened, so that a particle's steps through the modules inline into the loop's body.
[[gnu::flatten]] void ParticleMotion::MoveAll(std::vector<Particle>& particles, float seconds, Random& random,
                                              std::vector<SubEmission>& events) const {
    for (Particle& particle : particles)
        Move(particle, seconds, random, events);
}

Vector3 ParticleMotion::Field(const Particle& particle, float progress) const {
    const NoiseModule& noise = m_settings.noise;
    const float chance = m_plan.noiseChance ? particle.Chance(kNoise) : 0;
    const float scroll = m_noiseTime * noise.scrollSpeed.Evaluate(progress, chance);
    return NoiseField(particle.position * noise.frequency + Vector3::One() * scroll, noise.octaveCount,
                      noise.octaveMultiplier, noise.octaveScale);
}

[[gnu::flatten]] void ParticleMotion::Move(Particle& particle, float seconds, Vector3 field, Random& random,
                                           std::vector<SubEmission>& events) const {
    const float progress = (particle.age + seconds / 2) / particle.lifetime;
    const Vector3 acceleration = Acceleration(particle, progress, random);

    // Exact for a steady force, so the flight does not depend on the frame rate.
    Vector3 displacement = (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity += acceleration * seconds;
    particle.animatedVelocity = {};
    if (m_plan.velocity)
        displacement += Animate(particle, progress, seconds);
    if (m_plan.noise)
        displacement += Turbulence(particle, field, progress, seconds);
    if (m_plan.inherit) {
        const float chance = m_plan.inheritChance ? particle.Chance(kInherit) : 0;
        displacement +=
            m_plan.inheritVelocity * (m_settings.inheritVelocity.curve.Evaluate(progress, chance) * seconds);
    }
    particle.position += displacement;

    const float size = m_plan.limit ? Limit(particle, progress, seconds) : std::nanf("");
    if (m_plan.turn)
        Turn(particle, progress, seconds);
    if (!m_planes.empty())
        Collide(particle, progress, size, events);
    particle.age += seconds;
    if (particle.trailLifetime > 0)
        particle.trail.Follow(particle.position, seconds / particle.trailLifetime,
                              m_settings.trails.minVertexDistance);
}

Vector3 ParticleMotion::Acceleration(const Particle& particle, float progress, Random& random) const {
    Vector3 inWorld = kGravity * particle.gravityModifier, inLocal;
    if (const ForceOverLifetimeModule& force = m_settings.forceOverLifetime; force.enabled) {
        const Vector3 chance =
            force.randomized ? Vector3(random.Unit(), random.Unit(), random.Unit()) : particle.forceChance;
        (force.space == SimulationSpace::Local ? inLocal : inWorld) +=
            Vector3(force.x.Evaluate(progress, chance.x), force.y.Evaluate(progress, chance.y),
                    force.z.Evaluate(progress, chance.z));
    }
    return InWorld() ? inWorld + m_localToWorld.MultiplyVector(inLocal)
                     : inLocal + m_worldToLocal.MultiplyVector(inWorld);
}

// Answers the displacement that the module adds, and moves the particle round its orbit.
Vector3 ParticleMotion::Animate(Particle& particle, float progress, float seconds) const {
    const VelocityOverLifetimeModule& module = m_settings.velocityOverLifetime;
    const float chance = m_plan.velocityChance ? particle.Chance(kVelocity) : 0;
    const float orbitChance = m_plan.orbitChance ? particle.Chance(kOrbit) : 0;
    const auto at = [&](const MinMaxCurve& curve, float pick) { return curve.Evaluate(progress, pick); };
    const Vector3 linear =
        m_plan.linear
            ? *m_plan.linear
            : ToSimulation({at(module.x, chance), at(module.y, chance), at(module.z, chance)}, module.space);
    const Vector3 centre = m_plan.centre ? *m_plan.centre
                                         : m_centre + ToSimulation({at(module.orbitalOffsetX, orbitChance),
                                                                    at(module.orbitalOffsetY, orbitChance),
                                                                    at(module.orbitalOffsetZ, orbitChance)},
                                                                   module.space);
    const Vector3 fromCentre = particle.position - centre;
    Vector3 velocity = m_plan.radial ? linear + fromCentre.Normalized() * at(module.radial, chance) : linear;
    const Vector3 orbit{at(module.orbitalX, orbitChance), at(module.orbitalY, orbitChance),
                        at(module.orbitalZ, orbitChance)};
    if (orbit != Vector3() && seconds > 0) {
        const Vector3 turned = Rotated(fromCentre, orbit * seconds);
        velocity += (turned - fromCentre) / seconds;
    }
    particle.animatedVelocity = velocity;
    const float modifier = at(module.speedModifier, chance);
    if (modifier != 1) {
        // The particle's own movement this step is scaled too.
        const Vector3 own = particle.velocity * seconds;
        return velocity * (seconds * modifier) + own * (modifier - 1);
    }
    return velocity * seconds;
}

Vector3 ParticleMotion::Turbulence(Particle& particle, Vector3 field, float progress, float seconds) const {
    const NoiseModule& noise = m_settings.noise;
    const float chance = m_plan.noiseChance ? particle.Chance(kNoise) : 0;
    if (noise.remapEnabled) {
        const auto remap = [&](const MinMaxCurve& curve, float value) {
            return curve.Evaluate((value + 1) / 2, chance);
        };
        field = noise.separateAxes ? Vector3(remap(noise.remapX, field.x), remap(noise.remapY, field.y),
                                             remap(noise.remapZ, field.z))
                                   : Vector3(remap(noise.remap, field.x), remap(noise.remap, field.y),
                                             remap(noise.remap, field.z));
    }
    const Vector3 push =
        Vector3::Scale(field, m_plan.noiseStrength ? *m_plan.noiseStrength : NoiseStrength(progress, chance));
    particle.rotation += push.x * noise.rotationAmount.Evaluate(progress, chance) * seconds;
    particle.noiseSize = push.y * noise.sizeAmount.Evaluate(progress, chance);
    return push * (noise.positionAmount.Evaluate(progress, chance) * seconds);
}

Vector3 ParticleMotion::NoiseStrength(float progress, float chance) const {
    const NoiseModule& noise = m_settings.noise;
    Vector3 strength = Vector3::One() * noise.strength.Evaluate(progress, chance);
    if (noise.separateAxes) {
        strength = {noise.strengthX.Evaluate(progress, chance), noise.strengthY.Evaluate(progress, chance),
                    noise.strengthZ.Evaluate(progress, chance)};
    }
    if (noise.damping && noise.frequency > 0)
        strength = strength / noise.frequency;
    return strength;
}

float ParticleMotion::Limit(Particle& particle, float progress, float seconds) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    const float chance = m_plan.limitChance ? particle.Chance(kLimit) : 0;
    if (seconds != m_keep.seconds || module.dampen != m_keep.dampen)
        m_keep = {seconds, module.dampen, std::pow(1 - Math::Clamp01(module.dampen), seconds / kDampenStep)};
    const float keep = m_keep.share;
    const auto brake = [&](float value, float limit) {
        limit = Positive(limit);
        const float size = std::abs(value);
        return size <= limit ? value : std::copysign(limit + (size - limit) * keep, value);
    };
    // The speed after braking, where it is known without another square root.
    float speed = std::nanf("");
    if (module.separateAxes) {
        const bool other = (module.space != SimulationSpace::Local) != InWorld();
        const Matrix4x4& into = InWorld() ? m_worldToLocal : m_localToWorld;
        const Matrix4x4& back = InWorld() ? m_localToWorld : m_worldToLocal;
        Vector3 velocity = other ? into.MultiplyVector(particle.velocity) : particle.velocity;
        velocity = {brake(velocity.x, module.limitX.Evaluate(progress, chance)),
                    brake(velocity.y, module.limitY.Evaluate(progress, chance)),
                    brake(velocity.z, module.limitZ.Evaluate(progress, chance))};
        particle.velocity = other ? back.MultiplyVector(velocity) : velocity;
    } else {
        speed = particle.velocity.Magnitude();
        if (const float braked = brake(speed, module.limit.Evaluate(progress, chance));
            speed > 0 && braked != speed) {
            particle.velocity = particle.velocity * (braked / speed);
            speed = std::nanf("");
        }
    }

    float drag = module.drag.Evaluate(progress, m_plan.dragChance ? particle.Chance(kDrag) : 0);
    if (drag <= 0)
        return std::nanf("");
    float size = std::nanf("");
    if (module.multiplyDragByParticleSize) {
        size = SizeOf(particle);
        drag *= size * size;
    }
    if (module.multiplyDragByParticleVelocity)
        drag *= std::isnan(speed) ? particle.velocity.Magnitude() : speed;
    particle.velocity = particle.velocity * Positive(1 - drag * seconds);
    // The drag changed the speed, and so the size where that follows the speed.
    const MinMaxCurve& bySpeed =
        m_settings.sizeBySpeed.separateAxes ? m_settings.sizeBySpeed.x : m_settings.sizeBySpeed.size;
    return m_settings.sizeBySpeed.enabled && bySpeed.mode != MinMaxCurve::Mode::Constant ? std::nanf("")
                                                                                         : size;
}

void ParticleMotion::Turn(Particle& particle, float progress, float seconds) const {
    const float chance = m_plan.rotationChance ? particle.Chance(kRotation) : 0;
    float turn = 0;
    if (const auto& module = m_settings.rotationOverLifetime; module.enabled)
        turn += module.z.Evaluate(progress, chance);
    if (const auto& module = m_settings.rotationBySpeed; module.enabled) {
        const float share =
            module.z.mode == MinMaxCurve::Mode::Constant ? 0 : SpeedShare(SpeedOf(particle), module.range);
        turn += module.z.Evaluate(share, chance);
    }
    particle.rotation += turn * particle.spin * seconds;
}

// A bounce changes the speed and the age, and so the size for the next plane.
void ParticleMotion::Collide(Particle& particle, float progress, float size,
                             std::vector<SubEmission>& events) const {
    const CollisionModule& collision = m_settings.collision;
    for (const Plane& plane : m_planes) {
        if (std::isnan(size))
            size = SizeOf(particle);
        const float radius = size / 2 * collision.radiusScale;
        const float depth = Vector3::Dot(particle.position - plane.point, plane.normal) - radius;
        if (depth >= 0)
            continue;
        particle.position -= plane.normal * depth;
        const float into = Vector3::Dot(particle.velocity, plane.normal);
        if (into >= 0)
            continue;
        const float chance = particle.Chance(kCollision);
        const Vector3 along = particle.velocity - plane.normal * into;
        particle.velocity = along * Positive(1 - collision.dampen.Evaluate(progress, chance)) -
                            plane.normal * (into * collision.bounce.Evaluate(progress, chance));
        particle.age += particle.lifetime * collision.lifetimeLoss.Evaluate(progress, chance);
        size = std::nanf("");
        const float speed = particle.velocity.Magnitude();
        if (speed < collision.minKillSpeed || speed > collision.maxKillSpeed)
            particle.killed = true;
        if (m_settings.subEmitters.enabled) {
            events.push_back({SubEmitterType::Collision, PointToWorld(particle.position),
                              VectorToWorld(particle.velocity), particle.startColor, SizeOf(particle),
                              particle.rotation, particle.lifetime});
        }
    }
}

} // namespace Engine
