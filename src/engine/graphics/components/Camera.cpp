/*
 * Keeps the list of enabled cameras and converts points between world, view, viewport and screen.
 * The matrices are worked out on each call from the fields and the pose, unless an override has
 * been set. World points go through the view and projection matrices to the viewport and then to
 * pixels. The way back starts from a ray in view space, which RayInView finds by inverting the
 * projection, so perspective, orthographic and custom projections share one path.
 */
#include "engine/graphics/components/Camera.h"

#include "base/NeverDestroyed.h"
#include "base/Numeric.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/host/Screen.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

struct State {
    // In the order of enabling. The pointers are bare, so a camera has to leave through OnDisable
    // before it is destroyed.
    std::vector<Camera*> enabled;
};

const RegisterType<Camera, Behaviour> registered("Camera");

} // namespace

static std::vector<EnumName> EnumNames(CameraClearFlags) {
    using enum CameraClearFlags;
    return {{"Skybox", Skybox}, {"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}};
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field<&Camera::clearFlags>("clearFlags")
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::fieldOfView>("fieldOfView")
        .Field<&Camera::nearClipPlane>("nearClipPlane")
        .Field<&Camera::farClipPlane>("farClipPlane")
        .Field<&Camera::orthographic>("orthographic")
        .Field<&Camera::orthographicSize>("orthographicSize")
        .Field<&Camera::depth>("depth")
        .Field<&Camera::cullingMask>("cullingMask")
        .Field<&Camera::rect>("rect")
        .Field<&Camera::targetTexture>("targetTexture")
        .Field<&Camera::useRendererFeatures>("useRendererFeatures")
        .Field<&Camera::renderPostProcessing>("renderPostProcessing")
        .Field<&Camera::requiresDepthTexture>("requiresDepthTexture")
        .Field<&Camera::requiresOpaqueTexture>("requiresOpaqueTexture")
        .Field<&Camera::renderShadows>("renderShadows");
}

std::vector<Handle<Camera>> Camera::All() {
    const auto& enabled = NeverDestroyed<State>().enabled;
    std::vector<Handle<Camera>> cameras(enabled.begin(), enabled.end());
    // Being stable, the sort leaves cameras of equal depth in the order in which they were
    // enabled. The weak order also gives a NaN depth a definite place, where a plain < would break
    // the sort's requirements.
    std::ranges::stable_sort(cameras, [](const Handle<Camera>& a, const Handle<Camera>& b) {
        return std::is_lt(std::weak_order(a->depth, b->depth));
    });
    return cameras;
}

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : All()) {
        if (camera->Owner().Tag() == "MainCamera")
            return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height())
                                       : Vector2(Screen::Width(), Screen::Height());
    const auto pixel = [&](Vector2 point) {
        return Vector2(RoundToInt(Math::Clamp01(point.x) * size.x),
                       RoundToInt(Math::Clamp01(point.y) * size.y));
    };
    // The corners are rounded, not the size, so that neighbouring rectangles meet without a gap:
    // on a width of 101, a split at 0.3 ends one at pixel 30 and starts the next there. The
    // maximum turns an inverted rectangle into an empty one.
    return Rect::FromCorners(pixel(rect.Min()), Vector2::Max(pixel(rect.Min()), pixel(rect.Max())));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // The floor of one pixel keeps an empty rectangle from dividing by zero.
    return m_aspect.value_or(std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f));
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (m_worldToCamera)
        return *m_worldToCamera;
    // Rotation and a flip of z have no scale to undo, so the transpose is the inverse. The flip
    // turns the object's +z into the view's -z. For an unturned camera at (0, 0, -10), the fourth
    // column becomes (0, 0, -10), and the world's origin lands ten units ahead.
    Matrix4x4 view = Matrix4x4::TRS({}, GetTransform().Rotation(), {1, 1, -1}).Transposed();
    view.SetColumn(3, {-view.MultiplyVector(GetTransform().Position()), 1});
    return view;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (m_projection)
        return *m_projection;
    if (!orthographic)
        return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    // A size of 5 at an aspect of 1.6 shows 8 units to each side and 5 up and down.
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                            farClipPlane);
}

Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    const auto side = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    Matrix4x4 projection = ProjectionMatrix();
    // The corner of the far plane that lies farthest along the plane's normal, taken back into
    // view space. Its clip w is 1.
    const Vector4 farCorner = projection.Inverse() * Vector4(side(clipPlane.x), side(clipPlane.y), 1, 1);
    // Clip z becomes nearRow · v - w. On the plane the product is 0, which gives -w, the near
    // limit; at the far corner it is 2, which gives 2 - 1 = 1, the far limit.
    const Vector4 nearRow = clipPlane * (2 / Vector4::Dot(clipPlane, farCorner));
    projection.SetRow(2, nearRow - projection.Row(3));
    return projection;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return Vector3(pixels.Min() + Vector2::Scale(viewport.XY(), pixels.Size()), viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(Vector3(ScreenToViewport(screen.XY()), screen.z));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 inView = WorldToCameraMatrix().MultiplyPoint(world);
    // Clip coordinates from -1 to 1 become 0 to 1, so 0.5 becomes 0.75. The z is the distance
    // ahead in view space, not the projected depth, which is what ViewportToWorldPoint expects
    // back.
    return Vector3((ProjectionMatrix().ProjectPoint(inView).XY() + Vector2::One()) / 2, -inView.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Ray ray = RayInView(viewport.XY());
    // Follows the ray to the depth asked for, measured along the view axis and not along the ray.
    // In the middle of a perspective view with the near plane at 0.3, a depth of 10 gives (-10 +
    // 0.3) / -1 = 9.7.
    const Vector3 inView = ray.At((-viewport.z - ray.origin.z) / ray.direction.z);
    return WorldToCameraMatrix().Inverse().MultiplyPoint(inView);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewport(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Ray ray = RayInView(viewport);
    const Matrix4x4 toWorld = WorldToCameraMatrix().Inverse();
    // Normalized again because a view matrix that was set by hand may scale.
    return {toWorld.MultiplyPoint(ray.origin), toWorld.MultiplyVector(ray.direction).Normalized()};
}

void Camera::CopyFrom(const Camera& other) {
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    depth = other.depth;
    cullingMask = other.cullingMask;
    rect = other.rect;
    targetTexture = other.targetTexture;
    // The overrides are copied even when empty, so this camera then follows its own fields again.
    // The switches for renderer features, post-processing, texture copies and shadows keep their
    // values.
    m_aspect = other.m_aspect;
    m_worldToCamera = other.m_worldToCamera;
    m_projection = other.m_projection;
    GetTransform().SetPosition(other.GetTransform().Position());
    GetTransform().SetRotation(other.GetTransform().Rotation());
}

void Camera::Render() {
    RenderPipeline::RenderCamera(*this);
}

void Camera::OnEnable() {
    NeverDestroyed<State>().enabled.push_back(this);
}

void Camera::OnDisable() {
    // Erasing keeps the order of the rest, on which All relies for equal depths.
    std::erase(NeverDestroyed<State>().enabled, this);
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / std::max(pixels.width, 1.0f),
            (screen.y - pixels.y) / std::max(pixels.height, 1.0f)};
}

Ray Camera::RayInView(Vector2 viewport) const {
    // Two points at the same clip x and y are unprojected, and the ray runs from the nearer
    // through the other.
    const Matrix4x4 unproject = ProjectionMatrix().Inverse();
    const Vector2 clip = viewport * 2 - Vector2::One();
    const Vector3 near = unproject.ProjectPoint(Vector3(clip, -1));
    // Not the far plane, whose depth has little precision left.
    return {near, (unproject.ProjectPoint(Vector3(clip, 0.5f)) - near).Normalized()};
}

} // namespace Engine
