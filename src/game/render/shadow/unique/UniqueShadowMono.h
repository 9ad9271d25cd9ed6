#pragma once

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/scene/types/Codec.h"
#include "game/core/Prelude.h"

namespace Game {

/// The side of a unique shadow's texture in pixels.
enum class ShadowResolution { _256 = 256, _512 = 512, _1024 = 1024, _2048 = 2048, _4096 = 4096 };
std::vector<EnumName> EnumNames(ShadowResolution);

/// A shadow map of one object's own. A hidden orthographic camera looking along the light is fitted to the
/// object's casting renderers every frame; UniqueShadowFeature draws its depth, and the object's receiving
/// materials and all shaders get the matrix and the texture under the keyword "_UNIQUE_SHADOW".
///
/// There is one shadow camera, shared by all instances, and it draws into the texture of the instance that
/// was enabled last: that instance owns it. Disabling the owner hands the camera to another enabled instance,
/// or, when there is none, takes it off the list of cameras that the feature draws.
class UniqueShadowMono final : public Behaviour {
public:
    static void Describe(TypeBuilder<UniqueShadowMono>& type);

    static constexpr int k_ShadowmapBufferBits = 16;
    static constexpr std::string_view UNIQUE_SHADOW = "_UNIQUE_SHADOW";

    /// The master switch, which scripts set.
    static inline bool isUniqueShadowEnable = false;
    /// The cameras whose depth the feature draws.
    static inline std::vector<Handle<Camera>> cameras;
    static inline Handle<Camera> shadowCamera;

    struct Uniforms {
        static const PropertyId _UniqueShadowMatrix;
        static const PropertyId _UniqueShadowFilterWidth;
        static const PropertyId _UniqueShadowTexture;
    };

    static bool IsSupported() { return true; }
    static void AddShadowCamera(const Handle<Camera>& camera);
    static void RemoveShadowCamera(const Handle<Camera>& camera);
    static void RemoveAllCamara() { cameras.clear(); }
    /// Takes the cameras that have been destroyed off the list.
    static void DropDestroyedCameras();
    static const std::vector<Handle<Camera>>& Cameras() { return cameras; }

    /// `lightSource`, or else the scene's sun, taken on first use.
    Handle<Light> light();
    /// Where the visibility sphere sits: the target moved by `offset` along its own axes.
    Vector3 targetPosition() const;

    void AddUniqueShadow() { AddShadowCamera(shadowCamera); }
    void DisableKeyword();
    void SetUniforms();
    void Init();
    void SetFocus();
    /// False while the fit has nothing to enclose: no shadow camera, or a box of no width or height in light
    /// space. A box of no depth, such as a card facing the light, is given a thin one.
    bool UpdateFocus();
    bool CheckVisibility();
    void GetAABBCorners(const Bounds& box);
    void AllocRenderTarget();
    void DisposeRenderTarget();

    /// Whether the shared camera draws into this instance's texture.
    bool OwnsShadowCamera() const { return s_owner == this; }

    int inclusionMask = -1;
    float cullingDistance = 100;
    ShadowResolution shadowSize = ShadowResolution::_1024;
    Handle<Transform> target;
    float boundScale = 1;
    /// The shadow camera's height within the bounds, from 0 at the bottom to 1 at the top in light space.
    float yOffset = 0.5f;
    float depthBias = 0.005f;
    /// Carried for the editor's box; nothing here reads it.
    float sceneCaptureDistance = 0;
    Vector3 offset;
    float radius = 0.1f;
    Bounds m_Bounds;
    Matrix4x4 m_ShadowMatrix;
    Matrix4x4 m_ShadowSpaceMatrix;
    RenderTextureFormat m_ShadowmapFormat = RenderTextureFormat::Depth;
    Handle<RenderTexture> m_UniqueShadowTexture;
    std::vector<Handle<Material>> m_MaterialInstances;
    std::vector<Handle<Renderer>> m_Renderers;
    Handle<Light> lightSource;
    Handle<Light> _light;
    std::vector<Vector3> aabbBoundsList;
    std::optional<Frustum> planesCache;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void MakeShadowCamera(int cullingMask);
    void ReleaseShadowCamera();

    static inline UniqueShadowMono* s_owner = nullptr;
    static inline std::vector<UniqueShadowMono*> s_enabled;
    static inline int s_living = 0;
    bool m_counted = false;
};

} // namespace Game
