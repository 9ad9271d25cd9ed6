/*
 * Copies the splash's values from the feature's static fields into the material, then runs the
 * camera's picture through that material.
 */
#include "game/render/screen/SimpleScreenWaterPass.h"

#include "engine/graphics/shading/Material.h"
#include "game/render/screen/ScreenCopy.h"
#include "game/render/screen/SimpleScreenWaterRendererFeature.h"

namespace Game {
namespace {

const PropertyId kPower("_Power"), kSplash("_Splash"), kDecay("_Decay");

} // namespace

void SimpleScreenWaterPass::Setup(RenderTexture& colorTarget, Handle<Material> material) {
    m_ColorAttachment = &colorTarget;
    m_Material = std::move(material);
}

void SimpleScreenWaterPass::Execute(RenderContext& context) {
    using Feature = SimpleScreenWaterRendererFeature;
    // The flag is tested at drawing time, so the pass may stay queued between splashes and costs
    // no copy then.
    if (!Feature::IsEnable || !m_Material || !m_ColorAttachment)
        return;
    // All three values must be in the material before CopyThrough draws with it.
    m_Material->SetFloat(kPower, Feature::Intensity);
    m_Material->SetFloat(kSplash, Feature::SplashAnim);
    m_Material->SetFloat(kDecay, Feature::Decay);
    CopyThrough(context, *m_ColorAttachment, m_TemporaryColorTexture01, *m_Material);
}

} // namespace Game
