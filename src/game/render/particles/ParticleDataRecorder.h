#pragma once

#include "engine/scene/Behaviour.h"
#include "game/render/particles/ParticleData.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// Stands in for a particle system on an object: when the object wakes without one, it adds one, writes the
/// record onto it and plays it. Capturing a live system into a record is the reverse step, for making
/// templates. Sub-emitters and custom data are recorded as switches only. Main thread only.
class ParticleDataRecorder final : public Behaviour {
public:
    using ParticleData = Game::ParticleData;

    static void Describe(TypeBuilder<ParticleDataRecorder>& type);

    /// Replaces `data` by a record of the system, its object and its renderer.
    void RecordParticleSystem(const Handle<ParticleSystem>& ps);
    /// Writes `data` onto the system, its object and its renderer, then adds a custom material timer to this
    /// object when `hasMaterialCustomTimer` is set. Nothing without a system or a record.
    void ApplyParticleSystemData(const Handle<ParticleSystem>& ps);

    std::optional<ParticleData> data;
    /// Set in the template; a capture leaves it alone.
    bool hasMaterialCustomTimer = false;

private:
    void OnCreate() override;
};

} // namespace Game
