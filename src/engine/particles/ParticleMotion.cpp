/*
 * Advances a range of particles by one step, in passes over the particle columns. Prepare must run
 * first: it caches the emitter's state, turns the collision planes into simulation space and
 * settles in m_plan what the modules need. Move then gathers a displacement from forces, flow,
 * noise and inherited velocity, applies it once, and goes on to limits, rotation, collisions, age
 * and trails. The passes hand figures on through scratch arrays indexed like the particles, where
 * a NaN size or speed means that it must be worked out again. Most modules have a quick loop for
 * constant settings and a loop by particle for curves, and both have to give the same motion.
 */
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

// A value that is not a number gives 0 too, since the comparison is then false.
float Positive(float value) {
    return value > 0 ? value : 0;
}

/// One number for every particle at every age, which a pass reads once.
bool Steady(const MinMaxCurve& curve) {
    // Two constants are not steady, since the result then depends on the particle's chance. A
    // steady curve's value is read straight from constantMax by the quick passes.
    return curve.mode == MinMaxCurve::Mode::Constant;
}

} // namespace

/// Turns `a` towards `b` by the angle, in the plane of the two axes.
void ParticleMotion::Angle::Turn(float& a, float& b, float angle) {
    // An angle of 0 returns before the cache is touched, so axes that stand still neither cost a
    // sine nor push out the angle remembered from the last turn.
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
    // The order matters. With 90 degrees on all three axes, (1, 0, 0) becomes (0, 1, 0) about z,
    // then (0, 0, 1) about x, then (1, 0, 0) again about y. AnimateSteadily repeats this order and
    // must change along with it.
    m_turns[2].Turn(offset.x, offset.y, radians.z);
    m_turns[0].Turn(offset.y, offset.z, radians.x);
    m_turns[1].Turn(offset.z, offset.x, radians.y);
    return offset;
}

float SpeedShare(float speed, Vector2 range) {
    // A range whose ends are equal acts as a threshold, which also avoids dividing by its width of
    // 0: for the range 2 to 2, a speed of 1.9 gives 0 and a speed of 2 gives 1. For the range 1 to
    // 5, a speed of 3 gives 0.5.
    return range.y == range.x ? (speed >= range.y ? 1.0f : 0.0f) : Math::InverseLerp(range.x, range.y, speed);
}

void ParticleMotion::Prepare(Vector3 emitterVelocity, double noiseTime) {
    // The velocity and the centre are stored before MakePlan runs, because the plan converts the
    // one and adds the other to the orbit's offset. Called later, they would reach the plan one
    // step late.
    m_emitterVelocity = emitterVelocity;
    // The emitter's own place in simulation space: the translation column of its matrix when
    // simulating in the world, and the origin when simulating in its local space.
    m_centre = InWorld() ? m_localToWorld.Column(3).XYZ() : Vector3();
    m_noiseTime = static_cast<float>(noiseTime);
    MakePlan();

    // Cleared before the early return, so that switching the module off also empties the list;
    // Move takes an empty list to mean that nothing collides.
    m_planes.clear();
    const CollisionModule& collision = m_settings.collision;
    if (!collision.enabled || collision.type != CollisionType::Planes)
        return;
    for (const Handle<Transform>& plane : collision.planes) {
        // An empty slot in the list adds no plane, and the others still count.
        if (!plane)
            continue;
        const Vector3 point = plane->Position(), normal = plane->Up();
        // In local space a normal needs the inverse transpose to stay at right angles to its plane
        // under uneven scale. If the emitter is scaled by 2 along y, the normal (1, 1, 0) becomes
        // (1, 2, 0), and the direction (1, -1, 0) within the plane becomes (1, -0.5, 0): their
        // product is still 0. It is normalized because Collide reads distances off it.
        if (InWorld())
            m_planes.push_back({point, normal});
        else
            m_planes.push_back({m_worldToLocal.MultiplyPoint(point),
                                m_worldToLocal.Inverse().Transposed().MultiplyVector(normal).Normalized()});
    }
}

void ParticleMotion::MakePlan() {
    // Anything but a single constant counts, a plain curve included. Where this is false for a
    // module, its pass uses a chance of 0 and saves a hash for each particle.
    const auto varies = [](std::initializer_list<const MinMaxCurve*> curves) {
        return std::ranges::any_of(
            curves, [](const MinMaxCurve* curve) { return curve->mode != MinMaxCurve::Mode::Constant; });
    };
    // Built from fresh defaults at each Prepare, so a module that has since been switched off
    // leaves nothing of its last plan behind.
    Plan plan;
    if (const VelocityOverLifetimeModule& module = m_settings.velocityOverLifetime; module.enabled) {
        plan.velocity = true;
        plan.velocityChance =
            varies({&module.x, &module.y, &module.z, &module.radial, &module.speedModifier});
        plan.orbitChance = varies({&module.orbitalX, &module.orbitalY, &module.orbitalZ,
                                   &module.orbitalOffsetX, &module.orbitalOffsetY, &module.orbitalOffsetZ});
        // Without a radial speed the direction from the centre is not needed, which saves its
        // square root. A constant of 0 therefore counts as none, while a curve counts even if it
        // happens to pass through 0.
        plan.radial = varies({&module.radial}) || module.radial.constantMax != 0;
        // `linear` and `centre` are filled only if their curves are constants. Animate takes an
        // empty one as the sign to evaluate and convert the curves for each particle, and its
        // quick route needs both to be present.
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
        // Only the strengths in use decide, the three axes or the single one. Being constants,
        // they come out the same at any progress and chance, so the zeros passed here stand for
        // every particle.
        if (noise.separateAxes ? !varies({&noise.strengthX, &noise.strengthY, &noise.strengthZ})
                               : !varies({&noise.strength}))
            plan.noiseStrength = NoiseStrength(0, 0);
    }
    // The other modes of inheriting add nothing during the flight. In this mode the emitter's
    // present velocity, given in world space, is converted once here and scaled by the curve in
    // Inherit.
    if (const InheritVelocityModule& inherit = m_settings.inheritVelocity;
        inherit.enabled && inherit.mode == InheritVelocityMode::Current) {
        plan.inherit = true;
        plan.inheritChance = varies({&inherit.curve});
        plan.inheritVelocity = ToSimulation(m_emitterVelocity, SimulationSpace::World);
    }
    if (const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
        module.enabled) {
        plan.limit = true;
        // Only the limits that the chosen mode reads are looked at. The drag has its own flag
        // because it draws its chance with its own salt, so a particle's limit and its drag vary
        // independently.
        plan.limitChance = module.separateAxes ? varies({&module.limitX, &module.limitY, &module.limitZ})
                                               : varies({&module.limit});
        plan.dragChance = varies({&module.drag});
    }
    const RotationOverLifetimeModule& rotation = m_settings.rotationOverLifetime;
    const RotationBySpeedModule& bySpeed = m_settings.rotationBySpeed;
    plan.turn = rotation.enabled || bySpeed.enabled;
    // Both rotation modules share one flag and one chance, so a particle with a high turn over
    // lifetime also gets a high turn by speed.
    plan.rotationChance =
        (rotation.enabled && varies({&rotation.z})) || (bySpeed.enabled && varies({&bySpeed.z}));
    m_plan = plan;
}

Vector3 ParticleMotion::ToSimulation(Vector3 vector, SimulationSpace from) const {
    // Every space but Local counts as the world here. The vector is a direction, so the matrices
    // turn and scale it without moving it, and it comes back untouched when both spaces are the
    // same.
    const bool fromWorld = from != SimulationSpace::Local;
    if (fromWorld == InWorld())
        return vector;
    return fromWorld ? m_worldToLocal.MultiplyVector(vector) : m_localToWorld.MultiplyVector(vector);
}

Vector3 ParticleMotion::PointToWorld(Vector3 point) const {
    // A point takes the matrix's translation along, unlike the direction in VectorToWorld.
    // Collision events use both, since they are reported in world space whatever the simulation
    // runs in.
    return InWorld() ? point : m_localToWorld.MultiplyPoint(point);
}

Vector3 ParticleMotion::VectorToWorld(Vector3 vector) const {
    return InWorld() ? vector : m_localToWorld.MultiplyVector(vector);
}

// A by-speed curve that is one constant needs no speed, which would cost a square root.
template <class Speed>
float ParticleMotion::SizeFrom(float startSize, float progress, float chance, float noiseSize,
                               Speed speed) const {
    // The factors multiply in turn: a start size of 2, 0.5 from the lifetime, 1 from the speed and
    // a noise share of 0.25 give 2 * 0.5 * 1 * 1.25 = 1.25. A noise share below -1 gives 0 rather
    // than a negative size.
    float size = startSize;
    if (const auto& module = m_settings.sizeOverLifetime; module.enabled)
        size *= (module.separateAxes ? module.x : module.size).Evaluate(progress, chance);
    if (const auto& module = m_settings.sizeBySpeed; module.enabled) {
        const MinMaxCurve& curve = module.separateAxes ? module.x : module.size;
        // `speed` is a function so that it is called only here, and only when the curve changes
        // with it. A constant comes out the same at a share of 0.
        const float share = Steady(curve) ? 0 : SpeedShare(speed(), module.range);
        size *= curve.Evaluate(share, chance);
    }
    return size * Positive(1 + noiseSize);
}

float ParticleMotion::SizeOf(const Particle& particle) const {
    // Only the width of the three start sizes counts, and likewise only the x curves of modules
    // with separate axes. The overload for ParticleArrays and SizesOf do the same, so that drag
    // and collisions see one size.
    return SizeFrom(particle.startSize * particle.startSizeAxes.x, particle.Progress(), particle.sizeChance,
                    particle.noiseSize, [&] { return SpeedOf(particle); });
}

float ParticleMotion::SizeOf(const ParticleArrays& particles, std::size_t index) const {
    // The speed here takes in the animated velocity, so a particle carried along by the velocity
    // module alone still changes size by speed.
    return SizeFrom(particles.startSize[index] * particles.startSizeAxes.x[index], particles.Progress(index),
                    particles.sizeChance[index], particles.noiseSize[index],
                    [&] { return particles.TotalVelocity(index).Magnitude(); });
}

namespace {

/// Calls the function with each flag as a compile-time constant, so that a pass's loop has no branch on them.
template <class Function>
void WithFlags(Function&& function, bool a, bool b, bool c) {
    // Each flag is turned into a type in its own step, so the function is compiled for all eight
    // combinations and one of them is picked at run time. The flags arrive as std::true_type or
    // std::false_type, which `if constexpr` can test inside a generic lambda.
    const auto with = [&](auto first, auto second) {
        c ? function(first, second, std::true_type()) : function(first, second, std::false_type());
    };
    const auto withFirst = [&](auto first) {
        b ? with(first, std::true_type()) : with(first, std::false_type());
    };
    a ? withFirst(std::true_type()) : withFirst(std::false_type());
}

/// A curve of two keys whose one segment is a plain cubic: the sum of Curve::Evaluate for a time from the
/// first key up to the second, in its order, without a call.
struct PlainSegment {
    static std::optional<PlainSegment> Of(const Curve& curve) {
        const auto& keys = curve.Keys();
        // Weighted keys do not follow the plain cubic, and an infinite tangent, which marks a
        // step, would turn its sums into infinities or NaN. Such curves, and those with more or
        // fewer than two keys, give no segment and are left to Curve::Evaluate.
        if (keys.size() != 2 || keys[0].weightedMode != WeightedMode::None ||
            keys[1].weightedMode != WeightedMode::None || std::isinf(keys[0].outTangent) ||
            std::isinf(keys[1].inTangent))
            return std::nullopt;
        return PlainSegment{keys[0].time,     keys[1].time,  keys[1].time - keys[0].time,
                            keys[0].value,    keys[1].value, keys[0].outTangent,
                            keys[1].inTangent};
    }

    float from, to, span, fromValue, toValue, outTangent, inTangent;
};

} // namespace

// The sizes of the particles from `from` up to `to`, as SizeOf gives them. A size over lifetime of one curve
// of two keys, or of constants, and a size by speed of one constant are worked in a pass without calls; a
// particle whose age lies outside the curve's keys, and every particle of other curves, is sized one at a
// time.
void ParticleMotion::SizesOf(const ParticleArrays& particles, std::size_t from, std::size_t to,
                             float* sizes) const {
    const auto& overLifetime = m_settings.sizeOverLifetime;
    const auto& bySpeed = m_settings.sizeBySpeed;
    const MinMaxCurve& lifeCurve = overLifetime.separateAxes ? overLifetime.x : overLifetime.size;
    const MinMaxCurve& speedCurve = bySpeed.separateAxes ? bySpeed.x : bySpeed.size;
    // Only a single curve can have a segment. With two curves or two constants the result depends
    // on the particle's chance, which the quick pass does not read.
    const std::optional<PlainSegment> segment =
        lifeCurve.mode == MinMaxCurve::Mode::Curve ? PlainSegment::Of(lifeCurve.curveMax) : std::nullopt;
    // A module that is switched off never forces the slow route, whatever its curve holds. A
    // lifetime size of two constants does take it, as does any size by speed that is not one
    // constant.
    if ((overLifetime.enabled && !segment && lifeCurve.mode != MinMaxCurve::Mode::Constant) ||
        (bySpeed.enabled && !Steady(speedCurve))) {
        for (std::size_t index = from; index < to; ++index)
            sizes[index] = SizeOf(particles, index);
        return;
    }
    const float* __restrict const startSize = particles.startSize.data();
    const float* __restrict const width = particles.startSizeAxes.x.data();
    const float* __restrict const age = particles.age.data();
    const float* __restrict const lifetime = particles.lifetime.data();
    const float* __restrict const noiseSize = particles.noiseSize.data();
    const bool byLife = overLifetime.enabled, curved = byLife && segment.has_value();
    const PlainSegment plain = segment.value_or(PlainSegment{});
    const float multiplier = lifeCurve.curveMultiplier, lifeConstant = lifeCurve.constantMax;
    const float speedFactor = speedCurve.constantMax;
    const bool bySpeedOn = bySpeed.enabled;
    // Where the age lies outside the curve's keys, for the particles sized one at a time.
    float* __restrict const outside = m_meets.data();
    // The parameters hide the bools of the same names, so the tests inside are settled at compile
    // time. The marks are written to m_meets at the particles' own indices, so that scratch array
    // must already reach `to`, which Move sees to; Collide fills it anew before using it for its
    // own marks.
    const auto pass = [=](auto curved, auto byLife, auto bySpeedOn) {
#pragma omp simd
        for (std::size_t index = from; index < to; ++index) {
            float size = startSize[index] * width[index];
            const float time = age[index] / lifetime[index];
            if constexpr (curved) {
                // The cubic through both keys with their tangents. From 0 at time 0 to 1 at time 1
                // with flat tangents, a time of 0.25 gives 0.0625 * 2.5 = 0.15625; with a
                // multiplier of 2 the size is scaled by 0.3125.
                const float t = (time - plain.from) / plain.span;
                const float rest = 1 - t;
                const float value =
                    rest * rest * ((1 + 2 * t) * plain.fromValue + t * plain.span * plain.outTangent) +
                    t * t * ((3 - 2 * t) * plain.toValue - rest * plain.span * plain.inTangent);
                size = size * (value * multiplier);
                // The second key's own time counts as outside, and so does a NaN from an age and
                // lifetime of 0. Two keys at one time have a span of 0, but then no time is both
                // at or after the first and before the second, so the bad quotient is never kept.
                outside[index] = time >= plain.from ? (time < plain.to ? 1.0f : -1.0f) : -1.0f;
            } else if constexpr (byLife) {
                size = size * lifeConstant;
            }
            if constexpr (bySpeedOn)
                size = size * speedFactor;
            sizes[index] = size * Positive(1 + noiseSize[index]);
        }
    };
    WithFlags(pass, curved, byLife, bySpeedOn);
    // Only the curved pass writes the marks. After the others, m_meets still holds what an earlier
    // use left there and must not be read.
    if (!curved)
        return;
    // The value that the pass stored for these particles is overwritten, which is why it did no
    // harm to work it out beyond the ends of the cubic.
    for (std::size_t index = from; index < to; ++index) {
        if (outside[index] < 0)
            sizes[index] = SizeOf(particles, index);
    }
}

namespace {

/// A number of a module that is one constant or lies between two: for a particle's chance it is
/// `low + span * Math::Clamp01(chance)`, the sum that MinMaxCurve::Evaluate gives, which a pass works out
/// without a call so that it vectorises.
struct Constants {
    // A single constant becomes a span of 0, so the same sum serves both modes: the constants 2
    // and 5 give 2 + 3 * 0.25 = 2.75 for a chance of 0.25, and the constant 5 gives 5 for any
    // chance.
    explicit Constants(const MinMaxCurve& curve)
        : low(curve.mode == MinMaxCurve::Mode::TwoConstants ? curve.constantMin : curve.constantMax),
          span(curve.mode == MinMaxCurve::Mode::TwoConstants ? curve.constantMax - curve.constantMin : 0) {}

    float low, span;
};

bool WithoutCurve(const MinMaxCurve& curve) {
    return curve.mode == MinMaxCurve::Mode::Constant || curve.mode == MinMaxCurve::Mode::TwoConstants;
}

/// One axis's turn of a step, the same for every particle.
struct Turning {
    // The angle is for the whole step, in radians, already multiplied by the seconds.
    explicit Turning(float angle) : cos(std::cos(angle)), sin(std::sin(angle)) {}

    /// Turns `a` towards `b`, as ParticleMotion::Angle does.
    static void Turn(float& a, float& b, float cos, float sin) {
        // The old `a` is needed for the new `b`, so the turned one waits in a local until both are
        // worked out.
        const float turnedA = a * cos - b * sin;
        b = a * sin + b * cos;
        a = turnedA;
    }

    float cos, sin;
};

void Grow(AxisArrays<std::vector<float>>& axes, std::size_t size) {
    // The x array answers for all three, as they are only resized together here. They never
    // shrink, so a step with fewer particles keeps the memory, and entries from `to` on are
    // leftovers.
    if (axes.x.size() < size)
        axes.x.resize(size), axes.y.resize(size), axes.z.resize(size);
}

} // namespace

// Each pass reads a step's figures for a particle from the scratch arrays, which the earlier passes wrote:
// its progress at the middle of the step, its displacement so far and, after the limit, its size where that
// was worked out. A pass over numbers that are the same for every particle runs without calls, so that the
// compiler vectorises it.
void ParticleMotion::Move(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds,
                          Random& random, std::vector<SubEmission>& events) const {
    if (from >= to)
        return;
    // Scratch entries are indexed like the particles and not from 0 for each call, so the arrays
    // must reach `to` even for a short range near the end. The length of m_progress stands for all
    // five, which are resized together.
    if (m_progress.size() < to) {
        m_progress.resize(to);
        m_size.resize(to);
        m_speed.resize(to);
        m_share.resize(to);
        m_meets.resize(to);
    }
    Grow(m_displacement, to);
    // Has to come first: it writes m_progress, sets m_displacement afresh where later passes only
    // add to it, and clears the animated velocity, which would otherwise keep last step's value
    // once the velocity module is off.
    Accelerate(particles, from, to, seconds, random);
    if (m_plan.velocity)
        Animate(particles, from, to, seconds);
    if (m_plan.noise)
        Turbulence(particles, from, to, seconds);
    if (m_plan.inherit)
        Inherit(particles, from, to, seconds);
    // Places change only here, after every pass that adds to the displacement, so the flow and the
    // noise see each particle where the step began. The limit and the collisions that follow work
    // from the new places.
    for (auto [place, shift] : {std::pair{&particles.position.x, &m_displacement.x},
                                {&particles.position.y, &m_displacement.y},
                                {&particles.position.z, &m_displacement.z}}) {
        float* __restrict const into = place->data();
        const float* __restrict const by = shift->data();
        for (std::size_t index = from; index < to; ++index)
            into[index] += by[index];
    }

    // Limit leaves each entry of m_size either valid or NaN. Without it the entries are cleared to
    // NaN here if Collide is to read them, or it would take sizes left over from an earlier step.
    if (m_plan.limit)
        Limit(particles, from, to, seconds);
    else if (!m_planes.empty())
        std::fill(m_size.begin() + from, m_size.begin() + to, std::nanf(""));
    // Comes after the limit, so that a turn by speed follows the braked velocity, and before the
    // collisions, so that their events carry the new rotation.
    if (m_plan.turn)
        Turn(particles, from, to, seconds);
    if (!m_planes.empty())
        Collide(particles, from, to, events);
    float* __restrict const age = particles.age.data();
    // The age moves on only now, because the sizes worked out in the limit and in the collisions
    // use the age at the start of the step. What a bounce has already added to it is kept.
    for (std::size_t index = from; index < to; ++index)
        age[index] += seconds;
    const float* const trailLifetime = particles.trailLifetime.data();
    const float minDistance = m_settings.trails.minVertexDistance;
    for (std::size_t index = from; index < to; ++index) {
        // The step is handed over as a share of the trail's lifetime: 0.02 seconds of a trail
        // lasting 0.5 make 0.04. A lifetime of 0 means no trail, and skipping it also avoids
        // dividing by it.
        if (trailLifetime[index] > 0)
            particles.trail[index].Follow(particles.position[index], seconds / trailLifetime[index],
                                          minDistance);
    }
}

Vector3 ParticleMotion::Field(const ParticleArrays& particles, std::size_t index, float progress) const {
    const NoiseModule& noise = m_settings.noise;
    const float chance = m_plan.noiseChance ? particles.Chance(index, kNoise) : 0;
    // The scroll moves the reading point equally along all three axes: at a noise time of 3 and a
    // speed of 0.5, 1.5 is added to each. The quick route in Turbulence passes the same sum to
    // NoiseFields as its offset.
    const float scroll = m_noiseTime * noise.scrollSpeed.Evaluate(progress, chance);
    return NoiseField(particles.position[index] * noise.frequency + Vector3::One() * scroll,
                      noise.octaveCount, noise.octaveMultiplier, noise.octaveScale);
}

// Exact for a steady force, so the flight does not depend on the frame rate. A force without curves is
// worked out in the pass itself, in single floats and with the spaces and the force's kind fixed for the
// loop, so that it vectorises; its sums are those of the vector types, in their order.
void ParticleMotion::Accelerate(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds,
                                Random& random) const {
    const ForceOverLifetimeModule& force = m_settings.forceOverLifetime;
    // Half a step of acceleration goes into the displacement and a whole one into the velocity.
    // Falling from rest at 9.81, two steps of 0.1 seconds cover 0.04905 and 0.14715, together
    // 0.1962, just as one step of 0.2 does.
    const float half = seconds / 2;
    const float* __restrict const gravity = particles.gravityModifier.data();
    const float* __restrict const age = particles.age.data();
    const float* __restrict const lifetime = particles.lifetime.data();
    float* __restrict const progress = m_progress.data();
    for (std::size_t index = from; index < to; ++index)
        progress[index] = (age[index] + half) / lifetime[index];

    // A randomized force needs fresh draws from the generator for each particle, which the quick
    // loop cannot make. A force that is switched off counts as steady, so gravity alone always
    // takes the quick route.
    const bool steady = !force.enabled || (!force.randomized && WithoutCurve(force.x) &&
                                           WithoutCurve(force.y) && WithoutCurve(force.z));
    if (!steady) {
        const bool inWorld = InWorld(), local = force.space == SimulationSpace::Local;
        for (std::size_t index = from; index < to; ++index) {
            // A randomized force jitters, with three new draws in each step. Otherwise the chance
            // drawn at the particle's birth picks the same place between the two bounds for its
            // whole life.
            const Vector3 chance = force.randomized ? Vector3(random.Unit(), random.Unit(), random.Unit())
                                                    : particles.forceChance[index];
            // Gravity belongs to the world and the force to its own space, so the two are kept
            // apart until one of them is turned into simulation space below. Adding them first
            // would tilt gravity along with a tilted emitter.
            Vector3 worldPart = kGravity * gravity[index], localPart;
            (local ? localPart : worldPart) += Vector3(force.x.Evaluate(progress[index], chance.x),
                                                       force.y.Evaluate(progress[index], chance.y),
                                                       force.z.Evaluate(progress[index], chance.z));
            const Vector3 acceleration = inWorld ? worldPart + m_localToWorld.MultiplyVector(localPart)
                                                 : localPart + m_worldToLocal.MultiplyVector(worldPart);
            const Vector3 velocity = particles.velocity[index];
            // Uses the velocity from before the step, so it must not read the column after the
            // line below has changed it.
            m_displacement.Set(index, (velocity + acceleration * half) * seconds);
            particles.velocity.Set(index, velocity + acceleration * seconds);
            particles.animatedVelocity.Set(index, {});
        }
        return;
    }

    // The matrix that turns the other space's part into the simulation's.
    const std::array<float, 16> turn = InWorld() ? m_localToWorld.values : m_worldToLocal.values;
    const Constants x(force.x), y(force.y), z(force.z);
    const auto chances = particles.forceChance.Data();
    const auto velocities = particles.velocity.Data();
    const auto animated = particles.animatedVelocity.Data();
    const auto shifts = m_displacement.Data();
    // The numbers that the loop reads, as plain floats.
    const float m0 = turn[0], m1 = turn[1], m2 = turn[2], m4 = turn[4], m5 = turn[5], m6 = turn[6];
    const float m8 = turn[8], m9 = turn[9], m10 = turn[10];
    // The fourth column's share of a direction, which has no w.
    const float wx = turn[12] * 0.0f, wy = turn[13] * 0.0f, wz = turn[14] * 0.0f;
    const float gx = kGravity.x, gy = kGravity.y, gz = kGravity.z;
    const float lowX = x.low, spanX = x.span, lowY = y.low, spanY = y.span, lowZ = z.low, spanZ = z.span;
    const auto pass = [=](auto inWorld, auto pushed, auto localPush) {
#pragma omp simd
        for (std::size_t index = from; index < to; ++index) {
            // Gravity pulls in the world; a force pulls in its own space.
            float worldX = gx * gravity[index], worldY = gy * gravity[index], worldZ = gz * gravity[index];
            float localX = 0, localY = 0, localZ = 0;
            if constexpr (pushed) {
                const float pushX = lowX + spanX * Math::Clamp01(chances.x[index]);
                const float pushY = lowY + spanY * Math::Clamp01(chances.y[index]);
                const float pushZ = lowZ + spanZ * Math::Clamp01(chances.z[index]);
                if constexpr (localPush)
                    localX = localX + pushX, localY = localY + pushY, localZ = localZ + pushZ;
                else
                    worldX = worldX + pushX, worldY = worldY + pushY, worldZ = worldZ + pushZ;
            }
            // Here the simulation's own part, and the part that the matrix turns into it.
            const float ownX = inWorld ? worldX : localX, ownY = inWorld ? worldY : localY,
                        ownZ = inWorld ? worldZ : localZ;
            // For a local simulation with a local push of 2 along y and full gravity, the own part
            // is (0, 2, 0) and the other (0, -9.81, 0). Under an emitter that is neither turned
            // nor scaled, the sum along y is -7.81.
            const float otherX = inWorld ? localX : worldX, otherY = inWorld ? localY : worldY,
                        otherZ = inWorld ? localZ : worldZ;
            const float accelerationX = ownX + (((m0 * otherX + m4 * otherY) + m8 * otherZ) + wx);
            const float accelerationY = ownY + (((m1 * otherX + m5 * otherY) + m9 * otherZ) + wy);
            const float accelerationZ = ownZ + (((m2 * otherX + m6 * otherY) + m10 * otherZ) + wz);
            // The displacements are taken before the velocities are overwritten below, since they
            // start from the old velocity.
            shifts.x[index] = (velocities.x[index] + accelerationX * half) * seconds;
            shifts.y[index] = (velocities.y[index] + accelerationY * half) * seconds;
            shifts.z[index] = (velocities.z[index] + accelerationZ * half) * seconds;
            velocities.x[index] = velocities.x[index] + accelerationX * seconds;
            velocities.y[index] = velocities.y[index] + accelerationY * seconds;
            velocities.z[index] = velocities.z[index] + accelerationZ * seconds;
            animated.x[index] = animated.y[index] = animated.z[index] = 0;
        }
    };
    // With the force switched off its constants are still read above, but no loop adds them, as
    // `pushed` is then false.
    const bool pushed = force.enabled, localPush = force.space == SimulationSpace::Local;
    WithFlags(
        [&](auto inWorld, auto push, auto inLocal) {
            // A local push without any push cannot come up, because the last flag already includes
            // `pushed`. Returning here under `if constexpr` keeps those two loops from being
            // compiled at all.
            if constexpr (!push && inLocal)
                return;
            else
                pass(inWorld, push, inLocal);
        },
        InWorld(), pushed, pushed && localPush);
}

// Numbers that are the same for every particle are read once for the pass, which then makes no call.
void ParticleMotion::Animate(ParticleArrays& particles, std::size_t from, std::size_t to,
                             float seconds) const {
    const VelocityOverLifetimeModule& module = m_settings.velocityOverLifetime;
    // The speed modifier counts as well as the flow, since it scales every displacement. The
    // orbit's offset is covered by `centre`, which the plan fills only if those three curves are
    // constants.
    if (m_plan.linear && m_plan.centre && Steady(module.orbitalX) && Steady(module.orbitalY) &&
        Steady(module.orbitalZ) && Steady(module.radial) && Steady(module.speedModifier)) {
        AnimateSteadily(particles, from, to, seconds);
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        const float progress = m_progress[index];
        // Two salts keep the orbit's draw apart from that of the linear, radial and modifier
        // curves. A chance of 0 is enough when no curve of the group varies.
        const float chance = m_plan.velocityChance ? particles.Chance(index, kVelocity) : 0;
        const float orbitChance = m_plan.orbitChance ? particles.Chance(index, kOrbit) : 0;
        const auto at = [&](const MinMaxCurve& curve, float pick) { return curve.Evaluate(progress, pick); };
        // The linear velocity and the centre are converted from the module's space. The orbit's
        // angles are not, so they turn about the axes of the simulation.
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
        const Vector3 fromCentre = particles.position[index] - flow.centre;
        Vector3 velocity = m_plan.radial ? flow.linear + fromCentre.Normalized() * flow.radial : flow.linear;
        // The orbit is turned exactly and its chord made into a velocity, so the particle does not
        // drift outwards. A quarter turn from (1, 0, 0) about z in 0.5 seconds has the chord (-1,
        // 1, 0) and the velocity (-2, 2, 0), which over the step lands on (0, 1, 0). The test on
        // the seconds guards the division.
        if (flow.orbit != Vector3() && seconds > 0) {
            const Vector3 turned = Rotated(fromCentre, flow.orbit * seconds);
            velocity += (turned - fromCentre) / seconds;
        }
        // Stored without the speed modifier, which acts on the displacement alone. Sizes and turns
        // by speed therefore see the velocity as it was before that scaling.
        particles.animatedVelocity.Set(index, velocity);
        m_displacement.Set(index, m_displacement[index] + Displacement(velocity, particles.velocity[index],
                                                                       flow.modifier, seconds));
    }
}

[[gnu::always_inline]] inline Vector3 ParticleMotion::Displacement(Vector3 velocity, Vector3 ownVelocity,
                                                                   float modifier, float seconds) {
    // The displacement already holds the particle's own movement, so only the difference is added.
    // With an own speed of 2, a flow of 3, a modifier of 0.5 and a step of 0.1, this gives 0.15 -
    // 0.1 = 0.05; with the 0.2 already there that is 0.25, half of 5 * 0.1.
    if (modifier != 1) {
        // The particle's own movement this step is scaled too.
        const Vector3 own = ownVelocity * seconds;
        return velocity * (seconds * modifier) + own * (modifier - 1);
    }
    return velocity * seconds;
}

// The same as the pass above for a flow that every particle shares, in single floats so that it vectorises;
// its sums are those of the vector types, in their order. An axis that does not turn is turned by 0, which
// leaves the offset as it is.
void ParticleMotion::AnimateSteadily(ParticleArrays& particles, std::size_t from, std::size_t to,
                                     float seconds) const {
    const VelocityOverLifetimeModule& module = m_settings.velocityOverLifetime;
    // Both must be present, which Animate has checked before coming here; reading an empty
    // optional is undefined.
    const Vector3 linear = *m_plan.linear, centre = *m_plan.centre;
    const Vector3 orbit{module.orbitalX.constantMax, module.orbitalY.constantMax,
                        module.orbitalZ.constantMax};
    const float radial = module.radial.constantMax, modifier = module.speedModifier.constantMax;
    const Vector3 angles = orbit * seconds;
    // The sines are taken once for the pass, from angles that cover the whole step, in place of
    // the cache that Rotated uses.
    const Turning aboutZ(angles.z), aboutX(angles.x), aboutY(angles.y);
    const float own = modifier - 1, scaled = seconds * modifier;
    const auto places = particles.position.Data();
    const auto velocities = particles.velocity.Data();
    const auto animated = particles.animatedVelocity.Data();
    const auto shifts = m_displacement.Data();
    // The numbers that the loop reads, as plain floats.
    const float centreX = centre.x, centreY = centre.y, centreZ = centre.z;
    const float linearX = linear.x, linearY = linear.y, linearZ = linear.z;
    const float cosZ = aboutZ.cos, sinZ = aboutZ.sin, cosX = aboutX.cos, sinX = aboutX.sin;
    const float cosY = aboutY.cos, sinY = aboutY.sin;
    const auto pass = [=](auto radiates, auto orbits, auto modified) {
#pragma omp simd
        for (std::size_t index = from; index < to; ++index) {
            const float fromX = places.x[index] - centreX, fromY = places.y[index] - centreY,
                        fromZ = places.z[index] - centreZ;
            float velocityX = linearX, velocityY = linearY, velocityZ = linearZ;
            if constexpr (radiates) {
                const float length = std::sqrt((fromX * fromX + fromY * fromY) + fromZ * fromZ);
                // A particle this close to the centre has no usable direction and gets no radial
                // push; without the test, one lying exactly on it would divide 0 by 0 and its
                // place would turn into NaN.
                const bool away = length > 1e-5f;
                velocityX = linearX + (away ? fromX / length : 0.0f) * radial;
                velocityY = linearY + (away ? fromY / length : 0.0f) * radial;
                velocityZ = linearZ + (away ? fromZ / length : 0.0f) * radial;
            }
            if constexpr (orbits) {
                float turnedX = fromX, turnedY = fromY, turnedZ = fromZ;
                // About z, then x, then y, as in Rotated. Another order would send particles on a
                // different path as soon as an orbit turns about more than one axis.
                Turning::Turn(turnedX, turnedY, cosZ, sinZ);
                Turning::Turn(turnedY, turnedZ, cosX, sinX);
                Turning::Turn(turnedZ, turnedX, cosY, sinY);
                velocityX = velocityX + (turnedX - fromX) / seconds;
                velocityY = velocityY + (turnedY - fromY) / seconds;
                velocityZ = velocityZ + (turnedZ - fromZ) / seconds;
            }
            animated.x[index] = velocityX, animated.y[index] = velocityY, animated.z[index] = velocityZ;
            // Needed only when the modifier is not 1. `own` is the modifier less 1, since the
            // particle's own movement is already in the shifts: a modifier of 0 takes it out again
            // and leaves the particle where it was.
            if constexpr (modified) {
                // The particle's own movement this step is scaled too.
                shifts.x[index] =
                    shifts.x[index] + (velocityX * scaled + (velocities.x[index] * seconds) * own);
                shifts.y[index] =
                    shifts.y[index] + (velocityY * scaled + (velocities.y[index] * seconds) * own);
                shifts.z[index] =
                    shifts.z[index] + (velocityZ * scaled + (velocities.z[index] * seconds) * own);
            } else {
                shifts.x[index] = shifts.x[index] + velocityX * seconds;
                shifts.y[index] = shifts.y[index] + velocityY * seconds;
                shifts.z[index] = shifts.z[index] + velocityZ * seconds;
            }
        }
    };
    // The second flag includes the test on the seconds, which is all that guards the divisions in
    // the orbit's branch.
    WithFlags(pass, m_plan.radial, orbit != Vector3() && seconds > 0, modifier != 1);
}

void ParticleMotion::Turbulence(ParticleArrays& particles, std::size_t from, std::size_t to,
                                float seconds) const {
    // The field is read where the particle was at the start of the step, which only the displacement has
    // changed so far.
    const NoiseModule& noise = m_settings.noise;
    // A remap has to go through curves for each particle, so it rules this route out along with
    // any amount that is not constant. The strength is present in the plan only if its own curves
    // are constants.
    if (m_plan.noiseStrength && !noise.remapEnabled && Steady(noise.scrollSpeed) &&
        Steady(noise.rotationAmount) && Steady(noise.sizeAmount) && Steady(noise.positionAmount)) {
        const Vector3 scroll = Vector3::One() * (m_noiseTime * noise.scrollSpeed.constantMax);
        // Grown here and not in Move, because only this route stores the field for a whole range.
        Grow(m_field, to);
        const auto places = particles.position.Data();
        const auto fields = m_field.Data();
        NoiseFields(places.x, places.y, places.z, from, to, noise.frequency, scroll, noise.octaveCount,
                    noise.octaveMultiplier, noise.octaveScale, fields.x, fields.y, fields.z);
        const Vector3 strength = *m_plan.noiseStrength;
        const float strengthX = strength.x, strengthY = strength.y, strengthZ = strength.z;
        const float turn = noise.rotationAmount.constantMax, grow = noise.sizeAmount.constantMax;
        const float shift = noise.positionAmount.constantMax * seconds;
        float* __restrict const rotation = particles.rotation.data();
        float* __restrict const noiseSize = particles.noiseSize.data();
        const auto shifts = m_displacement.Data();
#pragma omp simd
        for (std::size_t index = from; index < to; ++index) {
            const float pushX = fields.x[index] * strengthX, pushY = fields.y[index] * strengthY,
                        pushZ = fields.z[index] * strengthZ;
            // The turn adds up from step to step, while the size share below is replaced each
            // time. A push of 0.5 with an amount of 90 over 0.02 seconds turns the particle by 0.9
            // degrees. Each effect is tied to one axis: x turns, y grows, and all three move.
            rotation[index] = rotation[index] + pushX * turn * seconds;
            noiseSize[index] = pushY * grow;
            shifts.x[index] = shifts.x[index] + pushX * shift;
            shifts.y[index] = shifts.y[index] + pushY * shift;
            shifts.z[index] = shifts.z[index] + pushZ * shift;
        }
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        const float progress = m_progress[index];
        // The call on the right also changes the particle's rotation and its noise size, and
        // answers only the movement that is added here.
        m_displacement.Set(index, m_displacement[index] + Turbulence(particles, index,
                                                                     Field(particles, index, progress),
                                                                     progress, seconds));
    }
}

Vector3 ParticleMotion::Turbulence(ParticleArrays& particles, std::size_t index, Vector3 field,
                                   float progress, float seconds) const {
    const NoiseModule& noise = m_settings.noise;
    const float chance = m_plan.noiseChance ? particles.Chance(index, kNoise) : 0;
    if (noise.remapEnabled) {
        const auto remap = [&](const MinMaxCurve& curve, float value) {
            // The field runs from -1 to 1 and the remap curves from 0 to 1, so a field of 0 reads
            // the curve at 0.5. What the curve answers replaces the field as it is and is not
            // mapped back.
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
    // With separate axes this value is replaced just below, so the single strength then has no
    // effect.
    Vector3 strength = Vector3::One() * noise.strength.Evaluate(progress, chance);
    if (noise.separateAxes) {
        strength = {noise.strengthX.Evaluate(progress, chance), noise.strengthY.Evaluate(progress, chance),
                    noise.strengthZ.Evaluate(progress, chance)};
    }
    // Damping keeps fine noise from pushing harder than coarse noise: a strength of 1 at a
    // frequency of 2 becomes 0.5. A frequency of 0 is left undamped, which avoids dividing by it.
    if (noise.damping && noise.frequency > 0)
        strength = strength / noise.frequency;
    return strength;
}

void ParticleMotion::Inherit(const ParticleArrays& particles, std::size_t from, std::size_t to,
                             float seconds) const {
    const MinMaxCurve& curve = m_settings.inheritVelocity.curve;
    if (Steady(curve)) {
        // Added to the displacement and not to the particle's velocity, so the particle stops
        // being carried as soon as the emitter stops. An emitter speed of 4 with a curve of 0.5
        // over 0.1 seconds moves it by 0.2.
        const Vector3 added = m_plan.inheritVelocity * (curve.constantMax * seconds);
        for (auto [axis, by] : {std::pair{&m_displacement.x, added.x},
                                {&m_displacement.y, added.y},
                                {&m_displacement.z, added.z}}) {
            float* __restrict const into = axis->data();
            for (std::size_t index = from; index < to; ++index)
                into[index] += by;
        }
        return;
    }
    for (std::size_t index = from; index < to; ++index) {
        // The chance is hashed only if the curve is not a constant, and the curve is read at the
        // middle of the step like those of the other modules.
        const float chance = m_plan.inheritChance ? particles.Chance(index, kInherit) : 0;
        m_displacement.Set(index,
                           m_displacement[index] + m_plan.inheritVelocity *
                                                       (curve.Evaluate(m_progress[index], chance) * seconds));
    }
}

// Limits and a drag that are the same for every particle are read once, and worked in passes without calls:
// the braking, then the sizes that the drag asks for, then the drag.
void ParticleMotion::Limit(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    // The share of the excess speed that is kept follows the step's length, so the braking does
    // not depend on the frame rate. A dampen of 0.5 keeps 0.5 over 1/30 of a second and about
    // 0.707 over 1/60, and two such steps keep 0.5 again. The power is taken anew only when the
    // step or the dampen changes.
    if (seconds != m_keep.seconds || module.dampen != m_keep.dampen)
        m_keep = {seconds, module.dampen, std::pow(1 - Math::Clamp01(module.dampen), seconds / kDampenStep)};
    // The drag changes the speed, and so the size where that follows the speed.
    const MinMaxCurve& bySpeed =
        m_settings.sizeBySpeed.separateAxes ? m_settings.sizeBySpeed.x : m_settings.sizeBySpeed.size;
    // Tells whether a size worked out before the drag still holds after it. If not, it is dropped
    // as NaN and Collide works it out again from the slower velocity.
    const bool sizeHolds = !m_settings.sizeBySpeed.enabled || Steady(bySpeed);
    // Reads the limits for both modes; Brake and BrakeAll use only those that `separateAxes`
    // picks.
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
    if (!steady || !Steady(module.drag)) {
        // Braking comes first for each particle, because the drag may scale with the speed that
        // braking leaves.
        for (std::size_t index = from; index < to; ++index) {
            const Brakes own =
                brakes(m_progress[index], m_plan.limitChance ? particles.Chance(index, kLimit) : 0,
                       m_plan.dragChance ? particles.Chance(index, kDrag) : 0);
            m_speed[index] = Brake(particles, index, own);
            m_size[index] = Drag(particles, index, own, m_speed[index], seconds);
        }
        return;
    }
    // Only the limits in use are known to be constant. One that is not in use may be a curve, and
    // its value at progress 0 is then read but never applied.
    const Brakes once = brakes(0, 0, 0);
    BrakeAll(particles, from, to, once);
    // Without drag no sizes are needed here, but m_size must still be cleared, or Collide would
    // take last step's entries for this one's.
    if (once.drag <= 0) {
        std::fill(m_size.begin() + from, m_size.begin() + to, std::nanf(""));
        return;
    }
    // Worked out between the braking and the drag, as Drag does it for a single particle: a size
    // that follows the speed has to see the braked velocity.
    if (module.multiplyDragByParticleSize)
        SizesOf(particles, from, to, m_size.data());
    else
        std::fill(m_size.begin() + from, m_size.begin() + to, std::nanf(""));
    DragAll(particles, from, to, once, seconds);
}

namespace {

/// Brakes a speed to its limit, keeping that share of what lies over it.
float Braked(float value, float limit, float keep) {
    // A limit below 0 acts as 0. A value of -6 with a limit of 2 and a share of 0.5 keeps half of
    // the 4 that lie over it and comes out as -4, with its sign unchanged.
    limit = Positive(limit);
    const float size = std::abs(value);
    return size <= limit ? value : std::copysign(limit + (size - limit) * keep, value);
}

} // namespace

float ParticleMotion::Brake(ParticleArrays& particles, std::size_t index, const Brakes& brakes) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    const float keep = m_keep.share;
    const Vector3 ownVelocity = particles.velocity[index];
    if (module.separateAxes) {
        // True when the limits are given in the other space than the simulation's. The velocity is
        // then turned into theirs, braked axis by axis and turned back, since limits for each axis
        // mean nothing along different axes.
        const bool other = (module.space != SimulationSpace::Local) != InWorld();
        const Matrix4x4& into = InWorld() ? m_worldToLocal : m_localToWorld;
        const Matrix4x4& back = InWorld() ? m_localToWorld : m_worldToLocal;
        Vector3 velocity = other ? into.MultiplyVector(ownVelocity) : ownVelocity;
        velocity = {Braked(velocity.x, brakes.axes.x, keep), Braked(velocity.y, brakes.axes.y, keep),
                    Braked(velocity.z, brakes.axes.z, keep)};
        particles.velocity.Set(index, other ? back.MultiplyVector(velocity) : velocity);
        // The axes were braked one by one, so the speed as a whole is not known, and Drag measures
        // it if it needs it.
        return std::nanf("");
    }
    const float speed = ownVelocity.Magnitude();
    // Scaling by the ratio keeps the direction. The test for a speed above 0 guards the division,
    // and a speed that was not changed is answered as it is, which saves Drag a second square
    // root.
    if (const float braked = Braked(speed, brakes.limit, keep); speed > 0 && braked != speed) {
        particles.velocity.Set(index, ownVelocity * (braked / speed));
        return std::nanf("");
    }
    return speed;
}

// The same as Brake for every particle, one limit for all of them, in single floats so that it vectorises.
void ParticleMotion::BrakeAll(ParticleArrays& particles, std::size_t from, std::size_t to,
                              const Brakes& brakes) const {
    // Separate limits may need the velocity turned into another space and back, so they are worked
    // one particle at a time.
    if (m_settings.limitVelocityOverLifetime.separateAxes) {
        for (std::size_t index = from; index < to; ++index)
            m_speed[index] = Brake(particles, index, brakes);
        return;
    }
    const float keep = m_keep.share, limit = Positive(brakes.limit), unknown = std::nanf("");
    const auto velocities = particles.velocity.Data();
    float* __restrict const speeds = m_speed.data();
    float* __restrict const shares = m_share.data();
#pragma omp simd
    for (std::size_t index = from; index < to; ++index) {
        const float speed = std::sqrt(
            (velocities.x[index] * velocities.x[index] + velocities.y[index] * velocities.y[index]) +
            velocities.z[index] * velocities.z[index]);
        // The sum of Braked for a speed, which has no sign to restore. A speed of 10 with a limit
        // of 4 and a share of 0.5 becomes 7, so the velocity is multiplied by 0.7 below.
        const float braked = speed <= limit ? speed : limit + (speed - limit) * keep;
        const bool slowed = speed > 0 ? braked != speed : false;
        shares[index] = slowed ? braked / speed : 1.0f;
        // A slowed particle's speed is marked unknown and not set to the braked one, as Brake
        // does, so that the drag measures it from the velocity as stored.
        speeds[index] = slowed ? unknown : speed;
    }
    // A velocity that is not slowed is multiplied by 1, which leaves it as it is: in a pass of its own, which
    // the compiler cannot turn into stores under a condition, so that both passes vectorise.
#pragma omp simd
    for (std::size_t index = from; index < to; ++index) {
        velocities.x[index] = velocities.x[index] * shares[index];
        velocities.y[index] = velocities.y[index] * shares[index];
        velocities.z[index] = velocities.z[index] * shares[index];
    }
}

// `speed` is the particle's speed where the braking knows it, else NaN. Answers its size if the drag needed
// it and left it, else NaN.
float ParticleMotion::Drag(ParticleArrays& particles, std::size_t index, const Brakes& brakes, float speed,
                           float seconds) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    float drag = brakes.drag;
    // No drag, so the size was not needed either, and NaN tells Collide to work it out.
    if (drag <= 0)
        return std::nanf("");
    float size = std::nanf("");
    if (module.multiplyDragByParticleSize) {
        size = SizeOf(particles, index);
        // The drag grows with the square of the size, and then with the speed: a drag of 0.5, a
        // size of 2 and a speed of 3 make 0.5 * 4 * 3 = 6. Over 0.1 seconds the particle keeps 1 -
        // 0.6 = 0.4 of its velocity.
        drag *= size * size;
    }
    const Vector3 velocity = particles.velocity[index];
    if (module.multiplyDragByParticleVelocity)
        drag *= std::isnan(speed) ? velocity.Magnitude() : speed;
    // Held at 0, so that a strong drag or a long step stops the particle and does not throw it
    // backwards: a drag of 6 over 0.2 seconds would otherwise leave -0.2 of the velocity.
    particles.velocity.Set(index, velocity * Positive(1 - drag * seconds));
    return brakes.sizeHolds ? size : std::nanf("");
}

// The same as Drag for every particle, with the sizes that it asks for worked out already, in single floats
// so that it vectorises.
void ParticleMotion::DragAll(ParticleArrays& particles, std::size_t from, std::size_t to,
                             const Brakes& brakes, float seconds) const {
    const LimitVelocityOverLifetimeModule& module = m_settings.limitVelocityOverLifetime;
    const float drag = brakes.drag, unknown = std::nanf("");
    const auto velocities = particles.velocity.Data();
    float* __restrict const sizes = m_size.data();
    const float* __restrict const speeds = m_speed.data();
    // `bySize` relies on Limit having filled the sizes from the braked velocities just before.
    // Without it they are all NaN and are not read.
    const auto pass = [=](auto bySize, auto bySpeed, auto sizeHolds) {
#pragma omp simd
        for (std::size_t index = from; index < to; ++index) {
            float own = drag;
            if constexpr (bySize)
                own = own * (sizes[index] * sizes[index]);
            if constexpr (bySpeed) {
                const float speed = std::sqrt(
                    (velocities.x[index] * velocities.x[index] + velocities.y[index] * velocities.y[index]) +
                    velocities.z[index] * velocities.z[index]);
                // The speed is measured for all of them and the known one preferred, so that the
                // choice is a selection without a branch. It is taken before the velocity changes
                // below.
                own = own * (std::isnan(speeds[index]) ? speed : speeds[index]);
            }
            const float kept = Positive(1 - own * seconds);
            velocities.x[index] = velocities.x[index] * kept,
            velocities.y[index] = velocities.y[index] * kept,
            velocities.z[index] = velocities.z[index] * kept;
            // The drag has just changed the speed that these sizes were worked out from, so
            // Collide must not use them.
            if constexpr (!sizeHolds)
                sizes[index] = unknown;
        }
    };
    WithFlags(pass, module.multiplyDragByParticleSize, module.multiplyDragByParticleVelocity,
              brakes.sizeHolds);
}

// A turn that is the same for every particle is worked out once.
void ParticleMotion::Turn(ParticleArrays& particles, std::size_t from, std::size_t to, float seconds) const {
    const RotationOverLifetimeModule& overLifetime = m_settings.rotationOverLifetime;
    const RotationBySpeedModule& bySpeed = m_settings.rotationBySpeed;
    float* __restrict const rotation = particles.rotation.data();
    const float* __restrict const spin = particles.spin.data();
    // A module that is switched off does not stand in the way of the quick route, even if its
    // curve is not a constant.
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
            // The speed takes in the animated velocity, and by now the limit and the drag have
            // acted on the particle's own part. A constant skips the square root.
            const float share =
                Steady(bySpeed.z) ? 0 : SpeedShare(particles.TotalVelocity(index).Magnitude(), bySpeed.range);
            turn += bySpeed.z.Evaluate(share, chance);
        }
        rotation[index] += turn * spin[index] * seconds;
    }
}

// A particle that meets no plane as it stands is left as it is, which a pass over all of them in single
// floats finds; those that meet one are worked one at a time, every plane in turn.
void ParticleMotion::Collide(ParticleArrays& particles, std::size_t from, std::size_t to,
                             std::vector<SubEmission>& events) const {
    float* __restrict const sizes = m_size.data();
    for (std::size_t index = from; index < to; ++index) {
        // Only the entries that Limit could not vouch for are worked out here. After this loop
        // every size in the range is known, which the depth pass below relies on.
        if (std::isnan(sizes[index]))
            sizes[index] = SizeOf(particles, index);
    }
    const float radiusScale = m_settings.collision.radiusScale;
    const auto places = particles.position.Data();
    // Negative where the particle meets a plane, or its place is not a number.
    float* __restrict const meets = m_meets.data();
    // Starts with every particle clear of the planes. The array may still hold the marks of
    // SizesOf, which are no longer needed by now.
    std::fill(m_meets.begin() + from, m_meets.begin() + to, 1.0f);
    for (const Plane& plane : m_planes) {
        const float pointX = plane.point.x, pointY = plane.point.y, pointZ = plane.point.z;
        const float normalX = plane.normal.x, normalY = plane.normal.y, normalZ = plane.normal.z;
#pragma omp simd
        for (std::size_t index = from; index < to; ++index) {
            // The distance from the plane along its normal, less the particle's radius. At 0.2
            // above the plane, a size of 1 and a radius scale of 0.5 give 0.2 - 0.25 = -0.05, so
            // the particle meets it.
            const float depth =
                ((places.x[index] - pointX) * normalX + (places.y[index] - pointY) * normalY) +
                (places.z[index] - pointZ) * normalZ - sizes[index] / 2 * radiusScale;
            // Once set, the mark stays through the remaining planes. The test is written so that a
            // depth of NaN fails it and counts as a meeting.
            meets[index] = depth >= 0 ? meets[index] : -1.0f;
        }
    }
    for (std::size_t index = from; index < to; ++index) {
        // The marks say only that some plane is met, so the call goes through all of them again.
        // Its places and sizes are still those that the pass above has seen, as no particle
        // changes another.
        if (meets[index] < 0)
            Collide(particles, index, m_progress[index], sizes[index], events);
    }
}

// A bounce changes the speed and the age, and so the size for the next plane.
void ParticleMotion::Collide(ParticleArrays& particles, std::size_t index, float progress, float size,
                             std::vector<SubEmission>& events) const {
    const CollisionModule& collision = m_settings.collision;
    Vector3 position = particles.position[index];
    // Local copies carry the particle from plane to plane. They are written back at each change,
    // because SizeOf reads the particle from the arrays.
    Vector3 velocity = particles.velocity[index];
    for (const Plane& plane : m_planes) {
        // Unknown only after a bounce off an earlier plane; until then the size handed in still
        // holds.
        if (std::isnan(size))
            size = SizeOf(particles, index);
        const float radius = size / 2 * collision.radiusScale;
        const float depth = Vector3::Dot(position - plane.point, plane.normal) - radius;
        if (depth >= 0)
            continue;
        // The depth is negative here, so this moves the particle out along the normal until it
        // just touches: a depth of -0.05 lifts it by 0.05. A later plane may move it again.
        position -= plane.normal * depth;
        particles.position.Set(index, position);
        const float into = Vector3::Dot(velocity, plane.normal);
        // A particle that already moves away, or along the plane, is only put back on the surface.
        // It does not bounce, loses no lifetime and raises no event.
        if (into >= 0)
            continue;
        // One chance serves the dampen, the bounce and the lifetime loss, and it is the same at
        // every plane, so a particle keeps its character from bounce to bounce.
        const float chance = particles.Chance(index, kCollision);
        // Splits the velocity into a part along the plane, which is dampened, and a part into it,
        // which is turned round. For (3, -4, 0) on a floor with a dampen of 0.1 and a bounce of
        // 0.5, the parts are (3, 0, 0) and -4, and the result is (2.7, 2, 0).
        const Vector3 along = velocity - plane.normal * into;
        velocity = along * Positive(1 - collision.dampen.Evaluate(progress, chance)) -
                   plane.normal * (into * collision.bounce.Evaluate(progress, chance));
        particles.velocity.Set(index, velocity);
        // The loss is a share of the whole lifetime and not of what is left: 0.2 of 5 seconds ages
        // the particle by 1 second, which may end its life at once.
        particles.age[index] += particles.lifetime[index] * collision.lifetimeLoss.Evaluate(progress, chance);
        size = std::nanf("");
        const float speed = velocity.Magnitude();
        // Only flags the particle, which stays in the arrays and still goes through the remaining
        // planes. The speed tested is its own after the bounce, without the animated velocity.
        if (speed < collision.minKillSpeed || speed > collision.maxKillSpeed)
            particles.killed[index] = 1;
        if (m_settings.subEmitters.enabled) {
            // Raised once for each bounce, also for one that has just killed the particle. The
            // size is worked out after the new velocity and age are stored, so it is the size that
            // the particle has after the bounce.
            events.push_back({SubEmitterType::Collision, PointToWorld(position), VectorToWorld(velocity),
                              particles.startColor[index], SizeOf(particles, index),
                              particles.rotation[index], particles.lifetime[index]});
        }
    }
}

} // namespace Engine
