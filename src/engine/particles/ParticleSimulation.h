#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleMotion.h"
#include "engine/particles/Shapes.h"

#include <optional>

namespace Engine {

class Transform;

/// The particles and the clock of one system. It does only what it is told; ParticleSystem says when.
class ParticleSimulation {
public:
    /// Holds over `maxParticles`.
    static constexpr int kMostParticles = 100'000;
    /// Seconds; a longer advance counts as this.
    static constexpr float kLongestAdvance = 600;

    /// The settings must outlive it, and may change at any time.
    explicit ParticleSimulation(const ParticleSettings& settings) : m_settings(settings) {}

    /// The next advance starts the emission from its beginning, wherever the emitter is by then, or from
    /// where a seek put it unless that is to be forgotten. Living particles stay.
    void Rewind(bool forgetSeek = false) {
        m_phase = Phase::Rewound;
        if (forgetSeek)
            m_startAt.reset();
    }
    void StopEmitting() { m_phase = Phase::Stopped; }
    /// What the removed particles were yet to hand their sub-emitters goes too, and the share of EmitFrom
    /// starts again, as at an advance.
    void Clear() {
        ForgetView();
        m_particles.Clear();
        m_emissions.clear();
        m_placedForSources = 0;
    }
    /// Puts the clock of the present cycle at the time, kept within the cycle. A system that has not begun,
    /// or is rewound, begins there at its next advance, without its start delay.
    void Seek(float seconds);

    /// Particles are born at their own moments within the time, along the way that the emitter has come since
    /// the last call.
    void Advance(float seconds, const Transform& emitter);
    void Emit(int count, const Transform& emitter);
    /// Emits from the shape at a particle of another system, as a sub-emitter; `properties` is a set of
    /// SubEmitterProperties. Between two advances (or clears) it places at most `maxParticles` for all
    /// sources, in every mode, so that systems that emit into each other report a bounded number of births.
    void EmitFrom(const SubEmission& source, int count, int properties, const Transform& emitter);

    /// What the particles gave their sub-emitters since the last call. Empty unless the module is on.
    std::vector<SubEmission>& Emissions() { return m_emissions; }
    const ParticleMotion& Motion() const { return m_motion; }

    /// False before the first rewind or advance, once stopped, and at the end of a system that does not loop.
    bool IsEmitting() const;
    /// Seconds into the present cycle.
    float CycleTime() const;
    /// The particles one value each, the oldest first, made when asked for and fresh until the next call that
    /// changes them.
    const std::vector<Particle>& Particles() const;
    int ParticleCount() const { return static_cast<int>(m_particles.Size()); }

private:
    enum class Phase { Unused, Rewound, Running, Stopped };

    /// A stretch of time within one cycle, and the emitter's way in it.
    struct Span {
        double from, to;
        Vector3 fromPlace, toPlace;
        /// Seconds from its end to the end of the step.
        float rest;
    };

    void Begin(const Transform& emitter);
    void TakePose(const Transform& emitter);
    void Step(float seconds, Vector3 fromPlace, Vector3 toPlace);
    void EmitInStep(float seconds, Vector3 fromPlace, Vector3 toPlace);
    void EmitAtRates(const Span& span);
    void EmitBurst(const Burst& burst, const Span& span);
    /// `share` is the moment of birth within the span, from 0 to 1.
    void Spawn(const Span& span, float share, int index = 0, int count = 1);
    /// A particle in the space of the system's object, born that many seconds into the cycle.
    Particle Draw(double birth, const ShapeMoment& moment);
    /// Places it in the simulation's space, and ages it to the end of the step. A local system's particle
    /// starts at the origin unless it comes from elsewhere.
    void Place(Particle particle, Vector3 worldOrigin, float age, bool elsewhere);
    void RemoveDead();
    void Report(SubEmitterType type, const Particle& particle);
    void Report(SubEmitterType type, std::size_t index);
    /// The particles are about to change.
    void ForgetView() { m_viewFresh = false; }

    float Duration() const;
    int MostParticles() const;
    int Room() const;
    bool InWorld() const { return m_settings.main.simulationSpace != SimulationSpace::Local; }
    bool Reports(SubEmitterType type) const;

    // What a tick reads lies together ahead of the rest, in a few cache lines: the clock, the pose and the
    // motion's plan, then the particles' arrays.
    const ParticleSettings& m_settings;
    Phase m_phase = Phase::Unused;
    mutable bool m_viewFresh = false;
    float m_scale = 1;
    /// Seconds into the present cycle; negative during the start delay.
    double m_time = 0;
    /// The part of a particle that the rates have earned.
    double m_owed = 0;
    /// Placed for sub-emitter sources since the last advance began, or the last clear.
    int m_placedForSources = 0;
    /// Seconds simulated in all, for the noise's scrolling.
    double m_clock = 0;
    Random m_random{Random::Shared().Next()};
    Vector3 m_place;
    /// In the world, over the last step.
    Vector3 m_emitterVelocity;
    /// Holds the pose.
    ParticleMotion m_motion{m_settings};
    ParticleArrays m_particles;
    /// Where the next beginning puts the clock, after a seek.
    std::optional<double> m_startAt;
    /// What Particles() gives, made when asked for; fresh until the particles change.
    mutable std::vector<Particle> m_view;
    /// Which particles live on, for the step's removal of the dead.
    std::vector<std::uint8_t> m_keep;
    std::vector<SubEmission> m_emissions;
};

/// How much a transform enlarges particles, which stay square: the mean of its three scales.
float ParticleScale(const Matrix4x4& localToWorld);
/// The same by the system's scaling mode.
float ParticleScale(const Transform& emitter, ScalingMode mode);

} // namespace Engine
