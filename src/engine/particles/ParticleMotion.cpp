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

/// One number for every particle at every age, which a pass reads once.
bool Steady(const MinMaxCurve& curve) {
    return curve.mode == MinMaxCurve::Mode::Constant;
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

void ParticleMotion::Prepare(Vector3 emitterVelocity, double noiseTime) {
    m_emitterVelocity = emitterVelocity;
    m_centre = InWorld() ? m_localToWorld.Column(3).XYZ() : Vector3();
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
            m_planes.push_back({m_worldToLocal.MultiplyPoint(point),
                                m_worldToLocal.Inverse().Transposed().MultiplyVector(normal).Normalized()});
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
template <class Speed>
float ParticleMotion::SizeFrom(float startSize, float progress, float chance, float noiseSize,
                               Speed speed) const {
    float size = startSize;
    if (const auto& module = m_settings.sizeOverLifetime; module.enabled)
        size *= (module.separateAxes ? module.x : module.size).Evaluate(progress, chance);
    if (const auto& module = m_settings.sizeBySpeed; module.enabled) {
        const MinMaxCurve& curve = module.separateAxes ? module.x : module.size;
        const float share = Steady(curve) ? 0 : SpeedShare(speed(), module.range);
        size *= curve.Evaluate(share, chance);
    }
    return size * Positive(1 + noiseSize);
}

float ParticleMotion::SizeOf(const Particle& particle) const {
    return SizeFrom(particle.startSize * particle.startSizeAxes.x, particle.Progress(), particle.sizeChance,
                    particle.noiseSize, [&] { return SpeedOf(particle); });
}

float ParticleMotion::SizeOf(const ParticleArrays& particles, std::size_t index) const {
    return SizeFrom(particles.startSize[index] * particles.startSizeAxes[index].x, particles.Progress(index),
                    particles.sizeChance[index], particles.noiseSize[index],
                    [&] { return particles.TotalVelocity(index).Magnitude(); });
}

// Each pass reads a step's figures for a particle from the scratch arrays, which the earlier passes wrote:
// its progress at the middle of the step, its displacement so far and, after the limit, its size where that
// was worked out. Flattened, so that the passes and the modules' steps
// inline into its loops.
[[gnu::flatten]] void ParticleMotion::Move(ParticleArrays& particles, std::size_t from, std::size_t to,
                                           float seconds, Random& random,
                                           std::vector<SubEmission>& events) const {
    if (from >= to)
        return;
    if (m_progress.size() < to) {
        m_progress.resize(to);
        m_size.resize(to);
        m_displacement.resize(to);
    }
    Accelerate(particles, from, to, seconds, random);
    if (m_plan.velocity)
        Animate(particles, from, to, seconds);
    if (m_plan.noise)
        Turbulence(particles, from, to, seconds);
    if (m_plan.inherit)
        Inherit(particles, from, to, seconds);
    Vector3* const position = particles.position.data();
    const Vector3* const displacement = m_displacement.data();
    for (std::size_t index = from; index < to; ++index)
        position[index] += displacement[index];

    if (m_plan.limit)
        Limit(particles, from, to, seconds);
    else if (!m_planes.empty())
        std::fill(m_size.begin() + from, m_size.begin() + to, std::nanf(""));
    if (m_plan.turn)
        Turn(particles, from, to, seconds);
    if (!m_planes.empty())
        Collide(particles, from, to, events);
    float* const age = particles.age.data();
    const float* const trailLifetime = particles.trailLifetime.data();
    const float minDistance = m_settings.trails.minVertexDistance;
    for (std::size_t index = from; index < to; ++index) {
        age[index] += seconds;
        if (trailLifetime[index] > 0)
            particles.trail[index].Follow(particles.position[index], seconds / trailLifetime[index],
                                          minDistance);
    }
}

Vector3 ParticleMotion::Field(const ParticleArrays& particles, std::size_t index, float progress) const {
    const NoiseModule& noise = m_settings.noise;
    const float chance = m_plan.noiseChance ? particles.Chance(index, kNoise) : 0;
    const float scroll = m_noiseTime * noise.scrollSpeed.Evaluate(progress, chance);
    return NoiseField(particles.position[index] * noise.frequency + Vector3::One() * scroll,
                      noise.octaveCount, noise.octaveMultiplier, noise.octaveScale);
}

// Exact for a steady force, so the flight does not depend on the frame rate. A force whose numbers are
// constant is read once for all the particles.
void ParticleMotion::Accelerate(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds,
                                Random& random) const {
    const ForceOverLifetimeModule& force = m_settings.forceOverLifetime;
    const bool inWorld = InWorld();
    const auto accelerate = [&](std::size_t index, Vector3 worldPart, Vector3 localPart) {
        const Vector3 acceleration = inWorld ? worldPart + m_localToWorld.MultiplyVector(localPart)
                                             : localPart + m_worldToLocal.MultiplyVector(worldPart);
        Vector3& velocity = particles.velocity[index];
        m_displacement[index] = (velocity + acceleration * (seconds / 2)) * seconds;
        velocity += acceleration * seconds;
        particles.animatedVelocity[index] = {};
    };
    const float* const gravity = particles.gravityModifier.data();
    const float* const age = particles.age.data();
    const float* const lifetime = particles.lifetime.data();
    float* const progress = m_progress.data();
    for (std::size_t index = from; index < to; ++index)
        progress[index] = (age[index] + seconds / 2) / lifetime[index];
    if (!force.enabled) {
        for (std::size_t index = from; index < to; ++index)
            accelerate(index, kGravity * gravity[index], {});
        return;
    }
    const bool local = force.space == SimulationSpace::Local;
    if (!force.randomized && Steady(force.x) && Steady(force.y) && Steady(force.z)) {
        const Vector3 push(force.x.constantMax, force.y.constantMax, force.z.constantMax);
        for (std::size_t index = from; index < to; ++index) {
            Vector3 worldPart = kGravity * gravity[index], localPart;
            (local ? localPart : worldPart) += push;
            accelerate(index, worldPart, localPart);
        }
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        const Vector3 chance = force.randomized ? Vector3(random.Unit(), random.Unit(), random.Unit())
                                                : particles.forceChance[index];
        Vector3 worldPart = kGravity * gravity[index], localPart;
        (local ? localPart : worldPart) +=
            Vector3(force.x.Evaluate(progress[index], chance.x), force.y.Evaluate(progress[index], chance.y),
                    force.z.Evaluate(progress[index], chance.z));
        accelerate(index, worldPart, localPart);
    }
}

// Numbers that are the same for every particle are read once for the pass.
void ParticleMotion::Animate(ParticleArrays& particles, std::size_t from, std::size_t to,
                             float seconds) const {
    const VelocityOverLifetimeModule& module = m_settings.velocityOverLifetime;
    if (m_plan.linear && m_plan.centre && Steady(module.orbitalX) && Steady(module.orbitalY) &&
        Steady(module.orbitalZ) && Steady(module.radial) && Steady(module.speedModifier)) {
        const Flow flow{
            *m_plan.linear,
            *m_plan.centre,
            {module.orbitalX.constantMax, module.orbitalY.constantMax, module.orbitalZ.constantMax},
            module.radial.constantMax,
            module.speedModifier.constantMax};
        for (std::size_t index = from; index < to; ++index)
            m_displacement[index] += Animate(particles, index, flow, seconds);
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        const float progress = m_progress[index];
        const float chance = m_plan.velocityChance ? particles.Chance(index, kVelocity) : 0;
        const float orbitChance = m_plan.orbitChance ? particles.Chance(index, kOrbit) : 0;
        const auto at = [&](const MinMaxCurve& curve, float pick) { return curve.Evaluate(progress, pick); };
        const Flow flow{m_plan.linear
                            ? *m_plan.linear
                            : ToSimulation({at(module.x, chance), at(module.y, chance), at(module.z, chance)},
                                           module.space),
                        m_plan.centre ? *m_plan.centre
                                      : m_centre + ToSimulation({at(module.orbitalOffsetX, orbitChance),
                                                                 at(module.orbitalOffsetY, orbitChance),
                                                                 at(module.orbitalOffsetZ, orbitChance)},
                                                                module.space),
                        {at(module.orbitalX, orbitChance), at(module.orbitalY, orbitChance),
                         at(module.orbitalZ, orbitChance)},
                        at(module.radial, chance),
                        at(module.speedModifier, chance)};
        m_displacement[index] += Animate(particles, index, flow, seconds);
    }
}

// Answers the displacement that the module adds, and moves the particle round its orbit.
Vector3 ParticleMotion::Animate(ParticleArrays& particles, std::size_t index, const Flow& flow,
                                float seconds) const {
    const Vector3 fromCentre = particles.position[index] - flow.centre;
    Vector3 velocity = m_plan.radial ? flow.linear + fromCentre.Normalized() * flow.radial : flow.linear;
    if (flow.orbit != Vector3() && seconds > 0) {
        const Vector3 turned = Rotated(fromCentre, flow.orbit * seconds);
        velocity += (turned - fromCentre) / seconds;
    }
    particles.animatedVelocity[index] = velocity;
    if (flow.modifier != 1) {
        // The particle's own movement this step is scaled too.
        const Vector3 own = particles.velocity[index] * seconds;
        return velocity * (seconds * flow.modifier) + own * (flow.modifier - 1);
    }
    return velocity * seconds;
}

void ParticleMotion::Turbulence(ParticleArrays& particles, std::size_t from, std::size_t to,
                                float seconds) const {
    // The field is read where the particle was at the start of the step, which only the displacement has
    // changed so far.
    const NoiseModule& noise = m_settings.noise;
    if (m_plan.noiseStrength && !noise.remapEnabled && Steady(noise.scrollSpeed) &&
        Steady(noise.rotationAmount) && Steady(noise.sizeAmount) && Steady(noise.positionAmount)) {
        const Vector3 scroll = Vector3::One() * (m_noiseTime * noise.scrollSpeed.constantMax);
        const Vector3 strength = *m_plan.noiseStrength;
        const float turn = noise.rotationAmount.constantMax, grow = noise.sizeAmount.constantMax;
        const float shift = noise.positionAmount.constantMax * seconds;
        for (std::size_t index = from; index < to; ++index) {
            const Vector3 push =
                Vector3::Scale(NoiseField(particles.position[index] * noise.frequency + scroll,
                                          noise.octaveCount, noise.octaveMultiplier, noise.octaveScale),
                               strength);
            particles.rotation[index] += push.x * turn * seconds;
            particles.noiseSize[index] = push.y * grow;
            m_displacement[index] += push * shift;
        }
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        const float progress = m_progress[index];
        m_displacement[index] +=
            Turbulence(particles, index, Field(particles, index, progress), progress, seconds);
    }
}

Vector3 ParticleMotion::Turbulence(ParticleArrays& particles, std::size_t index, Vector3 field,
                                   float progress, float seconds) const {
    const NoiseModule& noise = m_settings.noise;
    const float chance = m_plan.noiseChance ? particles.Chance(index, kNoise) : 0;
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
    particles.rotation[index] += push.x * noise.rotationAmount.Evaluate(progress, chance) * seconds;
    particles.noiseSize[index] = push.y * noise.sizeAmount.Evaluate(progress, chance);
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

void ParticleMotion::Inherit(const ParticleArrays& particles, std::size_t from, std::size_t to,
                             float seconds) const {
    const MinMaxCurve& curve = m_settings.inheritVelocity.curve;
    if (Steady(curve)) {
        const Vector3 added = m_plan.inheritVelocity * (curve.constantMax * seconds);
        for (std::size_t index = from; index < to; ++index)
            m_displacement[index] += added;
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        const float chance = m_plan.inheritChance ? particles.Chance(index, kInherit) : 0;
        m_displacement[index] +=
            m_plan.inheritVelocity * (curve.Evaluate(m_progress[index], chance) * seconds);
    }
}

// Limits and a drag that are the same for every particle are read once for the pass.
void ParticleMotion::Limit(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    if (seconds != m_keep.seconds || module.dampen != m_keep.dampen)
        m_keep = {seconds, module.dampen, std::pow(1 - Math::Clamp01(module.dampen), seconds / kDampenStep)};
    // The drag changes the speed, and so the size where that follows the speed.
    const MinMaxCurve& bySpeed =
        m_settings.sizeBySpeed.separateAxes ? m_settings.sizeBySpeed.x : m_settings.sizeBySpeed.size;
    const bool sizeHolds = !m_settings.sizeBySpeed.enabled || Steady(bySpeed);
    const auto brakes = [&](float progress, float chance, float dragChance) {
        return Brakes{{module.limitX.Evaluate(progress, chance), module.limitY.Evaluate(progress, chance),
                       module.limitZ.Evaluate(progress, chance)},
                      module.limit.Evaluate(progress, chance),
                      module.drag.Evaluate(progress, dragChance),
                      sizeHolds};
    };
    const bool steady = module.separateAxes
                            ? Steady(module.limitX) && Steady(module.limitY) && Steady(module.limitZ)
                            : Steady(module.limit);
    if (steady && Steady(module.drag)) {
        const Brakes once = brakes(0, 0, 0);
        for (std::size_t index = from; index < to; ++index)
            m_size[index] = Limit(particles, index, once, seconds);
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        m_size[index] =
            Limit(particles, index,
                  brakes(m_progress[index], m_plan.limitChance ? particles.Chance(index, kLimit) : 0,
                         m_plan.dragChance ? particles.Chance(index, kDrag) : 0),
                  seconds);
    }
}

float ParticleMotion::Limit(ParticleArrays& particles, std::size_t index, const Brakes& brakes,
                            float seconds) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    const float keep = m_keep.share;
    const auto brake = [&](float value, float limit) {
        limit = Positive(limit);
        const float size = std::abs(value);
        return size <= limit ? value : std::copysign(limit + (size - limit) * keep, value);
    };
    Vector3& ownVelocity = particles.velocity[index];
    // The speed after braking, where it is known without another square root.
    float speed = std::nanf("");
    if (module.separateAxes) {
        const bool other = (module.space != SimulationSpace::Local) != InWorld();
        const Matrix4x4& into = InWorld() ? m_worldToLocal : m_localToWorld;
        const Matrix4x4& back = InWorld() ? m_localToWorld : m_worldToLocal;
        Vector3 velocity = other ? into.MultiplyVector(ownVelocity) : ownVelocity;
        velocity = {brake(velocity.x, brakes.axes.x), brake(velocity.y, brakes.axes.y),
                    brake(velocity.z, brakes.axes.z)};
        ownVelocity = other ? back.MultiplyVector(velocity) : velocity;
    } else {
        speed = ownVelocity.Magnitude();
        if (const float braked = brake(speed, brakes.limit); speed > 0 && braked != speed) {
            ownVelocity = ownVelocity * (braked / speed);
            speed = std::nanf("");
        }
    }

    float drag = brakes.drag;
    if (drag <= 0)
        return std::nanf("");
    float size = std::nanf("");
    if (module.multiplyDragByParticleSize) {
        size = SizeOf(particles, index);
        drag *= size * size;
    }
    if (module.multiplyDragByParticleVelocity)
        drag *= std::isnan(speed) ? ownVelocity.Magnitude() : speed;
    ownVelocity = ownVelocity * Positive(1 - drag * seconds);
    return brakes.sizeHolds ? size : std::nanf("");
}

// A turn that is the same for every particle is worked out once.
void ParticleMotion::Turn(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const {
    const RotationOverLifetimeModule& overLifetime = m_settings.rotationOverLifetime;
    const RotationBySpeedModule& bySpeed = m_settings.rotationBySpeed;
    float* const rotation = particles.rotation.data();
    const float* const spin = particles.spin.data();
    if ((!overLifetime.enabled || Steady(overLifetime.z)) && (!bySpeed.enabled || Steady(bySpeed.z))) {
        float turn = 0;
        if (overLifetime.enabled)
            turn += overLifetime.z.constantMax;
        if (bySpeed.enabled)
            turn += bySpeed.z.constantMax;
        for (std::size_t index = from; index < to; ++index)
            rotation[index] += turn * spin[index] * seconds;
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        const float progress = m_progress[index];
        const float chance = m_plan.rotationChance ? particles.Chance(index, kRotation) : 0;
        float turn = 0;
        if (overLifetime.enabled)
            turn += overLifetime.z.Evaluate(progress, chance);
        if (bySpeed.enabled) {
            const float share =
                Steady(bySpeed.z) ? 0 : SpeedShare(particles.TotalVelocity(index).Magnitude(), bySpeed.range);
            turn += bySpeed.z.Evaluate(share, chance);
        }
        rotation[index] += turn * spin[index] * seconds;
    }
}

void ParticleMotion::Collide(ParticleArrays& particles, std::size_t from, std::size_t to,
                             std::vector<SubEmission>& events) const {
    for (std::size_t index = from; index < to; ++index)
        Collide(particles, index, m_progress[index], m_size[index], events);
}

// A bounce changes the speed and the age, and so the size for the next plane.
void ParticleMotion::Collide(ParticleArrays& particles, std::size_t index, float progress, float size,
                             std::vector<SubEmission>& events) const {
    const CollisionModule& collision = m_settings.collision;
    Vector3& position = particles.position[index];
    Vector3& velocity = particles.velocity[index];
    for (const Plane& plane : m_planes) {
        if (std::isnan(size))
            size = SizeOf(particles, index);
        const float radius = size / 2 * collision.radiusScale;
        const float depth = Vector3::Dot(position - plane.point, plane.normal) - radius;
        if (depth >= 0)
            continue;
        position -= plane.normal * depth;
        const float into = Vector3::Dot(velocity, plane.normal);
        if (into >= 0)
            continue;
        const float chance = particles.Chance(index, kCollision);
        const Vector3 along = velocity - plane.normal * into;
        velocity = along * Positive(1 - collision.dampen.Evaluate(progress, chance)) -
                   plane.normal * (into * collision.bounce.Evaluate(progress, chance));
        particles.age[index] += particles.lifetime[index] * collision.lifetimeLoss.Evaluate(progress, chance);
        size = std::nanf("");
        const float speed = velocity.Magnitude();
        if (speed < collision.minKillSpeed || speed > collision.maxKillSpeed)
            particles.killed[index] = 1;
        if (m_settings.subEmitters.enabled) {
            events.push_back({SubEmitterType::Collision, PointToWorld(position), VectorToWorld(velocity),
                              particles.startColor[index], SizeOf(particles, index),
                              particles.rotation[index], particles.lifetime[index]});
        }
    }
}

} // namespace Engine
