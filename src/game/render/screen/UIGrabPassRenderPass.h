#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/graphics/shading/PropertyId.h"
#include "game/render/screen/UIGrabPassSetting.h"
#include "game/render/screen/UIGrabPassTarget.h"

namespace Game {

/// Blurs the UI camera's picture into the shared target, at the settings' scale.
class UIGrabPassRenderPass final : public RenderPass {
public:
    static constexpr std::string_view m_ProfileTag = "UI Grab Pass";

    UIGrabPassRenderPass() { event = RenderPassEvent::kAfterPostProcessing; }

    static bool RTDescriptorEquals(const RenderTexture::Description& a, const RenderTexture::Description& b) {
        return a == b;
    }

    void Setup(RenderTexture& source, UIGrabPassTarget* destination);

    void OnCameraCleanup() override;
    void OnCameraSetup(RenderContext& context) override;
    void Configure(RenderContext&, const RenderTexture::Description&) override {}
    void Execute(RenderContext& context) override;

    UIGrabPassSetting settings;
    RenderTexture* m_Source = nullptr;
    UIGrabPassTarget* m_Destination = nullptr;
    PropertyId m_UIGrabPassVerticalRT = "_UIGrabPassVerticalBlurredRT";
    PropertyId m_UIGrabPassHorizontalRT = "_UIGrabPassHorizontalBlurredRT";

private:
    /// The source's, scaled and without depth; at least a pixel a side.
    RenderTexture::Description Scaled() const;
};

} // namespace Game
