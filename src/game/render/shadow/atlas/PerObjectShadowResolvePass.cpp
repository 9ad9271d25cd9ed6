/*
 * Draws the shadow volumes of all rendering slices in one instanced call, either to the current
 * target or to a separate screen-sized texture. The slices come through the helper from the caster
 * pass, whose Execute must have updated them for this camera first.
 */
#include "game/render/shadow/atlas/PerObjectShadowResolvePass.h"

#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"
#include "game/render/shadow/atlas/PerObjectShadowHelper.h"
#include "game/render/shadow/atlas/PerObjectShadowResolveRendererFeature.h"

namespace Game {
namespace {

const PropertyId kWorldToUV(PerObjectShadowImpl::s_WorldToUVMatrix);
const PropertyId kSliceRect(PerObjectShadowImpl::s_SliceUVOffsetExtend);
const PropertyId kTexelSize(PerObjectShadowImpl::s_TexelSize);

} // namespace

PerObjectShadowResolvePass::PerObjectShadowResolvePass(const PerObjectShadowResolveSettings& settings)
    : resolveSettings(settings) {
    // Copied once, while the other settings are read through the reference, so a later change of
    // event does not reach this pass.
    event = settings.renderPassEvent;
}

PerObjectShadowImpl* PerObjectShadowResolvePass::Impl() {
    const Handle<PerObjectShadowHelper> helper = PerObjectShadowHelper::Instance();
    return helper ? helper->Impl : nullptr;
}

void PerObjectShadowResolvePass::Configure(RenderContext& context,
                                           const RenderTexture::Description& cameraTarget) {
    if (!resolveSettings.resolveToRenderTexture)
        return;
    RenderTexture& target =
        context.GetTemporary(sssmTextureId, {.width = cameraTarget.width,
                                             .height = cameraTarget.height,
                                             .format = resolveSettings.renderTextureFormat});
    target.filterMode = FilterMode::Bilinear;
    context.SetTarget(target);
    // Clearing happens here, before Execute decides whether to draw, so a frame without slices
    // still leaves a plain white texture.
    context.Clear(true, Color(1, 1, 1, 1));
}

void PerObjectShadowResolvePass::Execute(RenderContext& context) {
    PerObjectShadowImpl* const impl = Impl();
    if (!PerObjectShadowResolveRendererFeature::IsEnable || !impl || !resolveSettings.resolveMat ||
        !impl->ShouldEvenRender())
        return;
    if (resolveSettings.resolveToRenderTexture) {
        RenderTexture* const target = context.FindTemporary(sssmTextureId);
        if (!target)
            return;
        Shader::Globals().SetTexture(sssmTextureId, target);
        context.SetTarget(*target);
        context.SetViewport(
            {0, 0, static_cast<float>(target->Width()), static_cast<float>(target->Height())});
    }
    const std::vector<Matrix4x4>& worldToUV = impl->WorldToAtlasUVMatrixArray();
    // Without rendering slices there are no instances to draw.
    if (worldToUV.empty())
        return;
    // Each getter fills its own vector, so these references stay good together. Entry i of every
    // array belongs to the same slice, which lets the instance index select all three.
    const std::vector<Matrix4x4>& volumes = impl->FrustumLocalToWorldMatrixArray();
    block.SetMatrices(kWorldToUV, worldToUV);
    block.SetVectors(kSliceRect, impl->SliceUVOffsetExtendArray());
    const Vector2 texel = impl->TexelSize();
    // The texel size is the same for the whole atlas, so it is a global and not a per-instance
    // array.
    Shader::Globals().SetVector(kTexelSize, {texel.x, texel.y, 0, 0});
    context.Draw({.mesh = PerObjectShadowImpl::FrustumCube().Get(),
                  .material = resolveSettings.resolveMat.Get(),
                  .pass = 0,
                  .instances = volumes,
                  .properties = &block});
}

} // namespace Game
