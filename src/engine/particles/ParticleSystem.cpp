#include "engine/particles/ParticleSystem.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "engine/particles/settings/Codecs.h"

#include <unordered_set>

namespace Engine {
namespace {

struct State {
    std::unordered_set<ParticleSystem*> enabled;
};

const RegisterType<ParticleSystem, Behaviour> registered("ParticleSystem");
const FrameHook hook(FrameStage::Particles, ParticleSystem::StepPlaying);

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field<&ParticleSystem::randomSeed>("randomSeed")
        .Field<&ParticleSystem::useAutoRandomSeed>("useAutoRandomSeed")
        .Field<&ParticleSystem::main>("main")
        .Field<&ParticleSystem::emission>("emission")
        .Field<&ParticleSystem::shape>("shape")
        .Field<&ParticleSystem::forceOverLifetime>("forceOverLifetime")
        .Field<&ParticleSystem::colorOverLifetime>("colorOverLifetime")
        .Field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime")
        .Field<&ParticleSystem::trails>("trails");
}

void ParticleSystem::Play() {
    if (!IsEmitting())
        m_simulation.Rewind();
    m_drive = Drive::Playing;
}

void ParticleSystem::Stop() {
    m_simulation.StopEmitting();
    m_drive = Particles().empty() ? Drive::Idle : Drive::Playing;
}

void ParticleSystem::Advance(float seconds) {
    Pause();
    m_simulation.Advance(seconds, GetTransform());
}

void ParticleSystem::Restart(float seconds) {
    Clear();
    m_simulation.Rewind();
    Advance(seconds);
}

void ParticleSystem::Emit(int count) {
    m_simulation.Emit(count, GetTransform());
    if (m_drive == Drive::Idle)
        m_drive = Drive::Playing;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (!sizeOverLifetime.enabled)
        return particle.startSize;
    return particle.startSize * sizeOverLifetime.size.Evaluate(particle.Progress(), particle.sizeChance);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!colorOverLifetime.enabled)
        return particle.startColor;
    return particle.startColor * colorOverLifetime.color.Evaluate(particle.Progress(), particle.colorChance);
}

void ParticleSystem::StepPlaying() {
    for (ParticleSystem* system : NeverDestroyed<State>().enabled) {
        if (!system->IsPlaying())
            continue;
        system->m_simulation.Advance(Time::Delta(), system->GetTransform());
        if (!system->IsEmitting() && system->Particles().empty())
            system->m_drive = Drive::Idle;
    }
}

void ParticleSystem::OnEnable() {
    NeverDestroyed<State>().enabled.insert(this);
    if (main.playOnAwake && !IsPaused())
        Play();
}

void ParticleSystem::OnDisable() {
    NeverDestroyed<State>().enabled.erase(this);
    if (!IsPaused()) {
        Clear();
        Stop();
    }
}

} // namespace Engine
