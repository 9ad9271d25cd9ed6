#pragma once

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/graphics/resources/Mesh.h"
#include "game/render/shadow/atlas/PerObjectShadowSettings.h"
#include "game/render/shadow/atlas/SliceData.h"

namespace Game {

/// The slices of the per-object shadow atlas, and their fitting for each camera: an orthographic light view
/// around each object, a size that follows how much of the screen it covers, a place in the one row of the
/// atlas, and the matrices with which the resolve pass projects the atlas back. Allocates nothing per frame
/// once warm, beyond what registrations take. Main thread only.
class PerObjectShadowImpl {
public:
    static constexpr std::string_view s_PerObjectShadowAtlas = "_PerObjectShadowAtlas";
    static constexpr std::string_view s_WorldToUVMatrix = "_WorldToUVMatrix";
    static constexpr std::string_view s_SliceUVOffsetExtend = "_SliceUVOffsetExtend";
    static constexpr std::string_view s_TexelSize = "_PerObjectShadowAtlasTexelSize";
    static constexpr std::string_view s_ScreenSpaceShadowmap = "_ScreenSpaceShadowMap";

    /// `maxObjects` empty slices, which never grow or shrink. The settings must outlive this.
    explicit PerObjectShadowImpl(const PerObjectShadowSettings& settings);

    /// Throws NullError for no object. Nothing when it is registered already or every slice is taken.
    void RegisterGameObject(const Handle<SceneObject>& object);
    /// Every active object with the tag, in hierarchy order. A failing search registers nothing.
    void RegisterGameObjectsByTag(std::string_view tag, bool testIfUpperMost);
    void RemoveGameObject(const Handle<SceneObject>& object);
    void Clear();

    void SetupAtlasProperty();
    void SetupRenderingData(Camera& camera) { UpdateSliceData(camera); }
    /// Throws StateError when the least slice resolution is above the largest.
    void UpdateSliceData(Camera& camera);

    bool ShouldEvenRender() const;
    int ValidSliceCount() const;
    Vector2 TexelSize() const;
    /// In slice order, one entry for each slice that should render; the three line up.
    const std::vector<Matrix4x4>& WorldToAtlasUVMatrixArray();
    const std::vector<Matrix4x4>& FrustumLocalToWorldMatrixArray();
    const std::vector<Vector4>& SliceUVOffsetExtendArray();

    /// The unit shadow volume: x and y from -0.5 to 0.5, z from 0 at the near plane to 1.
    static const Handle<Mesh>& FrustumCube();
    static const std::array<Vector3, 8>& FrustumCubeCorners();

    /// Share of the viewport, 0 to 1, that the box's projected corners span.
    static float ScreenCoverage(const Camera& camera, const Bounds& box);
    /// The box around eight points under a matrix's affine part. Throws ArgumentError for another count.
    static Bounds EnclosingBox(std::span<const Vector3> points, const Matrix4x4& matrix);
    /// World to a light view centred on the point, which looks along the rotation's +z.
    static Matrix4x4 LightView(Vector3 centre, Quaternion rotation);
    /// Orthographic, taking view depths 0 to 2 z to clip depths -1 to 1.
    static Matrix4x4 LightProjection(Vector3 halfExtents);

    const PerObjectShadowSettings& Settings;
    std::vector<SliceData> SliceDataList;
    Int2 AtlasResolution;

private:
    void FitSlice(SliceDataPerFrame& slice, const std::vector<Handle<Renderer>>& renderers);
    void CullSlice(SliceDataPerFrame& slice) const;
    Int2 AdaptiveResolution(const Camera& camera, const SliceDataPerFrame& slice) const;
    void PrepareResolveData(SliceDataPerFrame& slice) const;
    template <class T, class Member>
    const std::vector<T>& Gather(std::vector<T>& into, Member member);

    std::optional<Frustum> m_cameraFrustum;
    std::vector<Matrix4x4> worldToAtlasUVMatrixArray;
    std::vector<Matrix4x4> frustumLocalToWorldMatrixArray;
    std::vector<Vector4> sliceUVOffsetExtendArray;
};

} // namespace Game
