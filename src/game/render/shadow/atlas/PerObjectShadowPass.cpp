/*
 * Renders the registered casters from the light into the shadow atlas. Configure publishes the
 * slices through the helper, sizes and clears the atlas and may register tagged objects; Execute
 * then fits the slices to the camera and draws each into its own rectangle. The resolve pass later
 * reads the same slices, so the two share state through the helper and the global atlas texture.
 */
#include "game/render/shadow/atlas/PerObjectShadowPass.h"

#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "game/render/shadow/atlas/PerObjectShadowHelper.h"
#include "game/render/shadow/atlas/PerObjectShadowRendererFeature.h"

namespace Game {
namespace {

constexpr int kAtlasDepthBits = 16;
/// Casters are pushed back in the atlas by their depth slope, so that a face lit at a grazing angle does not
/// stripe itself with its own shadow; the resolve's fixed bias alone covers only faces that meet the light.
constexpr RenderState::DepthOffset kCasterOffset{.slope = 8, .units = 8};

// Particles, lines and the like widen an object's bounds but are not drawn into the atlas.
bool DrawsIntoAtlas(const Renderer& renderer) {
    return dynamic_cast<const MeshRenderer*>(&renderer) ||
           dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
}

} // namespace

PerObjectShadowPass::PerObjectShadowPass(const PerObjectShadowSettings& settings, int renderPassEvent)
    : settings(settings), impl(settings) {
    event = renderPassEvent;
    // Runs once, in the body, when the slices already exist; objects that gain the tag later are
    // not picked up by this method.
    if (settings.updateMethod == UpdateMethod::OnInit)
        RegisterObjects();
}

// The helper points into this pass's own member, so the pointer must not outlive it. If another
// pass has configured since, the helper holds that one's slices and is left alone.
PerObjectShadowPass::~PerObjectShadowPass() {
    const Handle<PerObjectShadowHelper> helper = PerObjectShadowHelper::Instance();
    if (helper && helper->Impl == &impl)
        helper->Impl = nullptr;
}

void PerObjectShadowPass::RegisterObjects() {
    if (settings.objectToDraw == ObjectToDraw::ByTag)
        impl.RegisterGameObjectsByTag(settings.tag, false);
}

void PerObjectShadowPass::Configure(RenderContext& context, const RenderTexture::Description&) {
    if (const Handle<PerObjectShadowHelper> helper = PerObjectShadowHelper::Instance())
        helper->Impl = &impl;
    if (settings.maxObjects == 0)
        return;
    // The atlas request below takes its size from AtlasResolution, which this call sets.
    impl.SetupAtlasProperty();
    RenderTexture& atlas = context.GetTemporary(atlasTextureId, {.width = impl.AtlasResolution.x,
                                                                 .height = impl.AtlasResolution.y,
                                                                 .depthBits = kAtlasDepthBits,
                                                                 .format = RenderTextureFormat::Depth});
    atlas.filterMode = FilterMode::Bilinear;
    context.SetTarget(atlas);
    context.Clear(true, Color(0, 0, 0, 1));
    // Registering again is harmless, because objects that already hold a slice are skipped and
    // only new ones take a free one.
    if (settings.updateMethod == UpdateMethod::PerFrame)
        RegisterObjects();
}

void PerObjectShadowPass::Execute(RenderContext& context) {
    if (!PerObjectShadowRendererFeature::IsEnable || !impl.ShouldEvenRender() || !context.GetCamera())
        return;
    RenderTexture* const atlas = context.FindTemporary(atlasTextureId);
    if (!atlas)
        return;
    Camera& camera = *context.GetCamera();
    // Must precede the loop, which depends on the culling, offsets and matrices computed here for
    // this camera.
    impl.UpdateSliceData(camera);
    Shader::Globals().SetTexture(atlasTextureId, atlas);
    context.SetTarget(*atlas);
    for (const SliceData& slice : impl.SliceDataList) {
        if (slice.ShouldRender())
            DrawSlice(context, slice);
    }
    // DrawSlice leaves the light's matrices set, and later draws would be seen from the light
    // without this.
    context.SetViewProjection(camera.WorldToCameraMatrix(), camera.ProjectionMatrix());
}

void PerObjectShadowPass::DrawSlice(RenderContext& context, const SliceData& slice) {
    const SliceDataPerFrame& frame = slice.sliceDataPerFrame;
    context.SetViewport({static_cast<float>(frame.sliceOffset.x), static_cast<float>(frame.sliceOffset.y),
                         static_cast<float>(frame.sliceResolution.x),
                         static_cast<float>(frame.sliceResolution.y)});
    context.SetViewProjection(frame.shadowViewMatrix, frame.shadowProjMatrix);
    for (const Handle<Renderer>& renderer : slice.renderers) {
        if (!renderer || !DrawsIntoAtlas(*renderer) || !renderer->SharedMaterial())
            continue;
        // Emptied for each renderer, so that the first entry is its own draw and not the previous
        // renderer's.
        m_draws.clear();
        renderer->CollectDraws(*context.GetCamera(), m_draws);
        if (m_draws.empty())
            continue;
        // The first draw serves as a template for every submesh of its mesh, all with the one
        // shared material, so the renderer's other draws are not used.
        DrawCall call = m_draws.front();
        call.material = renderer->SharedMaterial().Get();
        call.pass = settings.usePass;
        call.state.depthOffset = kCasterOffset;
        for (call.subMesh = 0; call.subMesh < call.mesh->SubMeshCount(); ++call.subMesh)
            context.Draw(call);
    }
}

} // namespace Game
