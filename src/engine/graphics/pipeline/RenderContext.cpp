/*
 * Turns draw calls into device draws for one camera or one render texture. It holds the present
 * target, viewport and matrices, which Reset returns to their starting values, and the light, fog
 * and time values, which are read once at construction. Draw checks a call and selects its passes;
 * DrawPass gathers values from draw, material, context and globals, then sets the device up. Named
 * temporary textures are also published as shader globals, and last until they are released or the
 * context ends.
 */
#include "engine/graphics/pipeline/RenderContext.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/device/GpuMesh.h"
#include "engine/graphics/device/GpuProgram.h"
#include "engine/graphics/device/GpuTarget.h"
#include "engine/graphics/pipeline/CommandBuffer.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/BuiltIn.h"

namespace Engine {
namespace {

constexpr float kOverlayDepth = 100000;

const PropertyId kObjectToWorld("_ObjectToWorld"), kMainTex("_MainTex");
const PropertyId kView("_View"), kProjection("_Projection"), kViewProjection("_ViewProjection");
const PropertyId kCameraPosition("_CameraPosition"), kScreenParams("_ScreenParams"), kTime("_Time");
const PropertyId kLightDirection("_LightDirection"), kLightColor("_LightColor");
const PropertyId kAmbientSky("_AmbientSky"), kAmbientGround("_AmbientGround");
const PropertyId kFogColor("_FogColor"), kFogParams("_FogParams");

// The indices are 32 bits wide, so 36 of them need 144 bytes. The count is widened before it is
// multiplied, so that a large one cannot overflow an int.
bool IsDrawable(const GraphicsBuffer& indices, int count, int instances) {
    return Device::Version() >= 310 && count > 0 && instances > 0 && count % 3 == 0 &&
           static_cast<std::size_t>(count) * sizeof(std::uint32_t) <= indices.ByteSize();
}

} // namespace

RenderContext::RenderContext(RenderTexture& target) : m_cameraTarget(&target) {
    Reset();
    SetSurroundings();
}

RenderContext::RenderContext(Camera& camera)
    : m_camera(&camera),
      m_cameraTarget(camera.targetTexture ? camera.targetTexture.Get() : &Graphics::ScreenTarget()) {
    Reset();
    SetSurroundings();
}

RenderContext::~RenderContext() {
    // Each call erases one entry, which ends the loop.
    while (!m_temporaries.empty())
        ReleaseTemporary(m_temporaries.back().first);
}

void RenderContext::SetTarget(RenderTexture& target) {
    // Called first because it may throw: the former target and viewport then stay as they were.
    GpuTarget::Of(target);
    m_target = &target;
    m_viewport = Rect(0, 0, target.Width(), target.Height());
    // A target of 200 by 100 gives (200, 100, 0.005, 0.01).
    m_values.SetVector(kScreenParams,
                       {m_viewport.width, m_viewport.height, 1 / m_viewport.width, 1 / m_viewport.height});
}

void RenderContext::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
    m_values.SetMatrix(kView, view);
    m_values.SetMatrix(kProjection, projection);
    m_values.SetMatrix(kViewProjection, projection * view);
    // The inverse view maps the eye's origin to the world, so its last column is the camera's
    // position.
    m_values.SetVector(kCameraPosition, view.Inverse().Column(3));
}

void RenderContext::Reset() {
    SetTarget(*m_cameraTarget);
    if (m_camera) {
        // Has to follow SetTarget, which sets the viewport to the whole target.
        SetViewport(m_camera->PixelRect());
        SetViewProjection(m_camera->WorldToCameraMatrix(), m_camera->ProjectionMatrix());
    } else {
        // Without a camera, one unit is one pixel, counted from a corner of the target: in one of
        // 800 by 600, (400, 300) is the centre. The near and far planes leave room for depths up
        // to kOverlayDepth either way.
        SetViewProjection(
            Matrix4x4::TRS({}, {}, {1, 1, -1}),
            Matrix4x4::Ortho(0, m_viewport.width, 0, m_viewport.height, -kOverlayDepth, kOverlayDepth));
    }
}

void RenderContext::Clear(bool depth, std::optional<Color> color) {
    // Limited to the viewport, so a camera that covers part of a target leaves the rest alone.
    GpuTarget::Of(*m_target).Clear(m_viewport, depth, color);
}

// Skips a call that has nothing to draw, without an error. An index buffer takes precedence over a
// mesh, which may then be null.
void RenderContext::Draw(const DrawCall& call) {
    if (!call.material || !call.material->GetShader())
        return;
    if (call.indexBuffer ? !IsDrawable(*call.indexBuffer, call.indexCount, call.instanceCount)
                         : !call.mesh || call.subMesh < 0 || call.subMesh >= call.mesh->SubMeshCount() ||
                               call.mesh->Data().subMeshes[call.subMesh].empty())
        return;

    SetDrawValues(call);
    const auto& passes = call.material->GetShader()->Source().passes;
    for (int pass = 0; pass < std::ssize(passes); ++pass) {
        // A negative pass draws each one whose tag matches; otherwise the index alone decides, and
        // one past the end draws nothing.
        if (call.pass < 0 ? passes[pass].tag == call.tag : pass == call.pass)
            DrawPass(call, pass);
    }
}

// Draws a quad with the source as "_MainTex", whatever the depth buffer holds and without changing
// it. The pass number counts only together with a material.
void RenderContext::Blit(Texture& source, Material* material, int pass, const PropertyBlock* properties) {
    Draw({.mesh = BuiltIn::GetMesh(Primitive::Quad).Get(),
          .material = material ? material : BuiltIn::GetMaterial("Engine/Blit").Get(),
          .pass = material ? pass : 0,
          .properties = properties,
          .mainTexture = &source,
          .state = {.cull = CullMode::Off, .depthTest = DepthTest::Always, .depthWrite = false}});
}

void RenderContext::Blit(Texture& source, RenderTexture& destination, Material* material, int pass,
                         const PropertyBlock* properties) {
    // SetTarget resets the viewport, so both are kept here, and the viewport is put back last.
    RenderTexture* const target = m_target;
    const Rect viewport = m_viewport;
    SetTarget(destination);
    Blit(source, material, pass, properties);
    SetTarget(*target);
    SetViewport(viewport);
}

// Asking again with an equal description returns the same texture with its contents. A different
// description releases the old one, so references to it must no longer be used.
RenderTexture& RenderContext::GetTemporary(PropertyId name, RenderTexture::Description description) {
    // A size that was halved down to 0 becomes 1, so a chain of ever smaller textures needs no
    // check of its own.
    description.width = std::max(description.width, 1);
    description.height = std::max(description.height, 1);
    if (RenderTexture* held = FindTemporary(name)) {
        if (held->GetDescription() == description)
            return *held;
        ReleaseTemporary(name);
    }
    const auto target = RenderTexture::GetTemporary(description);
    target->SetName(name.Name());
    m_temporaries.emplace_back(name, target);
    Shader::Globals().SetTexture(name, target);
    return *target;
}

void RenderContext::ReleaseTemporary(PropertyId name) {
    const auto held =
        std::ranges::find(m_temporaries, name, &std::pair<PropertyId, Handle<RenderTexture>>::first);
    if (held == m_temporaries.end())
        return;
    // The name may have been given another texture since, which must stay.
    if (Shader::Globals().GetTexture(name) == held->second)
        Shader::Globals().SetTexture(name, nullptr);
    RenderTexture::ReleaseTemporary(held->second);
    m_temporaries.erase(held);
}

// Gives nullptr for an unknown name and also for a texture that has been destroyed meanwhile.
RenderTexture* RenderContext::FindTemporary(PropertyId name) const {
    const auto held =
        std::ranges::find(m_temporaries, name, &std::pair<PropertyId, Handle<RenderTexture>>::first);
    return held == m_temporaries.end() || !held->second ? nullptr : held->second.Get();
}

void RenderContext::CopyCameraDepth() {
    GpuTarget::Of(*m_target).CopyDepthFrom(GpuTarget::Of(*m_cameraTarget));
}

// Changes that the commands make to target, viewport or matrices remain afterwards, as nothing is
// reset here.
void RenderContext::Execute(const CommandBuffer& commands) {
    for (const auto& command : commands.m_commands)
        command(*this);
}

void RenderContext::SetSurroundings() {
    const auto time = static_cast<float>(Time::Now());
    // At 40 seconds this is (2, 40, 80, 120). It does not advance during the context's life, so
    // its draws agree on the time.
    m_values.SetVector(kTime, {time / 20, time, time * 2, time * 3});

    const Handle<Light> light = Light::Main();
    // Points towards the light, against the direction in which it shines; straight up without one.
    m_values.SetVector(kLightDirection, {light ? -light->GetTransform().Forward() : Vector3::Up(), 0});
    m_values.SetColor(kLightColor, light ? light->color * light->intensity : Color());

    const RenderSettings& settings = RenderSettings::Current();
    // The mode is 0 when fog is off and also without a camera, so overlays get no fog.
    const float fogMode = settings.fog && m_camera ? static_cast<float>(settings.fogMode) : 0;
    m_values.SetColor(kAmbientSky, settings.ambientSkyColor);
    m_values.SetColor(kAmbientGround, settings.ambientGroundColor);
    m_values.SetColor(kFogColor, settings.fogColor);
    m_values.SetVector(kFogParams,
                       {fogMode, settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance});
    m_probes = settings.lightProbes;
}

void RenderContext::SetDrawValues(const DrawCall& call) {
    // Otherwise the texture or probe light of the previous draw would carry over to this one.
    m_drawValues.Clear();
    m_drawValues.SetMatrix(kObjectToWorld, call.objectToWorld);
    if (call.mainTexture)
        m_drawValues.SetTexture(kMainTex, call.mainTexture);
    if (call.useLightProbes && m_probes) {
        // One sample at the object's origin serves the whole object. Sky and ground get the same
        // colour, so the ambient light no longer varies between them.
        const Color ambient = m_probes->Sample(call.objectToWorld.Column(3).XYZ());
        m_drawValues.SetColor(kAmbientSky, ambient);
        m_drawValues.SetColor(kAmbientGround, ambient);
    }
}

void RenderContext::DrawPass(const DrawCall& call, int pass) {
    Shader& shader = *call.material->GetShader();
    const bool procedural = call.indexBuffer != nullptr;
    // Skinning needs both the matrices in the call and the weights in the mesh. The test for
    // procedural comes first because such a call may have no mesh.
    const bool skinned = !procedural && !call.bones.empty() && !call.mesh->Data().boneWeights.empty();
    const bool instanced = !procedural && !call.instances.empty();
    const GpuProgram* program = GpuProgram::Of(shader, pass, *call.material, skinned, instanced, procedural);
    // Runs from the narrowest source to the widest, with the draw's own "_MainTex" and ambient
    // colours ahead of those of the material and the context. The call's properties may be null.
    const PropertyBlock* const values[] = {&m_drawValues, call.properties, call.material, &m_values,
                                           &Shader::Globals()};
    if (!program || !program->HasBuffers(values))
        return;

    // Making the target disturbs the bound textures, and binding those disturbs the bound target.
    GpuTarget& target = GpuTarget::Of(*m_target);
    program->Use(values, call.bones, call.instances);
    target.BindForDrawing();

    // One device call has one winding, so the first instance decides for all of them, and a list
    // should not mix mirrored and unmirrored matrices.
    const Matrix4x4& objectToWorld = instanced ? call.instances.front() : call.objectToWorld;
    // A scale of (-1, 1, 1) has determinant -1 and turns the triangles round. If the pipeline
    // inverts culling as well, the two cancel out.
    const bool mirrored = (objectToWorld.Determinant() < 0) != RenderPipeline::InvertsCulling();
    // The call's settings hold over the material's, and those over the shader pass's.
    Device::SetState(call.state.Over(call.material->state).Over(shader.Source().passes[pass].state),
                     mirrored);
    Device::SetViewport(m_viewport);
    Device::SetScissor(call.scissor);
    if (procedural)
        GpuMesh::DrawProcedural(*call.indexBuffer, call.indexCount, call.instanceCount);
    else
        GpuMesh::Draw(*call.mesh, call.subMesh, instanced ? static_cast<int>(call.instances.size()) : 1,
                      instanced);
}

} // namespace Engine
