#pragma once

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "game/core/Prelude.h"

namespace Game {

/// A camera looking straight down at the water's ripples, whose picture, position and size it publishes as
/// "_RippleRenderTexture", "_RippleCamPosition" and "_RippleOrthographicCamSize"; the water's material takes
/// the keyword "_RIPPLE" while it is enabled.
class WaterRippleCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<WaterRippleCamera>& type);

    static inline WaterRippleCamera* Instance = nullptr;

    /// Its own camera unless set.
    Handle<Camera> cam;
    /// Carried for the scene; nothing reads it.
    Handle<Transform> ripple;
    Handle<RenderTexture> rippleRT;
    Handle<MeshRenderer> WaterRenderer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Game
