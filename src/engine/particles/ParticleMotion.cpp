#include "engine/particles/ParticleMotion.h"

#include "engine/scene/Transform.h"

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

float ParticleMotion::SizeOf(const Particle& particle) const {
    float size = particle.startSize * particle.startSizeAxes.x;
    if (const auto& module = m_settings.sizeOverLifetime; module.enabled)
        size *=
            (module.separateAxes ? module.x : module.size).Evaluate(particle.Progress(), particle.sizeChance);
    if (const auto& module = m_settings.sizeBySpeed; module.enabled) {
        const float share = SpeedShare(SpeedOf(particle), module.range);
        size *= (module.separateAxes ? module.x : module.size).Evaluate(share, particle.sizeChance);
    }
    return size * Positive(1 + particle.noiseSize);
}

void ParticleMotion::Move(Particle& particle, float seconds, Random& random,
                          std::vector<SubEmission>& events) const {
    const float progress = (particle.age + seconds / 2) / particle.lifetime;
    const Vector3 acceleration = Acceleration(particle, seconds, random);

    // Exact for a steady force, so the flight does not depend on the frame rate.
    Vector3 displacement = (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity += acceleration * seconds;
    displacement += Animate(particle, progress, seconds);
    displacement += Turbulence(particle, progress, seconds);
    if (const auto& inherit = m_settings.inheritVelocity;
        inherit.enabled && inherit.mode == InheritVelocityMode::Current) {
        displacement += ToSimulation(m_emitterVelocity, SimulationSpace::World) *
                        (inherit.curve.Evaluate(progress, particle.Chance(kInherit)) * seconds);
    }
    particle.position += displacement;

    Limit(particle, progress, seconds);
    Turn(particle, progress, seconds);
    Collide(particle, progress, events);
    particle.age += seconds;
    if (particle.trailLifetime > 0)
        particle.trail.Follow(particle.position, seconds / particle.trailLifetime,
                              m_settings.trails.minVertexDistance);
}

Vector3 ParticleMotion::Acceleration(const Particle& particle, float seconds, Random& random) const {
    Vector3 inWorld = kGravity * particle.gravityModifier, inLocal;
    if (const ForceOverLifetimeModule& force = m_settings.forceOverLifetime; force.enabled) {
        const float progress = (particle.age + seconds / 2) / particle.lifetime;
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
    particle.animatedVelocity = {};
    const VelocityOverLifetimeModule& module = m_settings.velocityOverLifetime;
    if (!module.enabled)
        return {};
    const float chance = particle.Chance(kVelocity), orbitChance = particle.Chance(kOrbit);
    const auto at = [&](const MinMaxCurve& curve, float pick) { return curve.Evaluate(progress, pick); };
    const Vector3 linear =
        ToSimulation({at(module.x, chance), at(module.y, chance), at(module.z, chance)}, module.space);
    const Vector3 offset =
        ToSimulation({at(module.orbitalOffsetX, orbitChance), at(module.orbitalOffsetY, orbitChance),
                      at(module.orbitalOffsetZ, orbitChance)},
                     module.space);
    const Vector3 centre = m_centre + offset, fromCentre = particle.position - centre;
    Vector3 velocity = linear + fromCentre.Normalized() * at(module.radial, chance);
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

Vector3 ParticleMotion::Turbulence(Particle& particle, float progress, float seconds) const {
    const NoiseModule& noise = m_settings.noise;
    if (!noise.enabled)
        return {};
    const float chance = particle.Chance(kNoise);
    const float scroll = m_noiseTime * noise.scrollSpeed.Evaluate(progress, chance);
    Vector3 field = NoiseField(particle.position * noise.frequency + Vector3::One() * scroll,
                               noise.octaveCount, noise.octaveMultiplier, noise.octaveScale);
    if (noise.remapEnabled) {
        const auto remap = [&](const MinMaxCurve& curve, float value) {
            return curve.Evaluate((value + 1) / 2, chance);
        };
        field = noise.separateAxes ? Vector3(remap(noise.remapX, field.x), remap(noise.remapY, field.y),
                                             remap(noise.remapZ, field.z))
                                   : Vector3(remap(noise.remap, field.x), remap(noise.remap, field.y),
                                             remap(noise.remap, field.z));
    }
    Vector3 strength = Vector3::One() * noise.strength.Evaluate(progress, chance);
    if (noise.separateAxes) {
        strength = {noise.strengthX.Evaluate(progress, chance), noise.strengthY.Evaluate(progress, chance),
                    noise.strengthZ.Evaluate(progress, chance)};
    }
    if (noise.damping && noise.frequency > 0)
        strength = strength / noise.frequency;
    const Vector3 push = Vector3::Scale(field, strength);
    particle.rotation += push.x * noise.rotationAmount.Evaluate(progress, chance) * seconds;
    particle.noiseSize = push.y * noise.sizeAmount.Evaluate(progress, chance);
    return push * (noise.positionAmount.Evaluate(progress, chance) * seconds);
}

void ParticleMotion::Limit(Particle& particle, float progress, float seconds) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    if (!module.enabled)
        return;
    const float chance = particle.Chance(kLimit);
    if (seconds != m_keep.seconds || module.dampen != m_keep.dampen)
        m_keep = {seconds, module.dampen, std::pow(1 - Math::Clamp01(module.dampen), seconds / kDampenStep)};
    const float keep = m_keep.share;
    const auto brake = [&](float value, float limit) {
        limit = Positive(limit);
        const float size = std::abs(value);
        return size <= limit ? value : std::copysign(limit + (size - limit) * keep, value);
    };
    if (module.separateAxes) {
        const bool other = (module.space != SimulationSpace::Local) != InWorld();
        const Matrix4x4& into = InWorld() ? m_worldToLocal : m_localToWorld;
        const Matrix4x4& back = InWorld() ? m_localToWorld : m_worldToLocal;
        Vector3 velocity = other ? into.MultiplyVector(particle.velocity) : particle.velocity;
        velocity = {brake(velocity.x, module.limitX.Evaluate(progress, chance)),
                    brake(velocity.y, module.limitY.Evaluate(progress, chance)),
                    brake(velocity.z, module.limitZ.Evaluate(progress, chance))};
        particle.velocity = other ? back.MultiplyVector(velocity) : velocity;
    } else if (const float speed = particle.velocity.Magnitude(); speed > 0) {
        particle.velocity =
            particle.velocity * (brake(speed, module.limit.Evaluate(progress, chance)) / speed);
    }

    float drag = module.drag.Evaluate(progress, particle.Chance(kDrag));
    if (drag <= 0)
        return;
    if (module.multiplyDragByParticleSize) {
        const float size = SizeOf(particle);
        drag *= size * size;
    }
    if (module.multiplyDragByParticleVelocity)
        drag *= particle.velocity.Magnitude();
    particle.velocity = particle.velocity * Positive(1 - drag * seconds);
}

void ParticleMotion::Turn(Particle& particle, float progress, float seconds) const {
    float turn = 0;
    if (const auto& module = m_settings.rotationOverLifetime; module.enabled)
        turn += module.z.Evaluate(progress, particle.Chance(kRotation));
    if (const auto& module = m_settings.rotationBySpeed; module.enabled)
        turn += module.z.Evaluate(SpeedShare(SpeedOf(particle), module.range), particle.Chance(kRotation));
    particle.rotation += turn * particle.spin * seconds;
}

void ParticleMotion::Collide(Particle& particle, float progress, std::vector<SubEmission>& events) const {
    const CollisionModule& collision = m_settings.collision;
    for (const Plane& plane : m_planes) {
        const float radius = SizeOf(particle) / 2 * collision.radiusScale;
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
