#pragma once

#include "engine/particles/settings/MinMaxCurve.h"
#include "engine/particles/settings/MinMaxGradient.h"
#include "engine/scene/Handle.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// Particles in local space move with their system; in world space they stay where they were emitted. A
/// custom space is simulated as the world.
enum class SimulationSpace { Local, World, Custom };

/// What every module but the main one starts with.
struct ParticleModule {
    bool enabled = false;
};

} // namespace Engine
