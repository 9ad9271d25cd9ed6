/*
 * Blurs the source at a reduced size in two material passes and leaves the result in the shared
 * target. Setup lends the source and the target, OnCameraSetup makes the target's texture fit,
 * Execute draws, and OnCameraCleanup drops both borrowed pointers.
 */
#include "game/render/screen/UIGrabPassRenderPass.h"

#include "base/Numeric.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"

namespace Game {

void UIGrabPassRenderPass::Setup(RenderTexture& source, UIGrabPassTarget* destination) {
    m_Source = &source;
    m_Destination = destination;
}

void UIGrabPassRenderPass::OnCameraCleanup() {
    m_Source = nullptr;
    m_Destination = nullptr;
}

// Reads m_Source without a test, so callers must check it first.
RenderTexture::Description UIGrabPassRenderPass::Scaled() const {
    RenderTexture::Description description = m_Source->GetDescription();
    // The blits need colour alone, so depth and multisampling are dropped; the fields not set here
    // stay as the source has them.
    description.depthBits = 0;
    description.samples = 1;
    const auto scaled = [&](int side) {
        // At a scale of 0.3, 1920 by 1080 becomes 576 by 324; a side of 3 gives 0.9, truncates to
        // 0 and is raised to 1.
        return std::max(Truncate<int>(static_cast<float>(side) * settings.renderScale), 1);
    };
    description.width = scaled(description.width);
    description.height = scaled(description.height);
    return description;
}

void UIGrabPassRenderPass::OnCameraSetup(RenderContext&) {
    if (!m_Destination || !m_Source)
        return;
    const RenderTexture::Description wanted = Scaled();
    // The texture is kept while its description still matches; a change of the camera's size or of
    // the scale replaces it.
    if (m_Destination->RT && RTDescriptorEquals(m_Destination->RT->GetDescription(), wanted))
        return;
    if (m_Destination->RT)
        Destroy(m_Destination->RT);
    m_Destination->RT = Asset::Create<RenderTexture>(wanted);
    m_Destination->RT->SetName("UIGrabPassTarget");
}

void UIGrabPassRenderPass::Execute(RenderContext& context) {
    if (!m_Source || !m_Destination || !m_Destination->RT || !settings.blurredMaterial)
        return;
    // The same description as the target's, so the first blit does the scaling and both blur
    // passes work at the small size.
    const RenderTexture::Description scaled = Scaled();
    RenderTexture& vertical = context.GetTemporary(m_UIGrabPassVerticalRT, scaled);
    RenderTexture& horizontal = context.GetTemporary(m_UIGrabPassHorizontalRT, scaled);
    context.Blit(*m_Source, vertical);
    context.Blit(vertical, horizontal, settings.blurredMaterial.Get(), 0);
    context.Blit(horizontal, *m_Destination->RT, settings.blurredMaterial.Get(), 1);
    // Released only now, since the last blit still reads the horizontal texture.
    context.ReleaseTemporary(m_UIGrabPassVerticalRT);
    context.ReleaseTemporary(m_UIGrabPassHorizontalRT);
}

} // namespace Game
