/*
 * Grades the main camera's picture with a lookup texture. Setup supplies the target and material;
 * Execute takes the switch, intensity and exposure from static members of
 * SimpleLutRendererFeature, so a change there shows at the next draw.
 */
#include "game/render/screen/SimpleLutPass.h"

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"
#include "game/render/screen/ScreenCopy.h"
#include "game/render/screen/SimpleLutRendererFeature.h"

namespace Game {
namespace {

const PropertyId kPostExposure("_PostExposure"), kLutContribution("_LutContribution"),
    kLutParams("_Lut_Params");

} // namespace

void SimpleLutPass::Setup(RenderTexture& colorTarget, Handle<Material> material) {
    m_ColorAttachment = &colorTarget;
    m_Material = std::move(material);
}

void SimpleLutPass::Execute(RenderContext& context) {
    if (!SimpleLutRendererFeature::IsEnable || !m_Material || !m_ColorAttachment)
        return;
    const Camera* camera = context.GetCamera();
    // Other cameras keep their picture ungraded, as does a context without a camera.
    if (!camera || camera->Owner().Tag() != MainCameraTag)
        return;
    m_Material->SetFloat(kLutContribution, SimpleLutRendererFeature::Intensity);
    m_Material->SetFloat(kPostExposure, SimpleLutRendererFeature::PostExposure);
    // The size of one texel, then the last row's index: a 1024 by 32 texture would send 1/1024,
    // 1/32, 31 and 1.
    m_Material->SetVector(kLutParams, {1.0f / lutWidth, 1.0f / lutHeight, lutHeight - 1.0f, 1});
    CopyThrough(context, *m_ColorAttachment, m_TemporaryColorTexture01, *m_Material);
}

} // namespace Game
