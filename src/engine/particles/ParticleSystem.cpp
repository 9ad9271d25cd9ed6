/*
 * Drives a ParticleSimulation as a scene component and works out how its particles look. Once a
 * frame StepPlaying advances the enabled systems whose m_drive is Playing, and each step then
 * hands the events that the simulation reported to the sub-emitters. Advance and Restart take the
 * same route through Simulate, but leave the system Held so that the frame does not step it as
 * well. The look methods read a particle and the settings and change neither.
 */
#include "engine/particles/ParticleSystem.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/Numeric.h"
#include "base/text/Format.h"
#include "engine/host/Frame.h"
#include "engine/particles/settings/Codecs.h"
#include "engine/scene/SceneObject.h"

#include <unordered_set>

namespace Engine {
namespace {

// Holds raw pointers, so a system must leave the set in OnDisable before it is destroyed. The set
// has no defined order, and no system may count on being stepped before another.
struct State {
    std::unordered_set<ParticleSystem*> enabled;
};

const RegisterType<ParticleSystem, Behaviour> registered("ParticleSystem");
const FrameHook hook(FrameStage::Particles, ParticleSystem::StepPlaying);

/// Salts of Particle::Chance.
enum Salt : std::uint32_t { kStartFrame = 21, kRow, kCustom };

/// What a system asks for that is kept and not drawn, for the log.
std::string Undrawn(const ParticleSettings& settings) {
    std::vector<std::string> names;
    const auto check = [&](bool used, const char* name) {
        if (used)
            names.emplace_back(name);
    };
    check(settings.externalForces.enabled, "external forces");
    check(settings.trigger.enabled, "triggers");
    check(settings.lights.enabled, "lights");
    check(settings.collision.enabled && settings.collision.type == CollisionType::World,
          "collision with the world");
    check(settings.textureSheetAnimation.enabled &&
              settings.textureSheetAnimation.mode == AnimationMode::Sprites,
          "sprite sheets");
    check(settings.main.simulationSpace == SimulationSpace::Custom, "a custom simulation space");
    check(settings.main.emitterVelocityMode != EmitterVelocityMode::Transform, "a rigid body's velocity");
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field<&ParticleSystem::randomSeed>("randomSeed")
        .Field<&ParticleSystem::useAutoRandomSeed>("useAutoRandomSeed")
        .Field<&ParticleSystem::main>("main")
        .Field<&ParticleSystem::emission>("emission")
        .Field<&ParticleSystem::shape>("shape")
        .Field<&ParticleSystem::velocityOverLifetime>("velocityOverLifetime")
        .Field<&ParticleSystem::limitVelocityOverLifetime>("limitVelocityOverLifetime")
        .Field<&ParticleSystem::inheritVelocity>("inheritVelocity")
        .Field<&ParticleSystem::lifetimeByEmitterSpeed>("lifetimeByEmitterSpeed")
        .Field<&ParticleSystem::forceOverLifetime>("forceOverLifetime")
        .Field<&ParticleSystem::colorOverLifetime>("colorOverLifetime")
        .Field<&ParticleSystem::colorBySpeed>("colorBySpeed")
        .Field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime")
        .Field<&ParticleSystem::sizeBySpeed>("sizeBySpeed")
        .Field<&ParticleSystem::rotationOverLifetime>("rotationOverLifetime")
        .Field<&ParticleSystem::rotationBySpeed>("rotationBySpeed")
        .Field<&ParticleSystem::externalForces>("externalForces")
        .Field<&ParticleSystem::noise>("noise")
        .Field<&ParticleSystem::collision>("collision")
        .Field<&ParticleSystem::trigger>("trigger")
        .Field<&ParticleSystem::subEmitters>("subEmitters")
        .Field<&ParticleSystem::textureSheetAnimation>("textureSheetAnimation")
        .Field<&ParticleSystem::lights>("lights")
        .Field<&ParticleSystem::trails>("trails")
        .Field<&ParticleSystem::customData>("customData");
}

// Rewinds only when nothing is being emitted, so a held system resumes in mid-cycle. The rewind
// keeps the living particles and a time set by SetCycleTime.
void ParticleSystem::Play() {
    if (!IsEmitting())
        m_simulation.Rewind();
    m_drive = Drive::Playing;
}

// Living particles need further steps to age out, so even a held system goes back to Playing;
// without any it is Idle at once.
void ParticleSystem::Stop() {
    m_simulation.StopEmitting();
    m_drive = ParticleCount() == 0 ? Drive::Idle : Drive::Playing;
}

void ParticleSystem::Advance(float seconds) {
    // Held first, so that StepPlaying does not add the frame's time to a system stepped by hand.
    Pause();
    Simulate(seconds);
}

void ParticleSystem::Restart(float seconds) {
    Clear();
    // Passing true drops an earlier seek. The advance that follows runs even for zero seconds, and
    // it is what begins the emission.
    m_simulation.Rewind(true);
    Advance(seconds);
}

void ParticleSystem::Emit(int count) {
    m_simulation.Emit(count, Emitter());
    DeliverEmissions();
    if (m_drive == Drive::Idle)
        m_drive = Drive::Playing;
}

void ParticleSystem::EmitFrom(const SubEmission& source, int properties) {
    // A hidden system is not stepped, so it would keep what it took and never hand its births on.
    if (!IsActiveAndEnabled())
        return;
    // Scripts may set any counts, so the sum is kept within the ceiling, as a single burst is.
    std::int64_t count = 0;
    // Only the counts are read, at time 0 and with the chance fixed at 0.5, so that repeated calls
    // ask for the same number. Negative counts add nothing. Bursts of 80,000 and 50,000 sum to
    // 130,000 and are cut to 100,000.
    for (const Burst& burst : emission.bursts)
        count += std::max(0, RoundToInt(burst.count.Evaluate(0, 0.5f)));
    const int bounded = static_cast<int>(std::min<std::int64_t>(count, ParticleSimulation::kMostParticles));
    // An empty burst list emits one particle, but a list whose counts sum to zero emits none. What
    // the new particles report stays in m_simulation until this system's own next delivery.
    m_simulation.EmitFrom(source, emission.bursts.empty() ? 1 : bounded, properties, Emitter());
    if (m_drive == Drive::Idle)
        m_drive = Drive::Playing;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return m_simulation.Motion().SizeOf(particle);
}

Vector3 ParticleSystem::Size3DOf(const Particle& particle) const {
    const float progress = particle.Progress();
    Vector3 size = particle.startSizeAxes * particle.startSize;
    // Each enabled module multiplies what came before: a start size of 2, 0.5 over lifetime and 3
    // by speed give 3. The same sizeChance serves all axes and both modules, so random curves stay
    // in step.
    const auto scale = [&](const auto& module, float at) {
        if (!module.enabled)
            return;
        if (module.separateAxes) {
            size = Vector3::Scale(size, {module.x.Evaluate(at, particle.sizeChance),
                                         module.y.Evaluate(at, particle.sizeChance),
                                         module.z.Evaluate(at, particle.sizeChance)});
        } else {
            size = size * module.size.Evaluate(at, particle.sizeChance);
        }
    };
    scale(sizeOverLifetime, progress);
    scale(sizeBySpeed, SpeedShare(m_simulation.Motion().SpeedOf(particle), sizeBySpeed.range));
    // A noise of -1.5 would turn the size negative, so the factor stops at 0.
    return size * std::max(0.0f, 1 + particle.noiseSize);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    Color color = particle.startColor;
    if (colorOverLifetime.enabled)
        color = color * colorOverLifetime.color.Evaluate(particle.Progress(), particle.colorChance);
    if (colorBySpeed.enabled) {
        const float share = SpeedShare(m_simulation.Motion().SpeedOf(particle), colorBySpeed.range);
        color = color * colorBySpeed.color.Evaluate(share, particle.colorChance);
    }
    return color;
}

// Finds how far the animation has come, turns that into a frame, then a row and column, and
// returns the tile in texture coordinates from 0 to 1. Without a grid the whole texture is the
// tile.
Rect ParticleSystem::TileOf(const Particle& particle) const {
    const TextureSheetAnimationModule& sheet = textureSheetAnimation;
    if (!sheet.enabled || sheet.mode != AnimationMode::Grid)
        return {0, 0, 1, 1};
    // Scripts may set any counts, so the product is taken where it cannot wrap to zero.
    const std::int64_t columns = std::max(1, sheet.numTilesX), rows = std::max(1, sheet.numTilesY);
    const bool singleRow = sheet.animation == AnimationType::SingleRow;
    const std::int64_t frames = singleRow ? columns : columns * rows;

    float phase = 0;
    switch (sheet.timeMode) {
    case AnimationTimeMode::Speed:
        phase = sheet.frameOverTime.Evaluate(
            SpeedShare(m_simulation.Motion().SpeedOf(particle), sheet.speedRange),
            particle.Chance(kStartFrame));
        break;
    case AnimationTimeMode::FPS:
        // Dividing by the frame count cancels the multiplication below: 0.5 seconds at 12 frames a
        // second is frame 6, which wraps to 2 in a sheet of 4.
        phase = particle.age * sheet.fps / static_cast<float>(frames);
        break;
    default: {
        const float cycles = particle.Progress() * std::max(1, sheet.cycleCount);
        phase = sheet.frameOverTime.Evaluate(cycles - std::floor(cycles), particle.Chance(kStartFrame));
    }
    }
    const float start = sheet.startFrame.Evaluate(0, particle.Chance(kStartFrame));
    // The start is counted in frames, not as a fraction of the animation. A remainder keeps the
    // sign of its dividend, so -1 of 8 frames stays -1 and the next line makes it 7.
    std::int64_t frame = FloorToInt<std::int64_t>(phase * static_cast<float>(frames) + start) % frames;
    frame = frame < 0 ? frame + frames : frame;

    std::int64_t row = frame / columns;
    if (singleRow) {
        // A chance of 0.7 over 4 rows gives 2.8 and so row 2; the remainder keeps the row in range
        // should the product round up to 4.
        row = sheet.rowMode == AnimationRowMode::Random
                  ? FloorToInt<std::int64_t>(particle.Chance(kRow) * static_cast<float>(rows)) % rows
                  : std::clamp<std::int64_t>(sheet.rowIndex, 0, rows - 1);
    }
    const float width = 1.0f / static_cast<float>(columns), height = 1.0f / static_cast<float>(rows);
    // Rows count from the top while the texture's vertical coordinate grows upwards. With 4
    // columns and 2 rows, frame 5 is column 1 of row 1 and gives {0.25, 0, 0.25, 0.5}.
    return {static_cast<float>(frame % columns) * width, 1 - static_cast<float>(row + 1) * height, width,
            height};
}

Vector4 ParticleSystem::CustomDataOf(const Particle& particle, int stream) const {
    const CustomDataModule::Stream& data = stream == 0 ? customData.custom1 : customData.custom2;
    if (!customData.enabled || data.mode == CustomDataMode::Disabled)
        return {};
    // Streams 0 and 1 draw with salts 23 and 24; kCustom comes last in its enum, so the sum meets
    // no other salt there.
    const float progress = particle.Progress(), chance = particle.Chance(kCustom + stream);
    if (data.mode == CustomDataMode::Color)
        return data.color.Evaluate(progress, chance).ToVector();
    const MinMaxCurve* curves[] = {&data.x, &data.y, &data.z, &data.w};
    Vector4 values;
    // Components past the count keep their default. The limit of 4 guards the curves array, and
    // the indexing needs x, y, z and w to lie in sequence.
    for (int index = 0; index < std::min(data.vectorComponentCount, 4); ++index)
        (&values.x)[index] = curves[index]->Evaluate(progress, chance);
    return values;
}

void ParticleSystem::StepPlaying() {
    // End can disable or destroy an object, and OnDisable erases from the set, so ended systems
    // wait here until the loop over it is done. One of them may destroy another, hence the test of
    // each handle.
    std::vector<Handle<ParticleSystem>> ended;
    for (ParticleSystem* system : NeverDestroyed<State>().enabled) {
        if (!system->IsPlaying())
            continue;
        system->Simulate(system->main.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        if (!system->IsEmitting() && system->ParticleCount() == 0) {
            system->m_drive = Drive::Idle;
            if (system->main.stopAction != StopAction::None)
                ended.emplace_back(*system);
        }
    }
    for (const Handle<ParticleSystem>& system : ended) {
        if (system)
            Guarded([&] { system->End(); });
    }
}

// The lines that a step reads whichever modules are on: the simulation's state, the main module's scalars,
// the emission, and the switch of every module that it looks at.
void ParticleSystem::Prefetch() const {
    constexpr std::size_t kLine = 64;
    const auto lines = [](const void* from, std::size_t size) {
        for (std::size_t offset = 0; offset < size; offset += kLine)
            __builtin_prefetch(static_cast<const char*>(from) + offset);
    };
    lines(static_cast<const ParticleSystemState*>(this), sizeof(ParticleSystemState));
    lines(&main, kLine);
    lines(&emission, sizeof(emission));
    // The handle is empty until Emitter() has first run, and this const method does not fill it.
    if (const Transform* emitter = m_emitter.Get())
        lines(emitter, sizeof(Transform));
    for (const void* module : std::initializer_list<const void*>{
             &subEmitters, &inheritVelocity, &lifetimeByEmitterSpeed, &forceOverLifetime,
             &rotationOverLifetime, &rotationBySpeed, &collision, &limitVelocityOverLifetime, &trails,
             &trails.minVertexDistance, &velocityOverLifetime, &noise})
        __builtin_prefetch(module);
}

void ParticleSystem::OnEnable() {
    NeverDestroyed<State>().enabled.insert(this);
    if (main.playOnAwake && !IsPaused())
        Play();
}

void ParticleSystem::OnDisable() {
    NeverDestroyed<State>().enabled.erase(this);
    if (!IsPaused()) {
        // Cleared first, so that Stop finds no particles and leaves the system Idle rather than
        // Playing.
        Clear();
        Stop();
    }
}

const Transform& ParticleSystem::Emitter() {
    if (const Transform* emitter = m_emitter.Get())
        return *emitter;
    m_emitter = GetTransform();
    return GetTransform();
}

void ParticleSystem::Simulate(float seconds) {
    ReportUndrawn();
    m_simulation.Advance(seconds, Emitter());
    DeliverEmissions();
}

// A sub-emitter may be this system itself, or emit into one that emits back; each delivery is of what was
// reported before it, so neither recurses.
void ParticleSystem::DeliverEmissions() {
    if (m_simulation.Emissions().empty())
        return;
    m_delivering.clear();
    // The swap gives the simulation an empty list that keeps its capacity. Anything reported while
    // the loop runs lands there and not in the list being walked.
    std::swap(m_delivering, m_simulation.Emissions());
    for (const SubEmission& source : m_delivering) {
        for (const SubEmittersModule::Emitter& emitter : subEmitters.emitters) {
            if (emitter.type != source.type || !emitter.system || emitter.system.Get() == this)
                continue;
            // A probability of 1 or more draws no random number; one of 0.25 passes when the draw
            // is below 0.25.
            if (emitter.emitProbability < 1 && Random::Shared().Unit() >= emitter.emitProbability)
                continue;
            emitter.system->EmitFrom(source, emitter.properties);
        }
    }
}

void ParticleSystem::ReportUndrawn() {
    // The flag is set on the first call whatever is found, so settings changed later are not
    // reported.
    if (std::exchange(m_reported, true))
        return;
    if (const std::string undrawn = Undrawn(*this); !undrawn.empty())
        Log::Warning(Format("The particle system {0} uses {1}, which this engine keeps but does not draw",
                            Owner().Name(), undrawn));
}

void ParticleSystem::End() {
    switch (main.stopAction) {
    case StopAction::Disable:
        Owner().SetActive(false);
        break;
    case StopAction::Destroy:
        Destroy(Handle<Object>(Owner()));
        break;
    case StopAction::Callback:
        RaiseGuarded(OnSystemStopped);
        break;
    default:
        break;
    }
}

} // namespace Engine
