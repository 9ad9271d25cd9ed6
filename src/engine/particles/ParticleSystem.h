#pragma once

#include "base/Event.h"
#include "engine/math/Rect.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// What a system's tick reads besides its settings. ParticleSystem derives from it ahead of its settings, so
/// that it lies next to the settings that a tick reads, in the same pages, and not behind all of them.
class ParticleSystemState {
protected:
    enum class Drive { Idle, Playing, Held };

    /// The settings need not be constructed yet, and must outlive it.
    explicit ParticleSystemState(const ParticleSettings& settings) : m_simulation(settings) {}

    /// The object's transform, which the handle follows when it is replaced.
    Handle<Transform> m_emitter;
    Drive m_drive = Drive::Idle;
    bool m_reported = false;
    ParticleSimulation m_simulation;
};

/// Emits and moves particles, which a ParticleSystemRenderer on the same object draws. Every call concerns
/// this system alone, and none below it.
///
/// A system either plays, stepped by the engine after the late updates, or is held and stepped by hand. One
/// that is not held is emptied when it is disabled, and with `playOnAwake` starts anew when it is enabled.
class ParticleSystem final : public Behaviour, private ParticleSystemState, public ParticleSettings {
public:
    ParticleSystem() : ParticleSystemState(static_cast<const ParticleSettings&>(*this)) {}

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Goes on from where it is, or from the beginning if the emission has ended.
    void Play();
    /// Holds the system as it is.
    void Pause() { m_drive = Drive::Held; }
    /// Ends the emission, and lets the living particles play out.
    void Stop();
    /// Removes the living particles.
    void Clear() { m_simulation.Clear(); }

    /// Steps by hand, enabled or not, and holds the system.
    void Advance(float seconds);
    /// The same from the beginning, with no particles.
    void Restart(float seconds = 0);

    /// Adds particles now, whatever the emission module says.
    void Emit(int count);
    /// As a sub-emitter of another system: its bursts' counts, or one particle, at the source. Nothing while
    /// the system is not enabled; a stopped one takes them and plays them out.
    void EmitFrom(const SubEmission& source, int properties);

    bool IsPlaying() const { return m_drive == Drive::Playing; }
    bool IsPaused() const { return m_drive == Drive::Held; }
    bool IsEmitting() const { return m_simulation.IsEmitting(); }
    /// Seconds into the present cycle. Setting it moves the clock alone: no particle is born or moved. A
    /// system that has not begun begins there.
    float CycleTime() const { return m_simulation.CycleTime(); }
    void SetCycleTime(float seconds) { m_simulation.Seek(seconds); }

    /// The oldest first.
    const std::vector<Particle>& Particles() const { return m_simulation.Particles(); }
    int ParticleCount() const { return m_simulation.ParticleCount(); }
    /// A particle's present look. The size is its width.
    float SizeOf(const Particle& particle) const;
    /// Width, height and depth.
    Vector3 Size3DOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// The part of the texture that it shows, from the texture sheet module.
    Rect TileOf(const Particle& particle) const;
    /// Stream 0 or 1 of the custom data module.
    Vector4 CustomDataOf(const Particle& particle, int stream) const;

    /// Raised when a playing system with the Callback stop action has ended.
    Event<void()> OnSystemStopped;

    /// The frame's step.
    static void StepPlaying();

    /// Starts to bring what the next step reads into the caches; a caller that steps several systems calls it
    /// for all of them first, so that their misses overlap.
    void Prefetch() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Reads the transform without going through the object.
    const Transform& Emitter();
    void Simulate(float seconds);
    void DeliverEmissions();
    /// Says once for each system which of its modules are kept but not drawn.
    void ReportUndrawn();
    void End();

    /// Scratch memory.
    std::vector<SubEmission> m_delivering;
};

} // namespace Engine
