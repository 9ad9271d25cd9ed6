/*
 * Gives each registered object a slice of a one-row shadow atlas. For each camera, UpdateSliceData
 * fits a light view around an object's renderers, culls and sizes the slice, then packs the slices
 * that render and derives their atlas matrices. The caster pass draws from the slice list, and the
 * resolve pass reads the gathered arrays. SetupAtlasProperty must run before UpdateSliceData,
 * because the matrices divide by the atlas size.
 */
#include "game/render/shadow/atlas/PerObjectShadowImpl.h"

#include "base/Numeric.h"

namespace Game {
namespace {

constexpr std::size_t kCorners = 8;

/// Half the depth given to a box that has none along the light, such as a card facing it, in world units.
constexpr float kThinnestHalfDepth = 0.005f;

// The eight distinct corners, into a list that has room for them.
void WriteCorners(const Bounds& box, std::span<Vector3> corners) {
    if (corners.size() != kCorners)
        return;
    std::size_t index = 0;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f})
                corners[index++] = box.center + Vector3::Scale(Vector3(x, y, z), box.extents);
        }
    }
}

// The total starts unset, since a box at the origin would stretch the result: x ranges 10 to 11
// and 13 to 14 give 10 to 14, not 0 to 14. With no live renderer it is a default box.
Bounds WorldBoundsOf(const std::vector<Handle<Renderer>>& renderers) {
    std::optional<Bounds> total;
    for (const Handle<Renderer>& renderer : renderers) {
        // A renderer destroyed since the registration has no bounds to give.
        if (!renderer)
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!total) {
            total = bounds;
            continue;
        }
        total->Encapsulate(bounds.Min());
        total->Encapsulate(bounds.Max());
    }
    return total.value_or(Bounds{});
}

// The first eight vertices serve both x faces, and the other four faces have four each. All twelve
// triangles wind the same way seen from outside, so face culling treats them alike; keep that when
// reordering indices.
Handle<Mesh> MakeFrustumCube() {
    MeshData data;
    data.vertices = {{-0.5f, 0.5f, 1},  {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, -0.5f, 1},
                     {0.5f, 0.5f, 1},   {0.5f, 0.5f, 0},  {0.5f, -0.5f, 0},  {0.5f, -0.5f, 1},
                     {-0.5f, 0.5f, 1},  {0.5f, 0.5f, 1},  {0.5f, 0.5f, 0},   {-0.5f, 0.5f, 0},
                     {-0.5f, -0.5f, 1}, {0.5f, -0.5f, 1}, {0.5f, -0.5f, 0},  {-0.5f, -0.5f, 0},
                     {-0.5f, 0.5f, 0},  {0.5f, 0.5f, 0},  {0.5f, -0.5f, 0},  {-0.5f, -0.5f, 0},
                     {-0.5f, 0.5f, 1},  {0.5f, 0.5f, 1},  {0.5f, -0.5f, 1},  {-0.5f, -0.5f, 1}};
    data.subMeshes = {{0,  1,  2,  0,  2,  3,  4,  6,  5,  4,  7,  6,  8,  9,  10, 8,  10, 11,
                       12, 14, 13, 12, 15, 14, 16, 17, 18, 16, 18, 19, 20, 22, 21, 20, 23, 22}};
    const auto mesh = Asset::Create<Mesh>(std::move(data));
    mesh->SetName("Frustum Cube");
    return mesh;
}

} // namespace

PerObjectShadowImpl::PerObjectShadowImpl(const PerObjectShadowSettings& settings)
    : Settings(settings), SliceDataList(std::max(settings.maxObjects, 0)) {}

void PerObjectShadowImpl::RegisterGameObject(const Handle<SceneObject>& object) {
    if (!object)
        throw NullError("no object to register for a per-object shadow");
    // Tagged objects may be registered again every frame, and a repeat must not take a second
    // slice. It leaves the renderer list alone too, so a child added later casts only after its
    // object is removed and registered anew.
    if (std::ranges::any_of(SliceDataList,
                            [&](const SliceData& slice) { return slice.gameObject == object; }))
        return;
    const auto free =
        std::ranges::find_if(SliceDataList, [](const SliceData& slice) { return !slice.IsValid(); });
    if (free == SliceDataList.end())
        return;
    free->gameObject = object;
    free->renderers.clear();
    for (const Handle<Renderer>& renderer : object->GetComponentsInChildren<Renderer>())
        free->renderers.push_back(renderer);
}

void PerObjectShadowImpl::RegisterGameObjectsByTag(std::string_view tag, bool) {
    try {
        for (const Handle<SceneObject>& object : SceneObject::FindAllWithTag(tag))
            RegisterGameObject(object);
    } catch (const Error&) {
        // A search that fails registers nothing, as the settings allow a tag that no scene uses.
    }
}

void PerObjectShadowImpl::RemoveGameObject(const Handle<SceneObject>& object) {
    const auto held = std::ranges::find_if(
        SliceDataList, [&](const SliceData& slice) { return slice.gameObject == object; });
    if (held != SliceDataList.end())
        *held = {};
}

void PerObjectShadowImpl::Clear() {
    for (SliceData& slice : SliceDataList)
        slice = {};
}

// The row holds every slice at the largest resolution, so packing cannot overrun it: four slices
// at 1024 need 4096 by 1024.
void PerObjectShadowImpl::SetupAtlasProperty() {
    const int side = static_cast<int>(Settings.sliceMaxResolution);
    AtlasResolution = {side * static_cast<int>(SliceDataList.size()), side};
}

bool PerObjectShadowImpl::ShouldEvenRender() const {
    return Settings.maxObjects != 0 && AtlasResolution != Int2{};
}

int PerObjectShadowImpl::ValidSliceCount() const {
    return static_cast<int>(std::ranges::count_if(SliceDataList, &SliceData::ShouldRender));
}

Vector2 PerObjectShadowImpl::TexelSize() const {
    return {1.0f / static_cast<float>(AtlasResolution.x), 1.0f / static_cast<float>(AtlasResolution.y)};
}

void PerObjectShadowImpl::UpdateSliceData(Camera& camera) {
    // CullSlice reads this frustum, so it is rebuilt for the camera before the first slice is
    // tested.
    if (Settings.frustumCulling)
        m_cameraFrustum.emplace(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    for (SliceData& slice : SliceDataList) {
        if (!slice.IsValid())
            continue;
        SliceDataPerFrame& frame = slice.sliceDataPerFrame;
        FitSlice(frame, slice.renderers);
        if (frame.degenerate)
            continue;
        if (Settings.frustumCulling)
            CullSlice(frame);
        if (!frame.disabled)
            frame.sliceResolution = AdaptiveResolution(camera, frame);
    }
    // Packing waits until the resolutions are known, and slices that do not render take no room:
    // widths 512 and 256 land at 0 and 512. The atlas matrices need both offset and resolution, so
    // they follow.
    int along = 0;
    for (SliceData& slice : SliceDataList) {
        if (!slice.ShouldRender())
            continue;
        slice.sliceDataPerFrame.sliceOffset = {along, 0};
        along += slice.sliceDataPerFrame.sliceResolution.x;
    }
    for (SliceData& slice : SliceDataList) {
        if (slice.ShouldRender())
            PrepareResolveData(slice.sliceDataPerFrame);
    }
}

// Fits in two steps: a light view centred on the world bounds measures the object as the light
// sees it, then a second one starting at that box's near face becomes the view to draw with. A
// degenerate slice returns before its view, projection and volume matrices are written.
void PerObjectShadowImpl::FitSlice(SliceDataPerFrame& slice, const std::vector<Handle<Renderer>>& renderers) {
    slice.boundsWS = WorldBoundsOf(renderers);
    const Quaternion rotation = Settings.LightRotation();
    const Matrix4x4 aroundBounds = LightView(slice.boundsWS.center, rotation);
    slice.shadowViewToWorldMatrixForBounds = aroundBounds.Inverse();
    std::array<Vector3, kCorners> corners;
    WriteCorners(slice.boundsWS, corners);
    slice.boundsSVS = EnclosingBox(corners, aroundBounds);

    // An object without renderers, or one that shows the light no area, has nothing to project. One that is
    // flat along the light still casts, so it is given a thin depth.
    Vector3& extents = slice.boundsSVS.extents;
    // The negated tests here and below also catch NaN, which fails every ordered comparison.
    if (!(extents.z >= kThinnestHalfDepth))
        extents.z = kThinnestHalfDepth;
    slice.degenerate = !(extents.x > 0 && extents.y > 0);
    if (slice.degenerate)
        return;
    const Vector3 back = slice.boundsSVS.center - Vector3(0, 0, extents.z);
    slice.nearPlaneCenterWS = slice.shadowViewToWorldMatrixForBounds.MultiplyPoint(back);
    slice.shadowViewMatrix = LightView(slice.nearPlaneCenterWS, rotation);
    // Padding widens the projection but not the volume below: half width 1 with padding 0.1 draws
    // from -1.1 to 1.1, while the volume spans -1 to 1.
    slice.shadowProjMatrix =
        LightProjection({extents.x + Settings.padding, extents.y + Settings.padding, extents.z});

    // Scaling only the axis columns stretches the unit cube and keeps its origin on the near
    // plane. Depth is lengthened to reach surfaces behind the caster: half extents (1, 2, 3) with
    // frustumExtend 10 give 2 by 4 by 16.
    Matrix4x4 volume = slice.shadowViewMatrix.Inverse();
    const float lengths[] = {2 * extents.x, 2 * extents.y, 2 * extents.z + Settings.frustumExtend};
    for (int axis = 0; axis < 3; ++axis)
        volume.SetColumn(axis, volume.Column(axis) * lengths[axis]);
    slice.frustumLocalToWorldMatrix = volume;
}

void PerObjectShadowImpl::CullSlice(SliceDataPerFrame& slice) const {
    // Tests the whole shadow volume, so an object out of view stays while its shadow may reach the
    // view. The box follows the world axes and can exceed a slanted volume, which errs towards
    // keeping the slice.
    const Bounds volume = EnclosingBox(FrustumCubeCorners(), slice.frustumLocalToWorldMatrix);
    slice.disabled = !m_cameraFrustum->Touches(volume);
}

Int2 PerObjectShadowImpl::AdaptiveResolution(const Camera& camera, const SliceDataPerFrame& slice) const {
    const int most = static_cast<int>(Settings.sliceMaxResolution);
    const int least = static_cast<int>(Settings.sliceMinResolution);
    if (least > most)
        throw StateError(
            "Slice min resolution is greater that max resolution. Go ahead and change the settings.");
    float side = static_cast<float>(least);
    if (least != most) {
        // Each squaring raises the resolution of small objects. From 256 to 1024 with coverage
        // 0.25 and one squaring, 0.75 becomes 0.5625, (1 - 0.5625) * 4 = 1.75 truncates to 1 step,
        // and the side is 512. Full coverage already gives 4 steps, so none is added.
        float uncovered = 1 - ScreenCoverage(camera, slice.boundsWS);
        for (int squaring = 0; squaring < Settings.adaptiveResRemapFactor; ++squaring)
            uncovered *= uncovered;
        const int ratio = most / least;
        const int steps = Truncate((1 - uncovered) * static_cast<float>(ratio));
        side = static_cast<float>(least * (steps == ratio ? ratio : steps + 1));
    }
    const float scale = Settings.globalResScaleFactor;
    const float aspect = slice.boundsSVS.extents.x / slice.boundsSVS.extents.y;
    // Beyond the largest resolution a slice would leave its share of the atlas, and at 0 it would vanish.
    const auto fit = [&](float pixels) { return std::clamp(Truncate(pixels), 1, most); };
    // The longer side takes the full size and the other follows the aspect, which keeps texels
    // about square: side 512 at aspect 2 and scale 1 gives 512 by 256.
    if (aspect >= 1)
        return {fit(side * scale), fit(static_cast<float>(Truncate(side / aspect)) * scale)};
    return {fit(static_cast<float>(Truncate(side * aspect)) * scale), fit(side * scale)};
}

void PerObjectShadowImpl::PrepareResolveData(SliceDataPerFrame& slice) const {
    // Targets here are not flipped, so the projection for a texture is the projection itself.
    Matrix4x4 toClip = slice.shadowProjMatrix * slice.shadowViewMatrix;
    // Adding row 3 adds w, so clip x and y go from -1 to 1 onto 0 to 1. Depth, in row 2, stays as
    // the projection left it.
    for (int row = 0; row < 2; ++row)
        toClip.SetRow(row, (toClip.Row(row) + toClip.Row(3)) / 2);
    const Vector2 atlas(static_cast<float>(AtlasResolution.x), static_cast<float>(AtlasResolution.y));
    const Vector2 offset(static_cast<float>(slice.sliceOffset.x) / atlas.x,
                         static_cast<float>(slice.sliceOffset.y) / atlas.y);
    const Vector2 size(static_cast<float>(slice.sliceResolution.x) / atlas.x,
                       static_cast<float>(slice.sliceResolution.y) / atlas.y);
    slice.sliceUVOffsetExtend = {offset.x, offset.y, size.x, size.y};
    // Applied right to left: slice UV, scaled to the slice's share, moved to its place. In a 2048
    // by 1024 atlas, a 512 by 256 slice at x 1024 has size (0.25, 0.25) and offset (0.5, 0), so
    // its middle falls at (0.625, 0.125).
    slice.worldToAtlasUVMatrix = Matrix4x4::TRS({offset.x, offset.y, 0}, {}, {1, 1, 1}) *
                                 Matrix4x4::TRS({}, {}, {size.x, size.y, 1}) * toClip;
}

// Counting and copying share the ShouldRender test, so the index stays inside the resized list.
// The result refers to a member that the next call for the same array overwrites.
template <class T, class Member>
const std::vector<T>& PerObjectShadowImpl::Gather(std::vector<T>& into, Member member) {
    // Resizing to the same count keeps the storage, so a steady scene allocates nothing.
    into.resize(ValidSliceCount());
    std::size_t index = 0;
    for (const SliceData& slice : SliceDataList) {
        if (slice.ShouldRender())
            into[index++] = slice.sliceDataPerFrame.*member;
    }
    return into;
}

const std::vector<Matrix4x4>& PerObjectShadowImpl::WorldToAtlasUVMatrixArray() {
    return Gather(worldToAtlasUVMatrixArray, &SliceDataPerFrame::worldToAtlasUVMatrix);
}

const std::vector<Matrix4x4>& PerObjectShadowImpl::FrustumLocalToWorldMatrixArray() {
    return Gather(frustumLocalToWorldMatrixArray, &SliceDataPerFrame::frustumLocalToWorldMatrix);
}

const std::vector<Vector4>& PerObjectShadowImpl::SliceUVOffsetExtendArray() {
    return Gather(sliceUVOffsetExtendArray, &SliceDataPerFrame::sliceUVOffsetExtend);
}

const Handle<Mesh>& PerObjectShadowImpl::FrustumCube() {
    static Handle<Mesh> cube;
    if (!cube)
        cube = MakeFrustumCube();
    return cube;
}

// Must match the corners of the mesh from MakeFrustumCube, since culling uses this list while the
// resolve pass draws the mesh.
const std::array<Vector3, 8>& PerObjectShadowImpl::FrustumCubeCorners() {
    static const std::array<Vector3, 8> corners{
        Vector3(-0.5f, 0.5f, 1), Vector3(-0.5f, 0.5f, 0), Vector3(-0.5f, -0.5f, 0), Vector3(-0.5f, -0.5f, 1),
        Vector3(0.5f, 0.5f, 1),  Vector3(0.5f, 0.5f, 0),  Vector3(0.5f, -0.5f, 0),  Vector3(0.5f, -0.5f, 1)};
    return corners;
}

float PerObjectShadowImpl::ScreenCoverage(const Camera& camera, const Bounds& box) {
    std::array<Vector3, kCorners> corners;
    WriteCorners(box, corners);
    // These starting values give a box off to one side no width: x from 2 to 3 leaves minX at 1,
    // and 1 - 1 = 0. A box over x 0.25 to 0.75 and y 0 to 0.5 covers 0.25.
    float minX = 1, maxX = 0, minY = 1, maxY = 0;
    for (const Vector3 corner : corners) {
        const Vector3 viewport = camera.WorldToViewportPoint(corner);
        minX = std::min(minX, viewport.x);
        maxX = std::max(maxX, viewport.x);
        minY = std::min(minY, viewport.y);
        maxY = std::max(maxY, viewport.y);
    }
    const float width = std::min(maxX, 1.0f) - std::max(minX, 0.0f);
    const float height = std::min(maxY, 1.0f) - std::max(minY, 0.0f);
    return std::max(width, 0.0f) * std::max(height, 0.0f);
}

Bounds PerObjectShadowImpl::EnclosingBox(std::span<const Vector3> points, const Matrix4x4& matrix) {
    if (points.size() != kCorners)
        throw ArgumentError("Hey, a cube has 8 corners.");
    Vector3 min = matrix.MultiplyPoint(points[0]), max = min;
    for (const Vector3 point : points.subspan(1)) {
        const Vector3 moved = matrix.MultiplyPoint(point);
        min = Vector3::Min(min, moved);
        max = Vector3::Max(max, moved);
    }
    return Bounds::FromCorners(min, max);
}

// The centre moves to the origin before the light's rotation is undone; in the other order the
// offset would be taken along the light's axes instead of the world's.
Matrix4x4 PerObjectShadowImpl::LightView(Vector3 centre, Quaternion rotation) {
    return Matrix4x4::TRS({}, rotation.Inverse(), {1, 1, 1}) * Matrix4x4::TRS(-centre, {}, {1, 1, 1});
}

Matrix4x4 PerObjectShadowImpl::LightProjection(Vector3 halfExtents) {
    Matrix4x4 projection =
        Matrix4x4::Ortho(-halfExtents.x, halfExtents.x, -halfExtents.y, halfExtents.y, 0, 2 * halfExtents.z);
    // LightView counts depth ahead as positive z, so the z column is negated to match: with half
    // depth 3, depth 0 maps to -1 and 6 to 1.
    projection.SetColumn(2, -projection.Column(2));
    return projection;
}

} // namespace Game
