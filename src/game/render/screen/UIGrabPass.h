#pragma once

#include "engine/canvas/images/RawImage.h"
#include "engine/graphics/resources/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Shows a blurred, frozen picture of the screen behind a panel in the panel's raw image. From its enabling,
/// frame 0 draws with the grab feature active, frame 1 copies the grab, and frame 2 lets the feature go, once
/// no other open panel holds it.
class UIGrabPass final : public Behaviour {
public:
    static void Describe(TypeBuilder<UIGrabPass>& type);

    /// Panels that hold the feature on.
    static inline int s_GrabPassObjectCount = 0;

    /// Copies the feature's last grab into this panel's own texture, made at the display's size times
    /// `blurredResolutionScale` on first use. Nothing before the feature has grabbed.
    void SetupGrabTexture();
    void UnSetupGrabTexture();
    /// Gives up the panel's hold on the feature, once for each enabling.
    void CloseUIGrabPass();
    static Vector2 GetCurrResolution();

    /// For later grabs: the grab that a panel shows is at the scale left by the panel before it.
    float blurredResolutionScale = 0.3f;
    Handle<RenderTexture> grabPassRenderTexture;
    Handle<UI::RawImage> m_RawImage;
    int m_FrameCount = 0;
    bool m_IsClosed = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void HideImage();
};

} // namespace Game
