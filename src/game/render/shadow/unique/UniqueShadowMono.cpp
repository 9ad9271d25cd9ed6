/*
 * Fits an orthographic camera around one object's casting renderers as the light sees them, and
 * publishes the resulting world-to-texture matrix. OnEnable collects renderers and materials,
 * lists the shared camera and takes ownership of it. Each OnLateUpdate then measures the box
 * (SetFocus), places the camera (UpdateFocus), tests it (CheckVisibility) and switches the keyword
 * on or off; each step reads what the one before it wrote, so the order matters. The camera, the
 * owner, the enabled list and the living count are static and shared by all instances, while the
 * texture, the matrix and the materials belong to each one.
 */
#include "game/render/shadow/unique/UniqueShadowMono.h"

#include "engine/graphics/shading/Material.h"
#include "engine/graphics/shading/Shader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"

#include <limits>

namespace Game {
namespace {

const RegisterType<UniqueShadowMono, Behaviour> registered("UniqueShadowMono");

const PropertyId kKeyword(UniqueShadowMono::UNIQUE_SHADOW);

// The gap between the shadow camera and the nearest face of the box. UpdateFocus moves the camera
// back by it and also adds it to the far distance, so that the far plane still meets the farthest
// face.
constexpr float kNearPlane = 0.1f;
/// The depth given to a box that has none along the light, such as a card facing it, in world units.
constexpr float kThinnestDepth = 0.01f;

} // namespace

const PropertyId UniqueShadowMono::Uniforms::_UniqueShadowMatrix("_UniqueShadowMatrix");
const PropertyId UniqueShadowMono::Uniforms::_UniqueShadowFilterWidth("_UniqueShadowFilterWidth");
const PropertyId UniqueShadowMono::Uniforms::_UniqueShadowTexture("_UniqueShadowTexture");

std::vector<EnumName> EnumNames(ShadowResolution) {
    return {{"_256", ShadowResolution::_256},
            {"_512", ShadowResolution::_512},
            {"_1024", ShadowResolution::_1024},
            {"_2048", ShadowResolution::_2048},
            {"_4096", ShadowResolution::_4096}};
}

void UniqueShadowMono::Describe(TypeBuilder<UniqueShadowMono>& type) {
    type.Field<&UniqueShadowMono::inclusionMask>("inclusionMask")
        .Field<&UniqueShadowMono::cullingDistance>("cullingDistance")
        .Field<&UniqueShadowMono::shadowSize>("shadowSize")
        .Field<&UniqueShadowMono::target>("target")
        .Field<&UniqueShadowMono::boundScale>("boundScale")
        .Field<&UniqueShadowMono::yOffset>("yOffset")
        .Field<&UniqueShadowMono::depthBias>("depthBias")
        .Field<&UniqueShadowMono::sceneCaptureDistance>("sceneCaptureDistance")
        .Field<&UniqueShadowMono::offset>("offset")
        .Field<&UniqueShadowMono::radius>("radius")
        .Field<&UniqueShadowMono::lightSource>("lightSource");
}

// Empty handles and duplicates are refused: a camera listed twice would have its depth drawn twice
// in one pass.
void UniqueShadowMono::AddShadowCamera(const Handle<Camera>& camera) {
    if (camera && std::ranges::find(cameras, camera) == cameras.end())
        cameras.push_back(camera);
}

void UniqueShadowMono::RemoveShadowCamera(const Handle<Camera>& camera) {
    std::erase(cameras, camera);
}

void UniqueShadowMono::DropDestroyedCameras() {
    std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera; });
}

// The choice is cached, so changing `lightSource` later has no effect while the cached light
// exists. Once that light is destroyed its handle tests false and the next call chooses again.
Handle<Light> UniqueShadowMono::light() {
    if (!_light)
        _light = lightSource ? lightSource : Light::Main();
    return _light;
}

Vector3 UniqueShadowMono::targetPosition() const {
    const Transform& from = target ? *target : GetTransform();
    return from.Position() + from.Right() * offset.x + from.Up() * offset.y + from.Forward() * offset.z;
}

void UniqueShadowMono::DisableKeyword() {
    for (const Handle<Material>& material : m_MaterialInstances) {
        if (material)
            material->DisableKeyword(kKeyword);
    }
}

// Needs the matrix that UpdateFocus made this frame. Each material gets its own copy of the values
// besides the global ones.
void UniqueShadowMono::SetUniforms() {
    for (const Handle<Material>& material : m_MaterialInstances) {
        if (!material)
            continue;
        material->EnableKeyword(kKeyword);
        material->SetMatrix(Uniforms::_UniqueShadowMatrix, m_ShadowMatrix);
        material->SetTexture(Uniforms::_UniqueShadowTexture, m_UniqueShadowTexture);
    }
    ShaderGlobals& globals = Shader::Globals();
    globals.EnableKeyword(kKeyword);
    globals.SetMatrix(Uniforms::_UniqueShadowMatrix, m_ShadowMatrix);
    globals.SetTexture(Uniforms::_UniqueShadowTexture, m_UniqueShadowTexture);
}

// The object stays inactive until the camera has been set up and disabled, so the camera is at no
// moment both active and enabled. The aspect is 1 because the texture is square.
void UniqueShadowMono::MakeShadowCamera(int cullingMask) {
    const auto object = SceneObject::Create("__Unique Camera__");
    object->SetActive(false);
    shadowCamera = object->AddComponent<Camera>();
    shadowCamera->clearFlags = CameraClearFlags::Depth;
    shadowCamera->cullingMask = cullingMask;
    shadowCamera->orthographic = true;
    shadowCamera->depth = -100;
    shadowCamera->SetAspect(1.0f);
    shadowCamera->useRendererFeatures = false;
    // It draws only when the feature asks, never as one of the frame's cameras.
    shadowCamera->SetEnabled(false);
    object->SetActive(true);
    // Shared by the instances of every scene, so it must not go with the scene that happened to be active.
    KeepAcrossScenes(*object);
}

// The renderers and materials are a snapshot: children added later take no part until Init runs
// again. Materials come only from renderers that receive shadows, whereas casting is checked in
// SetFocus at each call and may change at run time.
void UniqueShadowMono::Init() {
    if (!shadowCamera)
        MakeShadowCamera(inclusionMask);
    m_ShadowmapFormat = RenderTextureFormat::Depth;
    m_MaterialInstances.clear();
    m_Renderers = Owner().GetComponentsInChildren<Renderer>(true);
    for (const Handle<Renderer>& renderer : m_Renderers) {
        if (!renderer->receiveShadows)
            continue;
        for (const Handle<Material>& material : renderer->OwnMaterials())
            m_MaterialInstances.push_back(material);
    }
    if (!target)
        target = GetTransform();
    SetFocus();
}

void UniqueShadowMono::SetFocus() {
    if (shadowCamera)
        shadowCamera->cullingMask = inclusionMask;
    bool first = true;
    for (const Handle<Renderer>& renderer : m_Renderers) {
        if (!renderer || !renderer->castShadows)
            continue;
        const Bounds bounds = renderer->WorldBounds();
        // The first caster replaces the old box instead of growing it; otherwise the box would
        // keep every place the object has been. For the later ones two opposite corners are
        // enough, as both boxes lie along the world axes.
        if (first) {
            m_Bounds = bounds;
            first = false;
        } else {
            m_Bounds.Encapsulate(bounds.Min());
            m_Bounds.Encapsulate(bounds.Max());
        }
    }
    // Both fields are overwritten at every call, so loaded values do not outlast Init. Extents of
    // (1, 2, 2) have a length of 3, which a `boundScale` of 1.5 turns into a radius of 4.5.
    offset = m_Bounds.center - (target ? target->Position() : GetTransform().Position());
    radius = boundScale * std::max(m_Bounds.extents.Magnitude(), std::numeric_limits<float>::denorm_min());
    // This depth buffer is not reversed: the bias pulls the compared depth towards the light.
    const float bias = -depthBias;
    // Maps projected coordinates from -1..1 to the 0..1 of texture and depth: x = -1 gives 0 and x
    // = 1 gives 1. With a `depthBias` of 0.005 the depth row adds 0.495, so a depth of 1 becomes
    // 0.995.
    m_ShadowSpaceMatrix = Matrix4x4();
    m_ShadowSpaceMatrix.SetRow(0, {0.5f, 0, 0, 0.5f});
    m_ShadowSpaceMatrix.SetRow(1, {0, 0.5f, 0, 0.5f});
    m_ShadowSpaceMatrix.SetRow(2, {0, 0, 0.5f, 0.5f + bias});
    m_ShadowSpaceMatrix.SetRow(3, {0, 0, 0, 1});
}

// Appends the eight corners without clearing the list, which the caller must do. All eight are
// needed once the box is turned: a unit square seen at 45 degrees has two opposite corners in
// line, giving a width of 0, while the other two show the true 1.41.
void UniqueShadowMono::GetAABBCorners(const Bounds& box) {
    const Vector3 min = box.Min(), max = box.Max();
    for (const Vector3 corner :
         {min, max, Vector3(max.x, min.y, min.z), Vector3(min.x, max.y, min.z), Vector3(min.x, min.y, max.z),
          Vector3(max.x, max.y, min.z), Vector3(max.x, min.y, max.z), Vector3(min.x, max.y, max.z)})
        aabbBoundsList.push_back(corner);
}

// The caller must have made sure that light() finds a light, since it is used unchecked here.
bool UniqueShadowMono::UpdateFocus() {
    const Handle<Light> sun = light();
    const Matrix4x4 worldToLight = sun->GetTransform().WorldToLocal();
    constexpr float kLargest = std::numeric_limits<float>::max();
    Vector3 min(kLargest, kLargest, kLargest), max(-kLargest, -kLargest, -kLargest);
    GetAABBCorners(m_Bounds);
    for (const Vector3 corner : aabbBoundsList) {
        const Vector3 local = worldToLight.MultiplyPoint(corner);
        min = Vector3::Min(min, local);
        max = Vector3::Max(max, local);
    }
    // Emptied before the early return as well; corners left over from one frame would stretch the
    // next frame's fit.
    aabbBoundsList.clear();
    if (!shadowCamera)
        return false;
    // The missing depth is split between both sides, so the box keeps its centre: a flat box at z
    // = 4 becomes 3.995 to 4.005.
    if (const float missing = kThinnestDepth - (max.z - min.z); missing > 0) {
        min.z -= missing / 2;
        max.z += missing / 2;
    }

    // `boundScale` widens only the two sides of the view; the depth range stays that of the box.
    const float top = (max.y - min.y) * 0.5f * boundScale;
    const float right = (max.x - min.x) * 0.5f * boundScale;
    const float far = (max.z - min.z) + kNearPlane;
    // A box that shows the light no area, or a scale of 0, has no projection; its shadow is left off.
    if (!(top > 0 && right > 0 && far > kNearPlane))
        return false;
    shadowCamera->orthographicSize = top;
    shadowCamera->nearClipPlane = kNearPlane;
    shadowCamera->farClipPlane = far;
    const Matrix4x4 projection = Matrix4x4::Ortho(-right, right, -top, top, kNearPlane, far);
    shadowCamera->SetProjectionMatrix(projection);

    // With a box from z = 2 to z = 5 in light space the camera stands at 1.9 and the far distance
    // is 3.1, so the clip planes fall on 2 and 5. A `yOffset` of 0.5 centres the view on the box.
    const Vector3 place((min.x + max.x) / 2, min.y + (max.y - min.y) * std::clamp(yOffset, 0.0f, 1.0f),
                        min.z - kNearPlane);
    Transform& camera = shadowCamera->GetTransform();
    camera.SetPosition(sun->GetTransform().TransformPoint(place));
    camera.SetRotation(sun->GetTransform().Rotation());
    // Reads from right to left: world to camera, camera to projection, projection to texture. The
    // camera must already have been moved, because its view matrix follows from its transform.
    m_ShadowMatrix = m_ShadowSpaceMatrix * projection * shadowCamera->WorldToCameraMatrix();
    return true;
}

// Tests the object against the shadow camera, not the player's, so UpdateFocus has to place that
// camera first. The distance is compared squared, which spares a root: the default 100 is tested
// as 10000.
bool UniqueShadowMono::CheckVisibility() {
    if (!target || !shadowCamera)
        return false;
    planesCache.emplace(shadowCamera->ProjectionMatrix() * shadowCamera->WorldToCameraMatrix());
    const Vector3 centre = targetPosition();
    if ((centre - shadowCamera->GetTransform().Position()).SqrMagnitude() >=
        cullingDistance * cullingDistance)
        return false;
    return planesCache->Touches({centre, Vector3(radius, radius, radius)});
}

// A texture already held is kept, so a new `shadowSize` counts only after DisposeRenderTarget. The
// camera is pointed at the texture in either case, which is what a new owner needs at a hand-over.
void UniqueShadowMono::AllocRenderTarget() {
    if (!m_UniqueShadowTexture) {
        const int side = static_cast<int>(shadowSize);
        m_UniqueShadowTexture = RenderTexture::GetTemporary(
            {.width = side, .height = side, .depthBits = k_ShadowmapBufferBits, .format = m_ShadowmapFormat});
        m_UniqueShadowTexture->filterMode = FilterMode::Bilinear;
        m_UniqueShadowTexture->wrapMode = WrapMode::Clamp;
    }
    if (shadowCamera)
        shadowCamera->targetTexture = m_UniqueShadowTexture;
}

void UniqueShadowMono::DisposeRenderTarget() {
    if (!m_UniqueShadowTexture)
        return;
    // The camera and the globals are cleared only if they still hold this texture, since another
    // instance may have put its own there. This comes before the release, so that neither is left
    // with a texture that has been given up.
    if (shadowCamera && shadowCamera->targetTexture == m_UniqueShadowTexture)
        shadowCamera->targetTexture = nullptr;
    ShaderGlobals& globals = Shader::Globals();
    if (globals.GetTexture(Uniforms::_UniqueShadowTexture) == m_UniqueShadowTexture)
        globals.SetTexture(Uniforms::_UniqueShadowTexture, nullptr);
    RenderTexture::ReleaseTemporary(m_UniqueShadowTexture);
    m_UniqueShadowTexture = nullptr;
}

void UniqueShadowMono::OnEnable() {
    // `m_counted` makes an instance count once however often it is enabled again; OnDestroy takes
    // the count back.
    if (!std::exchange(m_counted, true))
        ++s_living;
    Init();
    if (!shadowCamera)
        return;
    AddUniqueShadow();
    AllocRenderTarget();
    s_owner = this;
    s_enabled.push_back(this);
    SetFocus();
}

void UniqueShadowMono::OnLateUpdate() {
    // Before anything draws, so that nobody takes a destroyed camera for one that draws the shadow.
    DropDestroyedCameras();
    if (!light())
        return;
    SetFocus();
    const bool fitted = UpdateFocus();
    // Receivers sample the texture only while the camera draws into it.
    const bool drawn = isUniqueShadowEnable && OwnsShadowCamera() && shadowCamera &&
                       std::ranges::count(cameras, shadowCamera);
    // The order of the tests matters: CheckVisibility reads the camera that a successful fit has
    // just placed.
    if (fitted && drawn && CheckVisibility())
        SetUniforms();
    else
        DisableKeyword();
}

// With A, B and C enabled in that order, C owns the camera. Disabling C passes it to B, the latest
// one left, and points it at B's texture; disabling A instead changes only the list.
void UniqueShadowMono::ReleaseShadowCamera() {
    std::erase(s_enabled, this);
    if (!OwnsShadowCamera())
        return;
    s_owner = s_enabled.empty() ? nullptr : s_enabled.back();
    if (s_owner) {
        s_owner->AllocRenderTarget();
        return;
    }
    RemoveShadowCamera(shadowCamera);
    if (Shader::Globals().IsKeywordEnabled(kKeyword))
        Shader::Globals().DisableKeyword(kKeyword);
}

void UniqueShadowMono::OnDisable() {
    if (!shadowCamera)
        return;
    DisposeRenderTarget();
    DisableKeyword();
    ReleaseShadowCamera();
    planesCache.reset();
}

// The list and the owner are raw pointers and would dangle, and OnDisable returns before clearing
// them when the shared camera is gone, so they are cleared here too.
void UniqueShadowMono::OnDestroy() {
    std::erase(s_enabled, this);
    if (s_owner == this)
        s_owner = nullptr;
    // An instance that was never enabled does not lower the count. The last counted one destroys
    // the camera and empties the handle, which lets a later Init build a new one.
    if (std::exchange(m_counted, false) && --s_living == 0 && shadowCamera) {
        RemoveShadowCamera(shadowCamera);
        DestroyImmediate(shadowCamera->Owner());
        shadowCamera = nullptr;
    }
    aabbBoundsList.clear();
}

} // namespace Game
