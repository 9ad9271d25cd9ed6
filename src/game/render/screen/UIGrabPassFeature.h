#pragma once

#include "engine/graphics/components/Camera.h"
#include "game/render/screen/UIGrabPassRenderPass.h"

namespace Game {

/// Gives UI panels a blurred, frozen picture of what lies behind them. UIGrabPass switches it on through
/// Instance for the few frames that a panel needs. Renderer files list it as "UIGrabPassFeature", usually
/// inactive, with its "settings".
class UIGrabPassFeature final : public RendererFeature {
public:
    static void Describe(TypeBuilder<UIGrabPassFeature>& type);

    static inline UIGrabPassFeature* Instance = nullptr;

    void Create() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;
    void SetupRenderPasses(Camera& camera, RenderContext& context) override;
    void Dispose() override;

    UIGrabPassSetting settings;
    std::unique_ptr<UIGrabPassRenderPass> m_GrabPassRenderPass;
    std::unique_ptr<UIGrabPassTarget> m_GrabPassTarget;
    /// Found by name, and kept once found.
    Handle<Camera> UICamera;
};

} // namespace Game
