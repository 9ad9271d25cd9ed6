#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A particle system under a ParticleHelper, with the limit it had when first found.
struct ParticleInfo {
    Handle<ParticleSystem> particle;
    int maxCount = 0;
};

/// Switches the emission of every particle system on its object and below: a count of 0 is off, any other on.
class ParticleHelper : public Behaviour {
public:
    /// The first call finds the systems, and switches them off before it applies the switch.
    void SetEmit(int count);
    /// Parent first, depth first; logs the name of each object that it visits.
    static std::vector<Handle<ParticleSystem>> GetComponentsInChildrenRecursive(SceneObject& parent);

    const std::vector<ParticleInfo>& ParticleInfos() const { return particleInfos; }

private:
    bool m_found = false;
    std::vector<ParticleInfo> particleInfos;
};

} // namespace Game
