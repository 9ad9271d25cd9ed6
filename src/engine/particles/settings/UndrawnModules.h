#pragma once

#include "engine/particles/settings/ParticleModule.h"

/// Modules that need what this engine lacks (wind zones, trigger colliders, lights per particle). Their
/// settings are kept, and a system that switches one on says so once in the log.
namespace Engine {

class Light;

struct ExternalForcesModule : ParticleModule {
    static void Describe(TypeBuilder<ExternalForcesModule>& type);

    float multiplier = 1;
    MinMaxCurve multiplierCurve = 1;
    int influenceFilter = 0;
    std::uint32_t influenceMask = 0xFFFFFFFF;
};

struct TriggerModule : ParticleModule {
    static void Describe(TypeBuilder<TriggerModule>& type);

    int inside = 0, outside = 0, enter = 0, exit = 0;
    int colliderQueryMode = 0;
    float radiusScale = 1;
};

struct LightsModule : ParticleModule {
    static void Describe(TypeBuilder<LightsModule>& type);

    float ratio = 0;
    bool useRandomDistribution = true;
    Handle<Light> light;
    bool useParticleColor = true;
    bool sizeAffectsRange = true;
    bool alphaAffectsIntensity = true;
    MinMaxCurve range = 1;
    MinMaxCurve intensity = 1;
    int maxLights = 20;
};

} // namespace Engine
