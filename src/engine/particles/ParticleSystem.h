#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Emits and moves particles, which a ParticleSystemRenderer on the same object draws. Every call concerns
/// this system alone, and none below it.
///
/// A system either plays, stepped by the engine after the late updates, or is held and stepped by hand. One
/// that is not held is emptied when it is disabled, and with `playOnAwake` starts anew when it is enabled.
class ParticleSystem final : public Behaviour, public ParticleSettings {
public:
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

    bool IsPlaying() const { return m_drive == Drive::Playing; }
    bool IsPaused() const { return m_drive == Drive::Held; }
    bool IsEmitting() const { return m_simulation.IsEmitting(); }
    /// Seconds into the present cycle.
    float CycleTime() const { return m_simulation.CycleTime(); }

    /// The oldest first.
    const std::vector<Particle>& Particles() const { return m_simulation.Particles(); }
    int ParticleCount() const { return static_cast<int>(Particles().size()); }
    /// A particle's present look.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// The frame's step.
    static void StepPlaying();

private:
    enum class Drive { Idle, Playing, Held };

    void OnEnable() override;
    void OnDisable() override;

    ParticleSimulation m_simulation{*this};
    Drive m_drive = Drive::Idle;
};

} // namespace Engine
