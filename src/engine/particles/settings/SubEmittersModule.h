#pragma once

#include "engine/particles/settings/ParticleModule.h"

#include <vector>

namespace Engine {

class ParticleSystem;

/// When a particle makes its sub-emitters emit.
enum class SubEmitterType { Birth, Collision, Death, Trigger, Manual };

/// What the sub-emitter's particles take from the particle that made them, as a bit set.
enum SubEmitterProperties : int {
    InheritNothing = 0,
    InheritColor = 1,
    InheritSize = 2,
    InheritRotation = 4,
    InheritLifetime = 8,
};

/// Other systems that emit where a particle is born, meets a plane or dies. The sub-emitter emits its
/// bursts' counts at once (one particle if it has none) from its own shape at that point, and with world
/// simulation; what it emits is its own to step.
struct SubEmittersModule : ParticleModule {
    static void Describe(TypeBuilder<SubEmittersModule>& type);

    struct Emitter {
        static void Describe(TypeBuilder<Emitter>& type);

        Handle<ParticleSystem> system;
        SubEmitterType type = SubEmitterType::Birth;
        int properties = InheritNothing;
        float emitProbability = 1;
    };

    std::vector<Emitter> emitters;
};

} // namespace Engine
