#pragma once

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/shading/PropertyId.h"
#include "game/render/ocean/PlanarReflectionSettings.h"

namespace Game {

/// The scene mirrored in the sea, a level plane at height 0 lifted by the clip offset. Just before the main
/// camera draws, the mirror image is drawn into a texture a fraction of its size, which the ocean's material
/// gets as "_PlanarReflectionLeft", with "_PlanarReflectionsEnabled" at 1.
///
/// One hidden camera, shared by all instances, draws the mirror image. It raises no begin-camera hooks, so
/// the sea's grid, the underwater strip and whatever else follows the cameras stay with the main camera.
/// Main thread only.
class OceanPlanarReflection final : public Behaviour {
public:
    using Int2 = std::array<int, 2>;

    static void Describe(TypeBuilder<OceanPlanarReflection>& type);

    /// Draws the reflection texture for the main camera, at once; other cameras are passed over.
    void ExecutePlanarReflections(Camera& camera);
    /// Stops drawing, gives up the shared camera and the texture, and takes the reflection off the sea.
    void Cleanup();
    void UpdateReflectionCamera(const Camera& realCamera);
    Handle<Camera> CreateMirrorObjects(const Camera& currentCamera);
    /// Takes the source's settings and pose; nothing without a destination.
    static void UpdateCamera(const Camera& source, Camera* destination);
    /// The mirror about a plane (normal, distance) with a unit normal.
    static void CalculateReflectionMatrix(Matrix4x4& reflectionMat, Vector4 plane);
    static Vector3 ReflectPosition(Vector3 position) { return {position.x, -position.y, position.z}; }
    /// A world plane through `pos`, lifted by the clip offset, in the camera's view space; `sideSign` turns
    /// it.
    Vector4 CameraSpacePlane(const Camera& cam, Vector3 pos, Vector3 normal, float sideSign) const;
    /// The share of the camera's size that the multiplier gives, at most a half.
    float GetScaleValue() const;
    Int2 ReflectionResolution(const Camera& cam, float scale) const;
    static bool Int2Compare(Int2 a, Int2 b) { return a == b; }
    static void SafeDestroy(const Handle<Object>& obj);

    PlanarReflectionSettings m_settings;
    /// The shared camera: made on first use, and destroyed when any instance is disabled.
    static inline Handle<Camera> m_ReflectionCamera;
    /// Carried; the texture's size follows the camera.
    Int2 m_TextureSize{256, 128};
    Handle<RenderTexture> m_ReflectionTexture;
    PropertyId planarReflectionTextureID{"_PlanarReflectionLeft"};
    PropertyId planarReflectionsEnabledID{"_PlanarReflectionsEnabled"};
    /// Carried; nothing reads it.
    Int2 m_OldReflectionTextureSize{0, 0};
    /// Layer masks, taken on enable.
    int waterLayer = -1;
    int uiLayer = -1;
    /// The sea, whose shared material gets the texture; this object's own when not set.
    Handle<MeshRenderer> OceanRenderer;

private:
    void OnEnable() override;
    void OnDisable() override { Cleanup(); }

    static bool Serves(const Camera& camera);
    void DrawReflection();
    void TakeTexture(const Camera& camera);
    Handle<Material> OceanMaterial() const;
    void HandTextureToOcean();
    void TakeTextureFromOcean();
};

} // namespace Game
