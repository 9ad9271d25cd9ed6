#pragma once

#include "engine/math/Geometry.h"
#include "game/render/ocean/OceanNormalGrid.h"

namespace Engine {
class Camera;
class Mesh;
} // namespace Engine

namespace Game {

/// An ocean without an edge: a grid in the unit square that is fitted, for each camera, to the part of the
/// sea that it can see, dense nearby and coarse at the horizon.
///
/// The grid is cast onto the sea from a projector that stands above the camera. The material gets the four
/// homogeneous corners, "_FoCorners0" to "_FoCorners3", relative to "_FoCenter" under the camera, and its
/// shader places each vertex as ProjectToWorld does.
class OceanProjectedGrid final : public OceanNormalGrid {
public:
    static constexpr int kMaxGridSize = 1024;

    static void Describe(TypeBuilder<OceanProjectedGrid>& type);

    void Init() override;
    void GenMesh();

    /// Fits the grid to a camera, or hides the ocean from one that cannot see it.
    void ExecuteProjectedGrid(Camera& camera);

    /// The range matrix, which takes the grid and a clip depth to homogeneous points; nothing when no ocean
    /// is in view. Moves this object under the camera, and tilts an exactly level camera by a hair.
    std::optional<Matrix4x4> GetMinMax(Camera& camera);
    /// The homogeneous point at which a place on the grid meets the sea.
    Vector4 CalculeLocalPosition(Vector2 uv, const Matrix4x4& range) const;
    /// Where the last fit puts a place on the grid, relative to "_FoCenter".
    Vector3 ProjectToWorld(float u, float v) const;
    /// The camera's far plane moved out by `add`, but never in front of its near plane.
    static float UpdateCameraPlane(float add, const Camera& camera);

    /// Cells a side, taken as 1 to kMaxGridSize. A change rebuilds the mesh after the frame's updates.
    int usedGridSize = 254;
    float usedOceanHeight = 0;
    /// x scales the horizontal range, y widens the vertical one, z scales the projector's far plane and so
    /// the ocean's reach, and w is the projector's least height above the sea.
    Vector4 minBias{1, 1, 0.3f, 15};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void FollowCamera(Camera& camera);
    /// Answers half the thickness of the slab of water that the projector takes into account.
    float RaiseProjector(const Camera& camera);
    bool AimProjector(const Camera& camera);
    Matrix4x4 ProjectorMatrix() const;
    Matrix4x4 RangeOf(std::span<const Vector3> points) const;
    Vector3 OnSea(Vector3 point) const { return {point.x, usedOceanHeight, point.z}; }

    Handle<Mesh> m_mesh;
    int m_gridsize = 0;
    Plane basePlane;
    Handle<Camera> projectorCamera;
    /// At (u, v) = (0, 0), (1, 0), (0, 1) and (1, 1).
    std::array<Vector4, 4> m_corners;
};

} // namespace Game
