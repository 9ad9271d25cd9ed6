/*
 * Outlines objects in steps: a layer's renderers are drawn into a mask, a second pass turns the
 * mask into another texture, and a last pass draws the line from that. The feature hands itself to
 * the pipeline as its own render pass, so the work starts in Execute, which goes through the
 * layers in order. All layers share one material and differ in the property block that goes with
 * each draw.
 */
#include "game/render/outline/OutlineFeature.h"

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/pipeline/CommandBuffer.h"
#include "engine/graphics/pipeline/FeatureType.h"

namespace Game {
namespace {

constexpr std::string_view kShader =
#include "Outline.shader.inc"
    ;

// These values, 0 to 2, are given to the draw calls as the pass to run, so their order has to
// match the passes in kShader.
enum Pass { MaskPass, RowsPass, LinePass };

const PropertyId kColor("_Color"), kWidth("_Width"), kIntensity("_Intensity"), kBlurred("_Blurred"),
    kCutoff("_Cutoff");

std::vector<Handle<Renderer>> RenderersOf(OutlineLayer& layer, const Camera& camera) {
    std::vector<Handle<Renderer>> renderers;
    for (const Handle<SceneObject>& object : layer.Objects()) {
        for (const Handle<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
            // The shift binds before the &, so a renderer on layer 5 is kept when bit 5 of the
            // mask is set.
            if (renderer->IsActiveAndEnabled() && (camera.cullingMask >> renderer->Owner().Layer() & 1))
                renderers.push_back(renderer);
        }
    }
    return renderers;
}

PropertyBlock LookOf(const OutlineLayer& layer) {
    PropertyBlock look;
    look.SetColor(kColor, layer.color);
    // A width of 40 is drawn as 32. DrawLayer has already turned away widths below 1.
    look.SetFloat(kWidth, std::min(layer.width, OutlineLayer::kMaxWidth));
    look.SetFloat(kIntensity, layer.intensity);
    look.SetFloat(kBlurred, layer.Has(OutlineRenderMode::Blurred));
    look.SetFloat(kCutoff, layer.Has(OutlineRenderMode::AlphaTesting) ? layer.alphaCutoff : 0);
    return look;
}

const RegisterFeature<OutlineFeature> registered("OutlineFeature");

} // namespace

OutlineFeature::~OutlineFeature() {
    Dispose();
}

void OutlineFeature::Dispose() {
    // A newer feature may have taken Instance by now, and the old one must not clear it. The
    // destructor comes here too, so a second call has to be harmless.
    if (Instance == this)
        Instance = nullptr;
}

void OutlineFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    passes.push_back(this);
}

void OutlineFeature::Execute(RenderContext& context) {
    if (!IsEnable)
        return;
    // Made on the first enabled run and kept, then made again if the material or its shader is
    // gone.
    if (!m_material || !m_material->GetShader())
        m_material = Asset::Create<Material>(Asset::Create<Shader>(kShader));
    for (const auto& layer : layers->Layers())
        DrawLayer(context, *layer);
}

void OutlineFeature::DrawLayer(RenderContext& context, OutlineLayer& layer) {
    const Camera& camera = *context.GetCamera();
    const auto renderers = RenderersOf(layer, camera);
    // Leaves before a temporary texture is taken, so there is nothing to release.
    if (renderers.empty() || layer.width < 1)
        return;

    RenderTexture& picture = context.CameraTarget();
    const auto mask =
        RenderTexture::GetTemporary({picture.Width(), picture.Height(), 24, RenderTextureFormat::R8});
    const auto rows =
        RenderTexture::GetTemporary({picture.Width(), picture.Height(), 0, RenderTextureFormat::R8});
    const PropertyBlock look = LookOf(layer);

    CommandBuffer commands;
    commands.SetTarget(mask);
    commands.ClearTarget(true, Color());
    // The camera's depth has to be in the mask before the renderers are drawn against it.
    if (layer.Has(OutlineRenderMode::DepthTesting))
        commands.CopyCameraDepth();
    commands.SetViewport(camera.PixelRect());
    for (const Handle<Renderer>& renderer : renderers)
        commands.DrawRenderer(renderer, m_material, MaskPass, look);
    commands.SetTarget(rows);
    commands.Blit(mask, m_material, RowsPass, look);
    commands.Reset();
    commands.Blit(rows, m_material, LinePass, look);
    context.Execute(commands);

    // The commands name both textures, so they are released only after Execute.
    RenderTexture::ReleaseTemporary(mask);
    RenderTexture::ReleaseTemporary(rows);
}

} // namespace Game
