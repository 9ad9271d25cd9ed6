/*
 * Draws one camera's view in a fixed order: pass setup, culling, clearing, opaque draws, sky,
 * copies for shaders, then transparent draws, with the render passes run in between by their event
 * numbers. The passes are sorted once in the constructor, and m_nextPass moves through them only
 * forwards, so none runs twice. Cull fills and sorts m_draws, which DrawAll then sends to the
 * shared RenderContext. That context is reset after each pass, so the next step starts from the
 * camera's own target and matrices.
 */
#include "engine/graphics/pipeline/CameraPicture.h"

#include "base/Log.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Mesh.h"

namespace Engine {
namespace {

// Passes with a lower event run before the sky and the texture copies, those from 400 on after
// them: 399 comes before, 400 after.
constexpr int kSkyEvent = 400;

const PropertyId kDepthTexture("_CameraDepthTexture"), kOpaqueTexture("_CameraOpaqueTexture");

} // namespace

// The list's kind is worked out from the parameter because Forward() reads m_passTag, which is
// declared last and not yet set at that point.
CameraPicture::CameraPicture(Camera& camera, Passes passes, std::string_view passTag)
    : m_camera(camera), m_context(camera), m_draws(passTag != ShaderSource::kForwardTag),
      m_features(std::move(passes.features)), m_passes(std::move(passes.passes)), m_passTag(passTag) {
    if (!camera.renderPostProcessing)
        std::erase_if(m_passes,
                      [](RenderPass* pass) { return pass->event == RenderPassEvent::kPostProcessing; });
    if (!camera.renderShadows)
        std::erase_if(m_passes,
                      [](RenderPass* pass) { return pass->event == RenderPassEvent::kAfterShadows; });
    // RunPassesBefore stops at the first pass that is not due, so it relies on this order. Passes
    // with equal events keep the order in which they were given.
    std::ranges::stable_sort(m_passes, {}, &RenderPass::event);
}

// Passes are cleaned up before the copies go, and each global name is cleared before its texture
// is released. Cleanup also reaches passes after DrawBackground, which does not set them up.
CameraPicture::~CameraPicture() {
    for (RenderPass* pass : m_passes)
        Guarded([&] { pass->OnCameraCleanup(); });
    for (const auto& [name, copy] : m_copies) {
        Shader::Globals().SetTexture(name, nullptr);
        RenderTexture::ReleaseTemporary(copy);
    }
}

void CameraPicture::Draw() {
    SetUpPasses();
    Cull();
    Clear();
    RunPassesBefore(RenderPassEvent::kAfterOpaques);
    DrawAll(m_draws.Opaque());
    RunPassesBefore(kSkyEvent);
    // With another tag the picture ends here, so passes from kSkyEvent on do not run.
    if (!Forward())
        return;
    DrawSky();
    // Taken between the sky and the transparent draws, so that these can sample what lies behind
    // them.
    if (m_camera.requiresDepthTexture)
        PublishCopy(kDepthTexture, RenderTextureFormat::Depth);
    if (m_camera.requiresOpaqueTexture)
        PublishCopy(kOpaqueTexture, RenderTextureFormat::RGBA32);
    RunPassesBefore(RenderPassEvent::kAfterTransparents);
    DrawAll(m_draws.Transparent());
    RunPassesBefore(std::numeric_limits<int>::max());
}

void CameraPicture::DrawBackground() {
    Clear();
    if (Forward())
        DrawSky();
}

void CameraPicture::SetUpPasses() {
    for (RendererFeature* feature : m_features) {
        Guarded([&] { feature->SetupRenderPasses(m_camera, m_context); });
        m_context.Reset();
    }
    // Read once, after the features' setup, so every pass is configured with the same description.
    const RenderTexture::Description target = m_context.CameraTarget().GetDescription();
    for (RenderPass* pass : m_passes) {
        Guarded([&] {
            pass->OnCameraSetup(m_context);
            pass->Configure(m_context, target);
        });
        m_context.Reset();
    }
}

void CameraPicture::Cull() {
    const Frustum frustum(m_camera.ProjectionMatrix() * m_camera.WorldToCameraMatrix());
    const Vector3 eye = m_camera.GetTransform().Position(), forward = m_camera.GetTransform().Forward();

    // In the order of creation, so that things at one distance do not swap places as others come and go.
    std::vector<Renderer*> renderers = Renderer::All();
    // Keeps layers whose bit is set in the mask. With mask 5, layer 2 gives 5 >> 2 & 1 = 1 and
    // stays, while layer 1 gives 0 and goes.
    std::erase_if(renderers, [&](Renderer* renderer) {
        return !(m_camera.cullingMask >> renderer->Owner().Layer() & 1) ||
               !(Forward() || renderer->castShadows);
    });
    std::ranges::sort(renderers, {}, &Renderer::InstanceId);

    std::vector<DrawCall> calls;
    for (Renderer* renderer : renderers) {
        Guarded([&] {
            const Bounds bounds = renderer->WorldBounds();
            if (!frustum.Touches(bounds))
                return;
            const Vector3 offset = bounds.center - eye;
            // Orthographic rays are parallel, so only the depth along the view counts. For an
            // offset of (3, 0, 4) and a forward of (0, 0, 1) that is 4, where a perspective camera
            // takes 5.
            const float distance = m_camera.orthographic ? Vector3::Dot(offset, forward) : offset.Magnitude();
            calls.clear();
            renderer->CollectDraws(m_camera, calls);
            for (DrawCall& call : calls) {
                // Must be set before Add, which drops calls without it from a shadow camera's
                // list.
                call.castShadows = renderer->castShadows;
                m_draws.Add(call, renderer->sortingOrder, distance);
            }
        });
    }
    // Listeners add their draws before the sort, as a later Add would empty the sorted list.
    RaiseGuarded(RenderPipeline::CollectDraws(), m_camera, m_draws);
    m_draws.Sort();
}

void CameraPicture::Clear() {
    if (m_camera.clearFlags == CameraClearFlags::Depth)
        m_context.Clear(true, {});
    else if (m_camera.clearFlags != CameraClearFlags::Nothing)
        m_context.Clear(true, m_camera.backgroundColor);
}

void CameraPicture::DrawAll(std::span<const DrawList::Entry* const> entries) {
    for (const DrawList::Entry* entry : entries) {
        Guarded([&] {
            if (Forward() || entry->call.pass >= 0) {
                m_context.Draw(entry->call);
                return;
            }
            // The entries are const, so the tag is changed in a copy. A call that names its pass
            // by index has been drawn above as it is, since the tag plays no part there.
            DrawCall call = entry->call;
            call.tag = m_passTag;
            m_context.Draw(call);
        });
    }
}

void CameraPicture::DrawSky() {
    if (m_camera.clearFlags != CameraClearFlags::Skybox)
        return;
    // Without a skybox material, RenderContext::Draw skips the call. Depth is not written, so the
    // sky cannot hide the transparent draws that follow.
    m_context.Draw({.mesh = BuiltIn::GetMesh(Primitive::Quad).Get(),
                    .material = RenderSettings::Current().skybox.Get(),
                    .state = {.cull = CullMode::Off, .depthWrite = false}});
}

void CameraPicture::PublishCopy(PropertyId name, RenderTextureFormat format) {
    RenderTexture& source = m_context.CameraTarget();
    const auto copy =
        RenderTexture::GetTemporary({.width = source.Width(), .height = source.Height(), .format = format});
    // Noted before it is filled, so that the destructor releases it even if a step below throws.
    m_copies.emplace_back(name, copy);
    m_context.SetTarget(*copy);
    if (format == RenderTextureFormat::Depth)
        m_context.CopyCameraDepth();
    else
        m_context.Blit(source);
    m_context.Reset();
    Shader::Globals().SetTexture(name, copy);
}

void CameraPicture::RunPassesBefore(int event) {
    for (; m_nextPass < m_passes.size() && m_passes[m_nextPass]->event < event; ++m_nextPass) {
        Guarded([&] { m_passes[m_nextPass]->Execute(m_context); });
        m_context.Reset();
    }
}

} // namespace Engine
