#include "engine/particles/ParticleSimulation.h"

#include "base/Numeric.h"
#include "engine/particles/Shapes.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
/// Short enough for forces that change, and for the bends of trails.
constexpr float kLongestStep = 0.05f;
/// Of a cycle and between the repeats of a burst, so that a step holds only a few of either.
constexpr float kShortestPeriod = 0.01f;

/// Unlike std::max, this gives the floor for NaN.
float AtLeast(float floor, float value) {
    return value > floor ? value : floor;
}

} // namespace

float ParticleScale(const Matrix4x4& localToWorld) {
    const auto axis = [&](int index) { return localToWorld.Column(index).XYZ().Magnitude(); };
    return (axis(0) + axis(1) + axis(2)) / 3;
}

void ParticleSimulation::Advance(float seconds, const Transform& emitter) {
    if (m_phase == Phase::Unused || m_phase == Phase::Rewound)
        Begin(emitter);
    const Vector3 from = m_place;
    TakePose(emitter);

    seconds = std::min(AtLeast(0, seconds), kLongestAdvance);
    const float steps = std::ceil(seconds / kLongestStep);
    for (float step = 0; step < steps && (IsEmitting() || !m_particles.empty()); ++step) {
        Step(seconds / steps, Math::Lerp(from, m_place, step / steps),
             Math::Lerp(from, m_place, (step + 1) / steps));
    }
}

void ParticleSimulation::Emit(int count, const Transform& emitter) {
    if (m_phase == Phase::Unused)
        StopEmitting();
    TakePose(emitter);
    for (int left = std::min(count, Room()); left > 0; --left)
        Spawn({CycleTime(), CycleTime(), m_place, m_place, 0}, 1);
}

bool ParticleSimulation::IsEmitting() const {
    return m_phase == Phase::Rewound ||
           (m_phase == Phase::Running && (m_settings.main.loop || m_time < Duration()));
}

float ParticleSimulation::CycleTime() const {
    return m_phase == Phase::Rewound ? 0 : AtLeast(0, m_time);
}

void ParticleSimulation::Begin(const Transform& emitter) {
    const MainModule& main = m_settings.main;
    m_random = Random(m_settings.useAutoRandomSeed ? Random::Shared().Next() : m_settings.randomSeed);
    m_phase = Phase::Running;
    m_owed = 0;
    m_time = 0;
    TakePose(emitter);
    if (main.prewarm && main.loop)
        Advance(Duration(), emitter);
    else
        m_time = -AtLeast(0, main.startDelay.Evaluate(0, m_random.Unit()));
}

void ParticleSimulation::TakePose(const Transform& emitter) {
    const Matrix4x4& localToWorld = emitter.LocalToWorld();
    if (localToWorld == m_localToWorld)
        return;
    m_localToWorld = localToWorld;
    m_worldToLocal = localToWorld.Inverse();
    m_place = emitter.Position();
}

void ParticleSimulation::Step(float seconds, Vector3 fromPlace, Vector3 toPlace) {
    for (Particle& particle : m_particles)
        Move(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    EmitInStep(seconds, fromPlace, toPlace);
}

// Cuts the step where the delay or a cycle ends.
void ParticleSimulation::EmitInStep(float seconds, Vector3 fromPlace, Vector3 toPlace) {
    const auto placeAt = [&](double rest) { return Math::Lerp(toPlace, fromPlace, rest / seconds); };
    for (double rest = seconds; rest > 0 && IsEmitting();) {
        if (m_time >= Duration())
            m_time = 0;
        const double from = m_time, boundary = from < 0 ? 0 : Duration();
        const double length = std::min(rest, boundary - from);
        m_time = length < rest ? boundary : from + length;
        const Span span{from, m_time, placeAt(rest), placeAt(rest - length),
                        static_cast<float>(rest - length)};
        rest -= length;

        if (from < 0 || !m_settings.emission.enabled)
            continue;
        for (const Burst& burst : m_settings.emission.bursts)
            EmitBurst(burst, span);
        EmitAtRates(span);
    }
}

void ParticleSimulation::EmitAtRates(const Span& span) {
    const EmissionModule& emission = m_settings.emission;
    const float phase = (span.from + span.to) / 2 / Duration(), chance = m_random.Unit();
    const float distance = Vector3::Distance(span.fromPlace, span.toPlace);
    const float byTime = emission.rateOverTime.Evaluate(phase, chance) * (span.to - span.from);
    const float byDistance = emission.rateOverDistance.Evaluate(phase, chance) * distance;
    const double earned = std::min<double>(AtLeast(0, byTime) + AtLeast(0, byDistance), kMostParticles);

    const int due = FloorToInt(m_owed + earned);
    for (int number = 1, last = std::min(due, Room()); number <= last; ++number)
        Spawn(span, (number - m_owed) / earned);
    m_owed += earned - due;
}

void ParticleSimulation::EmitBurst(const Burst& burst, const Span& span) {
    const double interval = AtLeast(kShortestPeriod, burst.repeatInterval);
    const double start = AtLeast(0, burst.time);
    const int cycles = burst.cycleCount > 0 ? burst.cycleCount : std::numeric_limits<int>::max();
    for (int cycle = std::max(0, FloorToInt((span.from - start) / interval)); cycle < cycles; ++cycle) {
        const double moment = start + cycle * interval;
        if (!(moment < span.to))
            return;
        if (moment < span.from || m_random.Unit() >= burst.probability)
            continue;
        const int count = RoundToInt(burst.count.Evaluate(moment / Duration(), m_random.Unit()));
        for (int left = std::min(count, Room()); left > 0; --left)
            Spawn(span, (moment - span.from) / (span.to - span.from));
    }
}

void ParticleSimulation::Spawn(const Span& span, float share) {
    const MainModule& main = m_settings.main;
    const double birth = Math::Lerp(span.from, span.to, share);
    const auto draw = [&](const auto& setting) {
        return setting.Evaluate(birth / Duration(), m_random.Unit());
    };

    const Ray start = SampleShape(m_settings.shape, m_random);
    Particle particle{.position = start.origin,
                      .velocity = start.direction * draw(main.startSpeed),
                      .lifetime = draw(main.startLifetime),
                      .startSize = draw(main.startSize),
                      .rotation = draw(main.startRotation),
                      .startColor = draw(main.startColor),
                      .gravityModifier = draw(main.gravityModifier),
                      .forceChance = {m_random.Unit(), m_random.Unit(), m_random.Unit()},
                      .sizeChance = m_random.Unit(),
                      .colorChance = m_random.Unit()};
    if (InWorld()) {
        particle.position = Math::Lerp(span.fromPlace, span.toPlace, share) +
                            m_localToWorld.MultiplyVector(particle.position);
        particle.velocity = m_localToWorld.MultiplyVector(particle.velocity);
        particle.startSize *= ParticleScale(m_localToWorld);
    }
    if (m_settings.trails.enabled && m_random.Unit() < m_settings.trails.ratio) {
        particle.trailLifetime = particle.lifetime * draw(m_settings.trails.lifetime);
        particle.trail.Follow(particle.position, 0, 0);
    }

    const float age = AtLeast(0, span.to - birth) + span.rest;
    if (!(age < particle.lifetime))
        return;
    Move(particle, age);
    m_particles.push_back(std::move(particle));
}

void ParticleSimulation::Move(Particle& particle, float seconds) const {
    Vector3 inWorld = kGravity * particle.gravityModifier, inLocal;
    if (const ForceOverLifetimeModule& force = m_settings.forceOverLifetime; force.enabled) {
        const float progress = (particle.age + seconds / 2) / particle.lifetime;
        (force.space == SimulationSpace::World ? inWorld : inLocal) +=
            Vector3(force.x.Evaluate(progress, particle.forceChance.x),
                    force.y.Evaluate(progress, particle.forceChance.y),
                    force.z.Evaluate(progress, particle.forceChance.z));
    }
    const Vector3 acceleration = InWorld() ? inWorld + m_localToWorld.MultiplyVector(inLocal)
                                           : inLocal + m_worldToLocal.MultiplyVector(inWorld);

    // Exact for a steady force, so the flight does not depend on the frame rate.
    particle.position += (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity += acceleration * seconds;
    particle.age += seconds;
    if (particle.trailLifetime > 0)
        particle.trail.Follow(particle.position, seconds / particle.trailLifetime,
                              m_settings.trails.minVertexDistance);
}

float ParticleSimulation::Duration() const {
    return AtLeast(kShortestPeriod, m_settings.main.duration);
}

int ParticleSimulation::Room() const {
    return Math::Clamp(m_settings.main.maxParticles, 0, kMostParticles) -
           static_cast<int>(m_particles.size());
}

} // namespace Engine
