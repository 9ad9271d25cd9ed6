/*
 * Draws the blended colour adjustment over a colour target in two steps: Setup hands in the target
 * and the material, then Execute reads the current volume stack, writes three floats to the
 * material and sends the picture through it. Without an earlier Setup, Execute finds null members
 * and draws nothing.
 */
#include "game/render/screen/AdditionPostProcessPass.h"

#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"
#include "engine/graphics/volumes/VolumeStack.h"
#include "game/render/screen/BrightnessSaturationContrast.h"
#include "game/render/screen/ScreenCopy.h"

namespace Game {
namespace {

const PropertyId kBrightness("_Brightness"), kSaturation("_Saturation"), kContrast("_Contrast");

/// A value that no volume overrides is sent as the one that changes nothing.
float ValueOf(const ClampedFloatParameter& parameter) {
    // A brightness of 0 without an override goes out as 1, while an overridden 0 goes out as 0.
    return parameter.overrideState ? parameter.value : BrightnessSaturationContrast::kNeutral;
}

} // namespace

void AdditionPostProcessPass::Setup(RenderTexture& colorTarget, Handle<Material> material) {
    m_ColorAttachment = &colorTarget;
    m_Material = std::move(material);
}

void AdditionPostProcessPass::Execute(RenderContext& context) {
    m_BrightnessSaturationContrast = &VolumeStack::Current().Get<BrightnessSaturationContrast>();
    const BrightnessSaturationContrast& adjustment = *m_BrightnessSaturationContrast;
    if (!adjustment.active || !m_Material || !m_ColorAttachment)
        return;
    m_Material->SetFloat(kBrightness, ValueOf(adjustment.brightness));
    m_Material->SetFloat(kSaturation, ValueOf(adjustment.saturation));
    m_Material->SetFloat(kContrast, ValueOf(adjustment.contrast));
    CopyThrough(context, *m_ColorAttachment, m_TemporaryColorTexture01, *m_Material);
}

} // namespace Game
