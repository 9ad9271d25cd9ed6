/*
 * Carries a particle system through time: it cuts the seconds it is given into short steps, and
 * each step moves the living particles, takes out the dead and then gives birth to new ones. A
 * birth by rate, burst or direct call goes through Spawn, Draw and Place; one caused by another
 * system's particle skips Spawn. Place moves the newborn by its own age, so births must follow the
 * step's general move. m_time is the place in the cycle, negative during the start delay, while
 * m_clock counts the simulated time since Begin. Births and deaths that sub-emitters want gather
 * in m_emissions, in world space.
 */
#include "engine/particles/ParticleSimulation.h"

#include "base/Numeric.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Short enough for forces that change, and for the bends of trails.
constexpr float kLongestStep = 0.05f;
/// Of a cycle and between the repeats of a burst, so that a step holds only a few of either.
constexpr float kShortestPeriod = 0.01f;

/// Salts of Particle::Chance for what is drawn at birth.
enum Salt : std::uint32_t { kInheritAtBirth = 11, kLifetimeBySpeed, kFlip };

/// Unlike std::max, this gives the floor for NaN.
float AtLeast(float floor, float value) {
    // Comparisons with NaN are false, so turning this round into `value < floor ? floor : value`
    // would let NaN through.
    return value > floor ? value : floor;
}

} // namespace

// The mean length of the matrix's three axes, which rotation and mirroring leave alone: a scale of
// (1, 2, 3) gives 2.
float ParticleScale(const Matrix4x4& localToWorld) {
    const auto axis = [&](int index) { return localToWorld.Column(index).XYZ().Magnitude(); };
    return (axis(0) + axis(1) + axis(2)) / 3;
}

float ParticleScale(const Transform& emitter, ScalingMode mode) {
    if (mode == ScalingMode::Shape)
        return 1;
    if (mode == ScalingMode::Local) {
        const Vector3 scale = emitter.LocalScale();
        return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3;
    }
    return ParticleScale(emitter.LocalToWorld());
}

void ParticleSimulation::Advance(float seconds, const Transform& emitter) {
    ForgetView();
    m_placedForSources = 0;
    if (m_phase == Phase::Unused || m_phase == Phase::Rewound)
        Begin(emitter);
    // Read after Begin, which takes the emitter's pose, and before TakePose moves m_place on, so
    // the steps below spread this call's movement between the two places.
    const Vector3 from = m_place;
    TakePose(emitter);

    // A negative or NaN speed or time becomes 0, which makes no steps and so never divides by
    // their number. Otherwise 0.12 seconds make ceil(2.4) = 3 equal steps of 0.04.
    seconds = std::min(AtLeast(0, seconds * AtLeast(0, m_settings.main.simulationSpeed)), kLongestAdvance);
    const float steps = std::ceil(seconds / kLongestStep);
    for (float step = 0; step < steps && (IsEmitting() || !m_particles.Empty()); ++step) {
        Step(seconds / steps, Math::Lerp(from, m_place, step / steps),
             Math::Lerp(from, m_place, (step + 1) / steps));
    }
}

void ParticleSimulation::Emit(int count, const Transform& emitter) {
    ForgetView();
    if (m_phase == Phase::Unused)
        StopEmitting();
    TakePose(emitter);
    m_motion.Prepare({}, m_clock);
    // The span has no length and no rest, so each particle is born at age 0 at the emitter's
    // place. Room is asked once, before the births begin to use it up.
    for (int left = std::min(count, Room()); left > 0; --left)
        Spawn({CycleTime(), CycleTime(), m_place, m_place, 0}, 1);
}

void ParticleSimulation::EmitFrom(const SubEmission& source, int count, int properties,
                                  const Transform& emitter) {
    ForgetView();
    if (m_phase == Phase::Unused)
        StopEmitting();
    TakePose(emitter);
    m_motion.Prepare({}, m_clock);
    // A ring buffer always has room, so without this share two systems that emit into each other would
    // multiply their births on every round.
    const int last = std::min({count, Room(), MostParticles() - m_placedForSources});
    // Advance sets this count back to 0, so the share holds for all calls between two advances:
    // with a limit of 100 and 80 already placed, a call for 50 gets at most 20. A negative `last`
    // must not give any share back.
    m_placedForSources += std::max(0, last);
    for (int index = 0; index < last; ++index) {
        Particle particle = Draw(CycleTime(), {CycleTime(), Duration(), index, last});
        // The source's colour, size and lifetime are factors on the particle's own drawn values,
        // while its rotation is added.
        if (properties & InheritColor)
            particle.startColor = particle.startColor * source.color;
        if (properties & InheritSize)
            particle.startSize *= source.size;
        if (properties & InheritRotation)
            particle.rotation += source.rotation;
        if (properties & InheritLifetime)
            particle.lifetime *= source.lifetime;
        Place(std::move(particle), source.position, 0, true);
    }
}

// A rewound system counts because its next Advance begins it. So does one in its start delay,
// where m_time is negative; otherwise Advance would stop stepping an empty system before the delay
// had run out.
bool ParticleSimulation::IsEmitting() const {
    return m_phase == Phase::Rewound ||
           (m_phase == Phase::Running && (m_settings.main.loop || m_time < Duration()));
}

float ParticleSimulation::CycleTime() const {
    if (m_startAt)
        return static_cast<float>(*m_startAt);
    return m_phase == Phase::Rewound ? 0 : AtLeast(0, m_time);
}

// Begin sets m_time to 0, so a time asked for before then waits in m_startAt. On a running system
// it takes effect at once and ends a start delay still under way. A time that is not finite counts
// as 0.
void ParticleSimulation::Seek(float seconds) {
    const double at = std::clamp<double>(std::isfinite(seconds) ? seconds : 0, 0, Duration());
    if (m_phase == Phase::Running || m_phase == Phase::Stopped)
        m_time = at;
    else
        m_startAt = at;
}

void ParticleSimulation::Begin(const Transform& emitter) {
    const MainModule& main = m_settings.main;
    m_random = Random(m_settings.useAutoRandomSeed ? Random::Shared().Next() : m_settings.randomSeed);
    // Set before the prewarm below, whose nested Advance would otherwise call Begin again without
    // end.
    m_phase = Phase::Running;
    m_owed = 0;
    m_time = 0;
    m_clock = 0;
    TakePose(emitter);
    if (main.prewarm && main.loop)
        Advance(Duration(), emitter);
    else
        m_time = -AtLeast(0, main.startDelay.Evaluate(0, m_random.Unit()));
    // Replaces the start delay or the time that the prewarm reached, and is emptied so that it
    // serves one start only.
    if (const auto at = std::exchange(m_startAt, std::nullopt))
        m_time = *at;
}

void ParticleSimulation::TakePose(const Transform& emitter) {
    const Matrix4x4& localToWorld = emitter.LocalToWorld();
    // Worked out before the early return, since the scaling mode or the local scale can change
    // while the world matrix stays the same. The return saves inverting an unchanged matrix.
    m_scale = ParticleScale(emitter, m_settings.main.scalingMode);
    if (localToWorld == m_motion.LocalToWorld())
        return;
    m_motion.SetPose(localToWorld);
    m_place = emitter.Position();
}

void ParticleSimulation::Step(float seconds, Vector3 fromPlace, Vector3 toPlace) {
    m_emitterVelocity = (toPlace - fromPlace) / seconds;
    m_motion.Prepare(m_emitterVelocity, m_clock);
    m_motion.Move(m_particles, 0, m_particles.Size(), seconds, m_random, m_emissions);
    m_clock += seconds;
    RemoveDead();
    EmitInStep(seconds, fromPlace, toPlace);
}

// A full ring buffer keeps its particles: they hold at their end, or loop within the range, until replaced.
void ParticleSimulation::RemoveDead() {
    const MainModule& main = m_settings.main;
    ParticleArrays& particles = m_particles;
    const std::size_t count = particles.Size();
    if (main.ringBufferMode != RingBufferMode::Disabled) {
        const float from = Math::Clamp01(main.ringBufferLoopRange.x),
                    to = Math::Clamp01(main.ringBufferLoopRange.y);
        for (std::size_t index = 0; index < count; ++index) {
            float &age = particles.age[index], lifetime = particles.lifetime[index];
            // Killed particles are left as they are, so that even a ring buffer removes them
            // below.
            if (particles.killed[index] || age < lifetime)
                continue;
            if (main.ringBufferMode == RingBufferMode::LoopUntilReplaced && to > from) {
                const float start = from * lifetime, length = (to - from) * lifetime;
                // With a range of 0.25 to 0.75 and a lifetime of 4, start is 1 and length 2, so an
                // age of 4.5 becomes 1 + fmod(3.5, 2) = 2.5.
                age = start + std::fmod(age - start, length);
            } else {
                // The largest float under the lifetime, so the particle stands at its end without
                // having reached it.
                age = std::nextafter(lifetime, 0.0f);
            }
        }
    }
    std::size_t firstDead = 0;
    while (firstDead < count && particles.IsAlive(firstDead))
        ++firstDead;
    // A step without deaths ends here, before m_keep is filled.
    if (firstDead == count)
        return;
    m_keep.assign(count, 1);
    for (std::size_t index = firstDead; index < count; ++index)
        m_keep[index] = particles.IsAlive(index);
    // Reported before Keep, which closes the gaps and so changes what the indices refer to.
    if (Reports(SubEmitterType::Death)) {
        for (std::size_t index = 0; index < count; ++index) {
            if (!m_keep[index])
                Report(SubEmitterType::Death, index);
        }
    }
    particles.Keep(m_keep);
}

// Cuts the step where the delay or a cycle ends.
void ParticleSimulation::EmitInStep(float seconds, Vector3 fromPlace, Vector3 toPlace) {
    // `rest` is the time left until the step's end: the whole step gives fromPlace, and 0 gives
    // toPlace.
    const auto placeAt = [&](double rest) { return Math::Lerp(toPlace, fromPlace, rest / seconds); };
    // With a duration of 5, a looping system at 4.98 cuts a step of 0.05 into 4.98 to 5, with 0.03
    // left, and then 0 to 0.03. Without looping, IsEmitting ends the loop once m_time reaches the
    // duration.
    for (double rest = seconds; rest > 0 && IsEmitting();) {
        if (m_time >= Duration())
            m_time = 0;
        const double from = m_time, boundary = from < 0 ? 0 : Duration();
        const double length = std::min(rest, boundary - from);
        // Takes the boundary itself rather than a sum, whose rounding could stop just short of it
        // and leave a sliver of the old cycle.
        m_time = length < rest ? boundary : from + length;
        const Span span{from, m_time, placeAt(rest), placeAt(rest - length),
                        static_cast<float>(rest - length)};
        rest -= length;

        // m_time has already moved on, so the delay and the cycle run even where nothing is
        // emitted.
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

    // m_owed carries the fraction of a particle between spans. If it is 0 and 2.5 are earned, two
    // are born at shares 0.4 and 0.8 and 0.5 is owed; another 2.5 then give three, at 0.2, 0.6 and
    // 1. When nothing is earned, the fraction alone makes none due, so the division by `earned` is
    // not reached.
    const int due = FloorToInt(m_owed + earned);
    for (int number = 1, last = std::min(due, Room()); number <= last; ++number)
        Spawn(span, (number - m_owed) / earned);
    // Takes off all that were due, even those without room, so a full system does not save up
    // births for later.
    m_owed += earned - due;
}

void ParticleSimulation::EmitBurst(const Burst& burst, const Span& span) {
    const double interval = AtLeast(kShortestPeriod, burst.repeatInterval);
    const double start = AtLeast(0, burst.time);
    const int cycles = burst.cycleCount > 0 ? burst.cycleCount : std::numeric_limits<int>::max();
    // Starts at the last repeat at or before the span instead of counting from the first. With a
    // start of 1, an interval of 0.5 and a span from 2.2, that is cycle 2 at moment 2, which is
    // passed over, and then cycle 3 at 2.5.
    for (int cycle = std::max(0, FloorToInt((span.from - start) / interval)); cycle < cycles; ++cycle) {
        const double moment = start + cycle * interval;
        // The span includes its beginning but not its end, so a repeat on the border of two spans
        // fires in the later one only.
        if (!(moment < span.to))
            return;
        if (moment < span.from || m_random.Unit() >= burst.probability)
            continue;
        const int count =
            std::min(RoundToInt(burst.count.Evaluate(moment / Duration(), m_random.Unit())), Room());
        for (int index = 0; index < count; ++index)
            Spawn(span, (moment - span.from) / (span.to - span.from), index, count);
    }
}

void ParticleSimulation::Spawn(const Span& span, float share, int index, int count) {
    const double birth = Math::Lerp(span.from, span.to, share);
    Particle particle = Draw(birth, {static_cast<float>(birth), Duration(), index, count});
    // What remains of the span after the birth, and of the step after the span. Halfway through
    // 4.98 to 5 with 0.03 left, the age is 0.01 + 0.03 = 0.04.
    const float age = AtLeast(0, span.to - birth) + span.rest;
    Place(std::move(particle), Math::Lerp(span.fromPlace, span.toPlace, share), age, false);
}

Particle ParticleSimulation::Draw(double birth, const ShapeMoment& moment) {
    const MainModule& main = m_settings.main;
    const auto draw = [&](const auto& setting) {
        return setting.Evaluate(birth / Duration(), m_random.Unit());
    };

    const Ray start = SampleShape(m_settings.shape, m_random, moment);
    // Braced initialisers run in the order written, so moving a field that draws from m_random
    // changes what a fixed seed produces.
    Particle particle{.position = start.origin,
                      .velocity = start.direction * draw(main.startSpeed),
                      .lifetime = draw(main.startLifetime),
                      .startSize = draw(main.startSize),
                      .rotation = draw(main.startRotation),
                      .startColor = draw(main.startColor),
                      .gravityModifier = draw(main.gravityModifier),
                      .forceChance = {m_random.Unit(), m_random.Unit(), m_random.Unit()},
                      .sizeChance = m_random.Unit(),
                      .colorChance = m_random.Unit(),
                      .seed = m_random.Next()};
    if (main.startSize3D) {
        // The axes hold the drawn sizes, and startSize is left to carry the factors that EmitFrom
        // and Place multiply in.
        particle.startSize = 1;
        particle.startSizeAxes = {draw(main.startSizeX), draw(main.startSizeY), draw(main.startSizeZ)};
    }
    if (main.startRotation3D)
        particle.rotation = draw(main.startRotationZ);
    // With x before y the angle is measured from the y axis: a direction along y adds 0 degrees,
    // one along x adds 90.
    if (m_settings.shape.enabled && m_settings.shape.alignToDirection)
        particle.rotation += std::atan2(start.direction.x, start.direction.y) * Math::kRadToDeg;
    if (main.flipRotation > 0 && particle.Chance(kFlip) < main.flipRotation) {
        particle.spin = -1;
        particle.rotation = -particle.rotation;
    }
    if (const auto& module = m_settings.lifetimeByEmitterSpeed; module.enabled) {
        const float share = SpeedShare(m_emitterVelocity.Magnitude(), module.range);
        particle.lifetime *= module.curve.Evaluate(share, particle.Chance(kLifetimeBySpeed));
    }
    return particle;
}

void ParticleSimulation::Place(Particle particle, Vector3 worldOrigin, float age, bool elsewhere) {
    // With a limit of 0 the check for a full system below would hold even when empty, and would
    // remove a first particle that is not there.
    if (MostParticles() == 0)
        return;
    // Draw works in the system's local space. A world system converts the particle here, once; a
    // local one needs only the offset to a birth that happened elsewhere, and Spawn's place does
    // not matter to it.
    if (InWorld()) {
        particle.position = worldOrigin + m_motion.LocalToWorld().MultiplyVector(particle.position);
        particle.velocity = m_motion.LocalToWorld().MultiplyVector(particle.velocity);
        particle.startSize *= m_scale;
    } else if (elsewhere) {
        particle.position += m_motion.WorldToLocal().MultiplyPoint(worldOrigin);
    }
    if (const auto& inherit = m_settings.inheritVelocity;
        inherit.enabled && inherit.mode == InheritVelocityMode::Initial) {
        particle.velocity += m_motion.ToSimulation(m_emitterVelocity, SimulationSpace::World) *
                             inherit.curve.Evaluate(0, particle.Chance(kInheritAtBirth));
    }
    if (m_settings.trails.enabled && m_random.Unit() < m_settings.trails.ratio) {
        particle.trailLifetime = particle.lifetime * m_settings.trails.lifetime.Evaluate(
                                                         CycleTime() / Duration(), m_random.Unit());
        particle.trail.Follow(particle.position, 0, 0);
    }
    // A particle that would already have outlived its lifetime is dropped before it can push out
    // another or report a birth. The negated test also drops a NaN lifetime.
    if (!(age < particle.lifetime))
        return;
    if (m_particles.Size() >= static_cast<std::size_t>(MostParticles()))
        m_particles.RemoveFirst();
    if (Reports(SubEmitterType::Birth))
        Report(SubEmitterType::Birth, particle);
    m_particles.Add(std::move(particle));
    // Moves only the newcomer, by the part of the step that it has lived through. Its birth was
    // reported first, so the report holds the place of birth.
    m_motion.Move(m_particles, m_particles.Size() - 1, m_particles.Size(), age, m_random, m_emissions);
}

bool ParticleSimulation::Reports(SubEmitterType type) const {
    const SubEmittersModule& module = m_settings.subEmitters;
    return module.enabled &&
           std::ranges::any_of(module.emitters, [&](const auto& emitter) { return emitter.type == type; });
}

void ParticleSimulation::Report(SubEmitterType type, const Particle& particle) {
    // In world space, because the system that receives it through EmitFrom has a pose of its own.
    m_emissions.push_back({type, m_motion.PointToWorld(particle.position),
                           m_motion.VectorToWorld(particle.velocity), particle.startColor,
                           m_motion.SizeOf(particle), particle.rotation, particle.lifetime});
}

void ParticleSimulation::Report(SubEmitterType type, std::size_t index) {
    const ParticleArrays& particles = m_particles;
    m_emissions.push_back({type, m_motion.PointToWorld(particles.position[index]),
                           m_motion.VectorToWorld(particles.velocity[index]), particles.startColor[index],
                           m_motion.SizeOf(particles, index), particles.rotation[index],
                           particles.lifetime[index]});
}

const std::vector<Particle>& ParticleSimulation::Particles() const {
    // Rebuilt only when asked for after a change, so code that alters m_particles must call
    // ForgetView first, as Advance and both ways of emitting do.
    if (!m_viewFresh) {
        m_view.resize(m_particles.Size());
        for (std::size_t index = 0; index < m_view.size(); ++index)
            m_particles.Read(index, m_view[index]);
        m_viewFresh = true;
    }
    return m_view;
}

// The floor keeps divisions by the duration finite, and keeps EmitInStep from cutting a step into
// cycles of no length.
float ParticleSimulation::Duration() const {
    return AtLeast(kShortestPeriod, m_settings.main.duration);
}

int ParticleSimulation::MostParticles() const {
    return Math::Clamp(m_settings.main.maxParticles, 0, kMostParticles);
}

// A ring buffer offers its whole limit even when full, since Place removes the first particle for
// each newcomer. Otherwise this can be negative after the limit is lowered below the number alive,
// which callers must take as no room.
int ParticleSimulation::Room() const {
    if (m_settings.main.ringBufferMode != RingBufferMode::Disabled)
        return MostParticles();
    return MostParticles() - static_cast<int>(m_particles.Size());
}

} // namespace Engine
