#pragma once

#include "engine/graphics/resources/LightProbes.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

/// A scene's fog, ambient light and sky. The active scene's are in force.
struct RenderSettings {
    static void Describe(TypeBuilder<RenderSettings>& type);

    /// The active scene's, to read and change. They start as those of its first SceneLighting, and last as
    /// long as the scene.
    static RenderSettings& Current();

    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    /// The light on surfaces that face up, and on those that face down.
    Color ambientSkyColor{0.35f, 0.38f, 0.42f};
    Color ambientGroundColor{0.2f, 0.19f, 0.18f};
    /// Take the place of the ambient colours for the renderers that use them.
    Handle<LightProbes> lightProbes;

    Handle<Material> skybox;
};

/// Carries a scene's render settings in its file.
class SceneLighting final : public Component {
public:
    static void Describe(TypeBuilder<SceneLighting>& type);

    RenderSettings settings;
};

} // namespace Engine
