/*
 * Fits a flat unit grid to the stretch of sea that each camera sees. When a camera is about to
 * draw, a projector camera copies it and is raised above the sea, and its view volume is cut by
 * two level planes around the water. The projector is then turned toward the sea, and the bounds
 * of the cut points in its clip space become a range matrix. The range's four corners, cast onto
 * the sea, go to the material. Each step reads the pose the previous one left on the projector, so
 * their order in GetMinMax must stay.
 */
#include "game/render/ocean/OceanProjectedGrid.h"

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

constexpr float kLevelCameraTilt = 0.00001f;
/// At 90 degrees the projector would rise without end, and beyond that sink under the sea.
constexpr float kWidestFieldOfView = 89;
/// Only a camera deeper than this counts as under water.
constexpr float kDivingDepth = 1;
constexpr float kNeverCulledSize = 100000;

/// A view volume's corner has its x, y and z at +1 where bits 0, 1 and 2 of its number are set.
constexpr std::pair<int, int> cube[] = {{0, 1}, {0, 2}, {2, 3}, {1, 3}, {0, 4}, {2, 6},
                                        {3, 7}, {1, 5}, {4, 6}, {4, 5}, {5, 7}, {6, 7}};

const PropertyId kCenter("_FoCenter");
const PropertyId kCorners[] = {"_FoCorners0", "_FoCorners1", "_FoCorners2", "_FoCorners3"};

const RegisterType<OceanProjectedGrid, OceanNormalGrid> registered("OceanProjectedGrid");

// A plane stores its distance negated, so LevelAt(3) measures a point at height 5 as +2.
Plane LevelAt(float height) {
    return {Vector3::Up(), -height};
}

/// The corners of the part of a view volume that lies between two level planes.
class VisibleSlab {
public:
    // Corner numbers are read bit by bit: corner 5 is (1, -1, 1) in clip space. The inverse matrix
    // takes it back to the world.
    VisibleSlab(const Matrix4x4& viewProjection, Plane upper, Plane lower) {
        const Matrix4x4 toWorld = viewProjection.Inverse();
        std::array<Vector3, 8> corners;
        for (int c = 0; c < 8; ++c)
            corners[c] = toWorld.ProjectPoint(Vector3(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1));

        for (const auto& [from, to] : cube) {
            AddCrossing(corners[from], corners[to], upper);
            AddCrossing(corners[from], corners[to], lower);
        }
        for (Vector3 corner : corners) {
            // Between the planes the two signed distances have opposite signs. With planes at 15
            // and -15, height 5 gives -10 * 20, which is negative and kept; height 40 gives 25 *
            // 55 and is dropped.
            if (upper.DistanceTo(corner) * lower.DistanceTo(corner) < 0)
                m_points[m_count++] = corner;
        }
    }

    std::span<const Vector3> Points() const { return std::span(m_points).first(m_count); }

private:
    // A miss counts as distance 0 and is dropped by the first test. The small allowance at the far
    // end keeps a crossing that rounding puts just past the corner.
    void AddCrossing(Vector3 from, Vector3 to, const Plane& plane) {
        const Ray edge{from, (to - from).Normalized()};
        const float distance = plane.Raycast(edge).value_or(0);
        if (distance > 0 && distance < Vector3::Distance(from, to) + 0.00001)
            m_points[m_count++] = edge.At(distance);
    }

    /// Room for both planes crossing every edge, and for every corner.
    std::array<Vector3, 2 * std::size(cube) + 8> m_points;
    std::size_t m_count = 0;
};

// Vertices run along z first, (cells + 1) to a row. The largest grid has 1025 * 1025 = 1050625 of
// them, too many for 16-bit indices.
MeshData BuildGrid(std::uint32_t cells) {
    MeshData grid;
    const float step = 1.0f / cells;
    float x = 0;
    for (std::uint32_t j = 0; j <= cells; ++j, x += step) {
        float z = 0;
        for (std::uint32_t k = 0; k <= cells; ++k, z += step)
            grid.vertices.emplace_back(x, 0, z);
    }

    auto& indices = grid.subMeshes.emplace_back();
    for (std::uint32_t j = 0; j < cells; ++j) {
        for (std::uint32_t k = 0; k < cells; ++k) {
            // With 2 cells a side, cell k = 1 of row 0 has here = 1 and next = 4. The diagonal
            // changes direction with each k, while the winding stays the same in both cases.
            const std::uint32_t here = j * (cells + 1) + k, next = here + cells + 1;
            if (k % 2 == 0)
                indices.insert(indices.end(), {here, next, here + 1, next, next + 1, here + 1});
            else
                indices.insert(indices.end(), {here, next + 1, here + 1, next + 1, here, next});
        }
    }
    grid.RecalculateTangents();
    return grid;
}

} // namespace

void OceanProjectedGrid::Describe(TypeBuilder<OceanProjectedGrid>& type) {
    type.Field<&OceanProjectedGrid::usedGridSize>("usedGridSize")
        .Field<&OceanProjectedGrid::usedOceanHeight>("usedOceanHeight")
        .Field<&OceanProjectedGrid::minBias>("minBias");
}

void OceanProjectedGrid::Init() {
    OceanNormalGrid::Init();
    projectorCamera = SceneObject::Create("projectorCamera", GetTransform())->AddComponent<Camera>();
    projectorCamera->SetEnabled(false);
    // Only its matrices and pose are used; it draws nothing.
    projectorCamera->cullingMask = 0;
    GenMesh();
}

void OceanProjectedGrid::GenMesh() {
    DestroyImmediate(m_mesh);
    // Stores the size as asked for, not as clamped. Otherwise a size of 2000 would differ from
    // 1024 at every late update and rebuild the mesh each frame.
    m_gridsize = usedGridSize;
    m_mesh = Asset::Create<Mesh>(BuildGrid(Math::Clamp(usedGridSize, 1, kMaxGridSize)));
    // The vertices stay in the unit square while the shader spreads them over the sea, so bounds
    // taken from them would get the ocean culled wrongly.
    m_mesh->SetBounds({{}, Vector3::One() * kNeverCulledSize / 2});
    Owner().GetOrAddComponent<MeshFilter>()->sharedMesh = m_mesh;
    if (const auto renderer = Owner().GetComponent<Renderer>())
        renderer->useLightProbes = false;
}

void OceanProjectedGrid::ExecuteProjectedGrid(Camera& camera) {
    const std::optional<Matrix4x4> range = GetMinMax(camera);
    // Set for every camera, so being hidden from one does not carry over to the next.
    Show(range.has_value());
    if (!range || !oceanMaterial)
        return;

    const Vector3 eye = camera.GetTransform().Position();
    oceanMaterial->SetVector(kCenter, {eye.x, 0, eye.z, 0});
    oceanMaterial->EnableKeyword(kProjectedKeyword);
    for (int corner = 0; corner < 4; ++corner) {
        m_corners[corner] = CalculeLocalPosition(Vector2(corner & 1, corner >> 1), *range);
        oceanMaterial->SetVector(kCorners[corner], m_corners[corner]);
    }
}

std::optional<Matrix4x4> OceanProjectedGrid::GetMinMax(Camera& camera) {
    if (!projectorCamera)
        return std::nullopt;
    FollowCamera(camera);
    const float reach = RaiseProjector(camera);
    // Taken before AimProjector turns the projector: these points follow the camera's own gaze,
    // and RangeOf then measures them through the turned projector.
    const VisibleSlab slab(ProjectorMatrix(), LevelAt(usedOceanHeight + reach),
                           LevelAt(usedOceanHeight - reach));
    if (slab.Points().empty() || !AimProjector(camera))
        return std::nullopt;
    return RangeOf(slab.Points());
}

// Walks from the near to the far clip depth and solves y + w * d = 0. With the sea at 2, so d =
// -2, near height 10 and far height -10 (both w = 1) give 8 / 20 = 0.4 of the way, which is height
// 2.
Vector4 OceanProjectedGrid::CalculeLocalPosition(Vector2 uv, const Matrix4x4& range) const {
    const Vector4 near = range * Vector4(uv.x, uv.y, -1, 1);
    const Vector4 along = range * Vector4(uv.x, uv.y, 1, 1) - near;
    const float d = basePlane.distance;
    return near + along * (-(near.y + near.w * d) / (along.y + along.w * d));
}

// The division by w must come last, since that is what packs the grid nearby. Halfway between x =
// 0, w = 1 and x = 1, w = 0.01 lies 0.5 / 0.505, about 0.99, though the far end stands at 100.
Vector3 OceanProjectedGrid::ProjectToWorld(float u, float v) const {
    const Vector4 point = Math::LerpUnclamped(Math::LerpUnclamped(m_corners[0], m_corners[1], u),
                                              Math::LerpUnclamped(m_corners[2], m_corners[3], u), v);
    return point.XYZ() / point.w;
}

float OceanProjectedGrid::UpdateCameraPlane(float add, const Camera& camera) {
    return std::max(camera.nearClipPlane, camera.farClipPlane + add);
}

void OceanProjectedGrid::OnEnable() {
    OceanNormalGrid::OnEnable();
    RenderPipeline::BeginCameraRendering() += {this, &OceanProjectedGrid::ExecuteProjectedGrid};
}

void OceanProjectedGrid::OnDisable() {
    OceanNormalGrid::OnDisable();
    // If still subscribed, the next camera would show the renderer again through
    // ExecuteProjectedGrid.
    RenderPipeline::BeginCameraRendering() -= {this, &OceanProjectedGrid::ExecuteProjectedGrid};
}

// Does not call the base method, which would turn the projection keyword off.
void OceanProjectedGrid::OnLateUpdate() {
    basePlane = LevelAt(usedOceanHeight);
    if (m_gridsize != usedGridSize)
        GenMesh();
}

void OceanProjectedGrid::OnDestroy() {
    DestroyImmediate(m_mesh);
}

void OceanProjectedGrid::FollowCamera(Camera& camera) {
    Transform& view = camera.GetTransform();
    // An exactly level gaze never meets the sea plane, so AimProjector would fail and the ocean
    // vanish.
    if (view.Forward().y == 0)
        view.SetRotation(
            Quaternion::LookRotation(view.Forward() - Vector3::Up() * kLevelCameraTilt, view.Up()));

    // The projector is this object's child, so it can only be placed once this has moved.
    const Vector3 eye = view.Position();
    GetTransform().SetPosition({eye.x, 0, eye.z});
    GetTransform().SetRotation({});
    GetTransform().SetLocalScale(Vector3::One());

    projectorCamera->CopyFrom(camera);
    projectorCamera->cullingMask = 0;
    projectorCamera->depth = -1;
    projectorCamera->targetTexture = nullptr;
    projectorCamera->SetAspect(camera.Aspect());
    projectorCamera->SetWorldToCameraMatrix({});
    // Stands over the world's origin, not over the eye, so all later points are relative to
    // "_FoCenter" and stay small however far the camera travels.
    projectorCamera->GetTransform().SetPosition({0, eye.y, 0});
}

float OceanProjectedGrid::RaiseProjector(const Camera& camera) {
    Transform& projector = projectorCamera->GetTransform();
    Vector3 position = projector.Position();
    const float offset = std::abs(basePlane.DistanceTo(position));
    // A diving camera is mirrored above the sea: from -4 to 4 with the sea at 0. Heading is kept
    // while pitch and roll turn over, so looking up becomes looking down.
    if (position.y - usedOceanHeight < -kDivingDepth) {
        projector.SetEulerAngles(Vector3::Scale(projector.EulerAngles(), {-1, 1, -1}));
        position.y = 2 * usedOceanHeight - position.y;
    }

    const bool isLow = offset < minBias.w;
    // An eye 20 above the sea with a 60 degree field of view gives 20 / 0.5 = 40; one 5 above it
    // gets the least height, 15.
    const float height =
        isLow ? minBias.w
              : offset / std::cos(std::min(camera.fieldOfView, kWidestFieldOfView) * Math::kDegToRad);
    projector.SetPosition(position + Vector3::Up() * (height - offset));

    const float further = isLow ? 0 : height + usedOceanHeight;
    projectorCamera->farClipPlane = UpdateCameraPlane(further, camera) * minBias.z;
    return height;
}

// A camera that looks down aims the projector at its own hit point, and a level one at the sea just ahead.
bool OceanProjectedGrid::AimProjector(const Camera& camera) {
    Transform& projector = projectorCamera->GetTransform();
    const Vector3 forward = projector.Forward();
    const Ray downwards{projector.Position(), {forward.x, -std::abs(forward.y), forward.z}};
    const float distance = basePlane.Raycast(downwards).value_or(0);
    if (distance == 0)
        return false;

    const Vector3 gaze = camera.GetTransform().Forward();
    const Vector3 ahead = OnSea(gaze * std::abs(camera.GetTransform().Position().y - usedOceanHeight));
    // With the eye at 10, the projector at 15 and a gaze of (0, -0.6, 0.8), ahead is z = 8 and the
    // hit point z = 20, so the aim is 8 + 0.6 * 12 = 15.2.
    const Vector3 aim = Math::LerpUnclamped(ahead, downwards.At(distance), std::abs(gaze.y));
    projector.SetRotation(Quaternion::LookRotation(aim - projector.Position()));
    return true;
}

Matrix4x4 OceanProjectedGrid::ProjectorMatrix() const {
    return projectorCamera->ProjectionMatrix() * projectorCamera->WorldToCameraMatrix();
}

// Needs at least one point, which GetMinMax checks.
Matrix4x4 OceanProjectedGrid::RangeOf(std::span<const Vector3> points) const {
    const Matrix4x4 toClip = ProjectorMatrix();
    Vector2 min = toClip.ProjectPoint(OnSea(points.front())).XY(), max = min;
    for (Vector3 point : points) {
        const Vector2 inClip = toClip.ProjectPoint(OnSea(point)).XY();
        min = Vector2::Min(min, inClip);
        max = Vector2::Max(max, inClip);
    }

    Matrix4x4 range;
    range.SetRow(0, {minBias.x * (max.x - min.x), 0, 0, minBias.x * min.x});
    // Widens only the lower edge: bounds -0.2 to 0.6 with a bias of 1 put v = 0 at -1.2 and leave
    // v = 1 at 0.6.
    range.SetRow(1, {0, max.y - min.y + minBias.y, 0, min.y - minBias.y});
    return toClip.Inverse() * range;
}

} // namespace Game
