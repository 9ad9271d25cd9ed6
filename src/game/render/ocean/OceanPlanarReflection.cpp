/*
 * Draws the scene mirrored in the sea into a texture whenever the main camera is about to draw,
 * then gives that texture to the sea's shaders. Enabling subscribes to the pipeline's begin-camera
 * event. Each call then poses the hidden camera, points it at a texture of the right size, draws,
 * and hands the texture over. That order is needed, because the first step makes the camera that
 * the next two dereference. The camera is static and shared by all instances, while each instance
 * holds a texture of its own, which Cleanup returns to the pool.
 */
#include "game/render/ocean/OceanPlanarReflection.h"

#include "base/text/Format.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/shading/Shader.h"
#include "engine/scene/Layers.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/outline/OutlineFeature.h"
#include "game/render/screen/RainDrop.h"
#include "game/render/screen/SimpleScreenWaterRendererFeature.h"
#include "game/render/screen/UIGrabPassFeature.h"

namespace Game {
namespace {

const RegisterType<OceanPlanarReflection, Behaviour> registered("OceanPlanarReflection");

/// The pipeline draws every camera at its full size.
constexpr float kRenderScale = 1;
constexpr float kWidestScale = 0.5f;
/// The plane below which nothing is reflected, before the clip offset lifts it.
constexpr Vector3 kClipPoint{0, -0.1f, 0};
constexpr int kDepthBits = 16;
constexpr float kDepth = -10;

/// Fog off and the winding turned for the mirror image while it lasts, and back as they were after.
class MirrorSurroundings {
public:
    // Mirroring reverses the order of a triangle's corners, so with the usual winding the front
    // faces would be culled and the back faces drawn. The old culling state is read before it is
    // changed, since the destructor puts back what was found and not a fixed default.
    MirrorSurroundings()
        : m_fog(std::exchange(RenderSettings::Current().fog, false)),
          m_invertedCulling(RenderPipeline::InvertsCulling()) {
        RenderPipeline::SetInvertCulling(true);
    }
    // A copy would restore the same state a second time, perhaps after someone else had changed
    // it.
    MirrorSurroundings(const MirrorSurroundings&) = delete;
    MirrorSurroundings& operator=(const MirrorSurroundings&) = delete;
    ~MirrorSurroundings() {
        RenderPipeline::SetInvertCulling(m_invertedCulling);
        RenderSettings::Current().fog = m_fog;
    }

private:
    bool m_fog;
    bool m_invertedCulling;
};

/// Switches off, while it lasts, the features that belong to the main camera's picture only: the outlines,
/// the water running down the screen, the drops on the lens and the UI's grab. Those that do not exist are
/// left alone.
class CameraEffectsOff {
public:
    // Keeps the pointers it found, so the destructor restores the same objects that were switched
    // off, even if an Instance changes meanwhile. A feature that was already inactive stays so
    // afterwards, because its old flag is stored and not assumed.
    CameraEffectsOff()
        : m_features{OutlineFeature::Instance, SimpleScreenWaterRendererFeature::Instance, RainDrop::Instance,
                     UIGrabPassFeature::Instance} {
        for (std::size_t i = 0; i < m_features.size(); ++i) {
            if (m_features[i])
                m_wasActive[i] = std::exchange(m_features[i]->isActive, false);
        }
    }
    CameraEffectsOff(const CameraEffectsOff&) = delete;
    CameraEffectsOff& operator=(const CameraEffectsOff&) = delete;
    ~CameraEffectsOff() {
        for (std::size_t i = 0; i < m_features.size(); ++i) {
            if (m_features[i])
                m_features[i]->isActive = m_wasActive[i];
        }
    }

private:
    std::array<RendererFeature*, 4> m_features;
    std::array<bool, 4> m_wasActive{};
};

} // namespace

void OceanPlanarReflection::Describe(TypeBuilder<OceanPlanarReflection>& type) {
    type.Field<&OceanPlanarReflection::m_settings>("m_settings")
        .Field<&OceanPlanarReflection::OceanRenderer>("OceanRenderer");
}

// The inner block ends before the texture is handed over, so fog and culling are back as they were
// by then, and also when drawing throws.
void OceanPlanarReflection::ExecutePlanarReflections(Camera& camera) {
    if (!Serves(camera))
        return;
    {
        const MirrorSurroundings surroundings;
        UpdateReflectionCamera(camera);
        TakeTexture(camera);
        DrawReflection();
    }
    HandTextureToOcean();
}

// Can run when enabling found no renderer or nothing was ever drawn, hence the checks. Destroying
// the shared camera here does not stop other instances: the next one to draw finds the handle
// empty and makes a new camera.
void OceanPlanarReflection::Cleanup() {
    // Enabling added it only for an ocean renderer.
    RenderPipeline::BeginCameraRendering().Remove({this, &OceanPlanarReflection::ExecutePlanarReflections});
    if (m_ReflectionCamera) {
        m_ReflectionCamera->targetTexture = nullptr;
        SafeDestroy(&m_ReflectionCamera->Owner());
        m_ReflectionCamera = nullptr;
    }
    if (m_ReflectionTexture) {
        // Has to come before the release and the reset, because it finds the places to clear by
        // comparing them with m_ReflectionTexture.
        TakeTextureFromOcean();
        RenderTexture::ReleaseTemporary(m_ReflectionTexture);
        m_ReflectionTexture = nullptr;
    }
    // Without the texture the sea would mirror black.
    if (const Handle<Material> material = OceanMaterial())
        material->SetFloat(planarReflectionsEnabledID, 0);
}

// Copies the real camera anew on each call, then overrides what differs in the mirror, so changes
// to the field of view or the clip planes carry over.
void OceanPlanarReflection::UpdateReflectionCamera(const Camera& realCamera) {
    if (!m_ReflectionCamera)
        m_ReflectionCamera = CreateMirrorObjects(realCamera);
    UpdateCamera(realCamera, m_ReflectionCamera.Get());

    const Vector3 normal = Vector3::Up();
    // The sea's level plane through the origin, lifted by the offset.
    const Vector4 reflectionPlane(normal, -m_settings.m_ClipPlaneOffset);
    Matrix4x4 reflection;
    CalculateReflectionMatrix(reflection, reflectionPlane);

    Transform& pose = m_ReflectionCamera->GetTransform();
    const Transform& realPose = realCamera.GetTransform();
    // Flipping the y of both axes mirrors the gaze: a camera looking down at the sea gives one
    // looking up from beneath it.
    pose.SetRotation(Quaternion::LookRotation(Vector3::Scale(realPose.Forward(), {1, -1, 1}),
                                              Vector3::Scale(realPose.Up(), {1, -1, 1})));
    // The reflection is applied to world points first and the real camera's view after it. This
    // matrix includes the clip offset, which the position set at the end leaves out.
    m_ReflectionCamera->SetWorldToCameraMatrix(realCamera.WorldToCameraMatrix() * reflection);

    // Needs the view matrix set just above, since the plane is expressed in the mirror camera's
    // view space. The oblique projection then cuts away what lies below the plane, which would
    // otherwise show in the reflection.
    const Vector4 clipPlane = CameraSpacePlane(*m_ReflectionCamera, kClipPoint, normal, 1);
    m_ReflectionCamera->SetProjectionMatrix(realCamera.CalculateObliqueMatrix(clipPlane));
    // The sea must not appear in its own reflection.
    m_ReflectionCamera->cullingMask = m_settings.m_ReflectLayers & ~waterLayer;
    pose.SetPosition(ReflectPosition(realPose.Position()));
}

Handle<Camera> OceanPlanarReflection::CreateMirrorObjects(const Camera& currentCamera) {
    const auto object = SceneObject::Create(
        Format("Planar Refl Camera id{0} for {1}", InstanceId(), currentCamera.InstanceId()));
    object->SetHidden(true);
    const auto camera = object->AddComponent<Camera>();
    camera->requiresDepthTexture = false;
    camera->requiresOpaqueTexture = false;
    camera->renderPostProcessing = false;
    camera->renderShadows = m_settings.m_Shadows;
    object->GetTransform().SetPosition(GetTransform().Position());
    object->GetTransform().SetRotation(GetTransform().Rotation());
    camera->depth = kDepth;
    // Disabled so that the pipeline does not draw it by itself; DrawReflection asks for each
    // image.
    camera->SetEnabled(false);
    return camera;
}

void OceanPlanarReflection::UpdateCamera(const Camera& source, Camera* destination) {
    if (destination)
        destination->CopyFrom(source);
}

// For the level plane (0, 1, 0, -0.1) the second row becomes (0, -1, 0, 0.2), so a point at height
// 3 goes to -2.8, as far below 0.1 as it was above. A normal that is not of unit length would also
// scale the image.
void OceanPlanarReflection::CalculateReflectionMatrix(Matrix4x4& reflectionMat, Vector4 plane) {
    const auto [x, y, z, w] = std::array{plane.x, plane.y, plane.z, plane.w};
    reflectionMat.SetRow(0, {1 - 2 * x * x, -2 * x * y, -2 * x * z, -2 * x * w});
    reflectionMat.SetRow(1, {-2 * y * x, 1 - 2 * y * y, -2 * y * z, -2 * y * w});
    reflectionMat.SetRow(2, {-2 * z * x, -2 * z * y, 1 - 2 * z * z, -2 * z * w});
    reflectionMat.SetRow(3, {0, 0, 0, 1});
}

// Gives (n, d) with n·p + d = 0 for view-space points p on the plane. A direction too short to
// normalize yields a zero normal instead of a division by nearly nothing.
Vector4 OceanPlanarReflection::CameraSpacePlane(const Camera& cam, Vector3 pos, Vector3 normal,
                                                float sideSign) const {
    const Matrix4x4 toView = cam.WorldToCameraMatrix();
    const Vector3 point = toView.MultiplyPoint(pos + normal * m_settings.m_ClipPlaneOffset);
    const Vector3 direction = toView.MultiplyVector(normal);
    const float length = direction.Magnitude();
    const Vector3 inView = length > 0.00001f ? direction / length * sideSign : Vector3();
    return {inView, -Vector3::Dot(point, inView)};
}

// The starting value serves a multiplier that matches no case. Full gives 1 but is cut to 0.5, so
// it comes out the same as Half.
float OceanPlanarReflection::GetScaleValue() const {
    float scale = 0.5f;
    switch (m_settings.m_ResolutionMultiplier) {
    case ResolutionMulltiplier::Full:
        scale = 1;
        break;
    case ResolutionMulltiplier::Half:
        scale = 0.5f;
        break;
    case ResolutionMulltiplier::Third:
        scale = 0.33f;
        break;
    case ResolutionMulltiplier::Quarter:
        scale = 0.25f;
        break;
    }
    // Devices never draw the mirror finer than at half the camera's size.
    return std::min(scale, kWidestScale);
}

// Fractions are cut off: 1920 by 1080 at Third gives 633 by 356. A tiny camera can come out as 0,
// which TakeTexture raises to 1.
OceanPlanarReflection::Int2 OceanPlanarReflection::ReflectionResolution(const Camera& cam,
                                                                        float scale) const {
    const float share = scale * GetScaleValue();
    return {static_cast<int>(cam.PixelWidth() * share), static_cast<int>(cam.PixelHeight() * share)};
}

void OceanPlanarReflection::SafeDestroy(const Handle<Object>& obj) {
    Destroy(obj);
}

// Without a renderer, neither set nor on this object, the component stays idle: no subscription is
// made and the layer masks keep their defaults.
void OceanPlanarReflection::OnEnable() {
    if (!OceanRenderer)
        OceanRenderer = Owner().GetComponent<MeshRenderer>();
    if (!OceanRenderer)
        return;
    if (const Handle<Material> material = OceanRenderer->SharedMaterial())
        material->SetFloat(planarReflectionsEnabledID, 1);
    waterLayer = Layers::Mask("Water");
    uiLayer = Layers::Mask("UI");
    RenderPipeline::BeginCameraRendering() += {this, &OceanPlanarReflection::ExecutePlanarReflections};
}

bool OceanPlanarReflection::Serves(const Camera& camera) {
    return Camera::Main().Get() == &camera;
}

void OceanPlanarReflection::DrawReflection() {
    Camera& mirror = *m_ReflectionCamera;
    // With no layer left, or the UI alone, there is nothing to mirror. The texture is still
    // cleared, so the sea does not show an older picture.
    if (mirror.cullingMask != 0 && mirror.cullingMask != uiLayer) {
        const CameraEffectsOff effectsOff;
        RenderPipeline::RenderCamera(mirror, RenderPipeline::CameraHooks::Skip);
    } else {
        RenderPipeline::ClearCamera(mirror);
    }
}

void OceanPlanarReflection::TakeTexture(const Camera& camera) {
    const auto [width, height] = ReflectionResolution(camera, kRenderScale);
    // A camera of a pixel or two still gets a texture.
    const Int2 size{std::max(width, 1), std::max(height, 1)};
    // The texture is kept from frame to frame and exchanged only when the wanted size changes. The
    // old one is taken off the sea before it goes back to the pool.
    if (!m_ReflectionTexture ||
        !Int2Compare({m_ReflectionTexture->Width(), m_ReflectionTexture->Height()}, size)) {
        if (m_ReflectionTexture) {
            TakeTextureFromOcean();
            RenderTexture::ReleaseTemporary(m_ReflectionTexture);
        }
        m_ReflectionTexture =
            RenderTexture::GetTemporary({.width = size[0], .height = size[1], .depthBits = kDepthBits});
    }
    // Set on each call, because another instance may have pointed the shared camera at its own
    // texture.
    m_ReflectionCamera->targetTexture = m_ReflectionTexture;
}

Handle<Material> OceanPlanarReflection::OceanMaterial() const {
    return OceanRenderer ? OceanRenderer->SharedMaterial() : nullptr;
}

// Also to every shader, so that a sea with a material of its own, such as a swell laid over the projected
// sea, mirrors the same picture; the ocean's material holds its own values, which come first.
void OceanPlanarReflection::HandTextureToOcean() {
    const Handle<Material> material = OceanMaterial();
    if (material && material->GetTexture(planarReflectionTextureID) != m_ReflectionTexture)
        material->SetTexture(planarReflectionTextureID, m_ReflectionTexture);
    Shader::Globals().SetTexture(planarReflectionTextureID, m_ReflectionTexture);
    Shader::Globals().SetFloat(planarReflectionsEnabledID, 1);
}

// A texture back in the pool may be drawn into by anyone, so the sea must no longer show it.
void OceanPlanarReflection::TakeTextureFromOcean() {
    // Clears only the places that still hold this instance's texture, so a reflection handed over
    // by another instance stays.
    const Handle<Material> material = OceanMaterial();
    if (material && material->GetTexture(planarReflectionTextureID) == m_ReflectionTexture)
        material->SetTexture(planarReflectionTextureID, nullptr);
    if (Shader::Globals().GetTexture(planarReflectionTextureID) == m_ReflectionTexture) {
        Shader::Globals().SetTexture(planarReflectionTextureID, nullptr);
        Shader::Globals().SetFloat(planarReflectionsEnabledID, 0);
    }
}

} // namespace Game
