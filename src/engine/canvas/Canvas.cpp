/*
 * Keeps the enabled canvases in a shared list and turns the hierarchy on and below each into
 * graphics to draw and to hit. UpdateAll fits the outermost canvases to the screen or camera and
 * then lays out what is dirty; BackToFront gives the drawing order and PrepareDraws the draw
 * calls. Raycast and PrepareDraws both refill m_graphics by the same walk down the tree, so hits
 * follow the same order, clips and groups as the picture. A nested canvas takes mode, camera and
 * scale from its root.
 */
#include "engine/canvas/Canvas.h"

#include "base/NeverDestroyed.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/SortingLayers.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "engine/scene/types/RegisterType.h"

#include <ranges>

namespace Engine::UI {
namespace {

struct State {
    std::vector<Canvas*> enabled;
};

const RegisterType<Canvas, Behaviour> registered("Canvas");

std::optional<Rect> Within(const std::optional<Rect>& clip, Rect bounds) {
    return clip ? Rect::Intersection(*clip, bounds) : bounds;
}

// The bounds of a rectangle of the object's space, in the canvas's.
Rect Bounds(const Matrix4x4& toCanvas, Rect rect) {
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    for (const Vector2 corner :
         {rect.Min(), rect.Max(), Vector2(rect.x, rect.Max().y), Vector2(rect.Max().x, rect.y)}) {
        const Vector2 point = toCanvas.MultiplyPoint(Vector3(corner)).XY();
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    return Rect::FromCorners(min, max);
}

// Setting a pose, even the same one, has every descendant work out its own again.
void PoseIfChanged(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    if (transform.Position() != position)
        transform.SetPosition(position);
    // Compares two turned axes instead of the quaternions, because q and -q are the same rotation.
    if (transform.Up() != rotation * Vector3::Up() || transform.Forward() != rotation * Vector3::Forward())
        transform.SetRotation(rotation);
    if (transform.LocalScale().x != scale)
        transform.SetLocalScale(Vector3::One() * scale);
}

} // namespace

std::vector<EnumName> EnumNames(RenderMode) {
    return {{"Overlay", RenderMode::Overlay}, {"Camera", RenderMode::Camera}, {"World", RenderMode::World}};
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field<&Canvas::renderMode>("renderMode")
        .Field<&Canvas::worldCamera>("worldCamera")
        .Field<&Canvas::planeDistance>("planeDistance")
        .Field<&Canvas::sortingLayerName>("sortingLayerName")
        .Field<&Canvas::sortingOrder>("sortingOrder")
        .Field<&Canvas::overrideSorting>("overrideSorting")
        .Field<&Canvas::scaleFactor>("scaleFactor");
}

void Canvas::OnEnable() {
    NeverDestroyed<State>().enabled.push_back(this);
    RectTransform::Of(Owner());
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(NeverDestroyed<State>().enabled, this);
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : NeverDestroyed<State>().enabled) {
        if (canvas->IsShown() && (canvas->overrideSorting || !canvas->Outer()))
            canvases.push_back(canvas);
    }
    // Keys compare from left to right and false sorts before true, so overlays come last and cover
    // the rest. The distance is negated to put the farther canvas first: -10 sorts before -5. A
    // nested canvas measures from its root, so with equal layer and order it ties with the root,
    // and the last key puts it in front. Canvases equal in every key keep the order in which they
    // were enabled.
    std::ranges::stable_sort(canvases, {}, [](Canvas* canvas) {
        const Handle<Camera> camera = canvas->EventCamera();
        const float distance = camera ? Vector3::Distance(camera->GetTransform().Position(),
                                                          canvas->Root().GetTransform().Position())
                                      : 0;
        return std::tuple(canvas->EffectiveMode() == RenderMode::Overlay, camera ? camera->depth : 0,
                          SortingLayers::IndexOf(canvas->sortingLayerName), canvas->sortingOrder, -distance,
                          canvas->Outer() != nullptr);
    });
    return canvases;
}

void Canvas::UpdateAll() {
    for (Canvas* canvas : NeverDestroyed<State>().enabled)
        canvas->FitToScreen();
    // After the fitting, so that the layout works from this frame's sizes.
    Layout::RebuildDirty();
}

Canvas* Canvas::Outer() const {
    // The search starts at the parent, so that a canvas does not find itself.
    return Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>().Get() : nullptr;
}

bool Canvas::IsShown() const {
    const Canvas* outer = Outer();
    // Goes up through all outer canvases: a disabled one also hides those inside it that sort by
    // themselves.
    return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

Canvas& Canvas::Root() {
    Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

RenderMode Canvas::EffectiveMode() {
    const Canvas& root = Root();
    return root.renderMode == RenderMode::Camera && !root.worldCamera ? RenderMode::Overlay : root.renderMode;
}

Handle<Camera> Canvas::EventCamera() {
    if (EffectiveMode() == RenderMode::Overlay)
        return nullptr;
    // The main camera is reached only in world mode, as camera mode without a `worldCamera` has
    // already become an overlay. The result is empty if there is no main camera either.
    return Root().worldCamera ? Root().worldCamera : Camera::Main();
}

float Canvas::PixelScale() {
    const Canvas& root = Root();
    const Handle<CanvasScaler> scaler = root.Owner().GetComponent<CanvasScaler>();
    const bool scales = scaler && scaler->IsEnabled() && EffectiveMode() != RenderMode::World;
    const float scale = scales ? scaler->ScaleFor(ScreenArea().Size()) : root.scaleFactor;
    // Zero, subnormal, infinite, NaN and negative scales fall back to 1, because the callers
    // divide by the result.
    return std::isnormal(scale) && scale > 0 ? scale : 1;
}

Rect Canvas::ScreenArea() {
    if (const Handle<Camera> camera = EventCamera())
        return camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::FitToScreen() {
    // Nested canvases and those standing in the world keep the size and pose they were given.
    if (Outer() || renderMode == RenderMode::World)
        return;
    RectTransform& rect = RectTransform::Of(Owner());
    // A screen 1920 pixels wide at scale 2 makes the rectangle 960 units wide; for an overlay, the
    // pose's scale of 2 then spreads it over the 1920 pixels again.
    const float scale = PixelScale();
    // The pose below is that of the middle of the screen or view, so the pivot has to be the
    // centre.
    rect.SetPivot({0.5f, 0.5f});
    for (const int axis : {0, 1})
        rect.SetSize(axis, ScreenArea().Size()[axis] / scale);
    if (const Handle<Camera> camera = EventCamera())
        FitToCamera(*camera, rect);
    else
        PoseIfChanged(rect, Vector3(ScreenArea().Center()), {}, scale);
}

void Canvas::FitToCamera(const Camera& camera, RectTransform& rect) {
    const Transform& eye = camera.GetTransform();
    // Half the height of the view at the plane. With a field of view of 60 degrees and a distance
    // of 100 it is about 57.7, so a rectangle 1080 units high is scaled by 115.5 / 1080, about
    // 0.107.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : planeDistance * std::tan(camera.fieldOfView * Math::kDegToRad / 2);
    // Reads the rectangle's height, so FitToScreen has to set the size first. The lower bound of 1
    // keeps an empty view from dividing by zero.
    PoseIfChanged(rect, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
                  2 * halfHeight / std::max(rect.GetRect().height, 1.0f));
}

std::optional<Vector2> Canvas::ScreenToLocal(const Transform& rect, Vector2 screenPoint) {
    const Handle<Camera> camera = EventCamera();
    if (!camera && EffectiveMode() == RenderMode::World)
        return std::nullopt;
    // An overlay's world units are pixels, so there the screen point itself is the ray's origin.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint)};

    // A rectangle that is scaled to nothing or seen edge on has no such point.
    const Matrix4x4& toWorld = rect.LocalToWorld();
    // The columns keep the object's scale, which makes the result come out in the rectangle's own
    // units.
    const Vector3 right = toWorld.Column(0).XYZ(), up = toWorld.Column(1).XYZ();
    const Vector3 normal = Vector3::Cross(right, up);
    const float facing = Vector3::Dot(normal, ray.direction);
    if (facing == 0)
        return std::nullopt;
    const Vector3 fromPivot = ray.origin - rect.Position();
    // The quotient is the distance along the ray with its sign turned, so above 0 the plane lies
    // behind the camera. Without a camera, both directions along the ray count.
    if (camera && Vector3::Dot(normal, fromPivot) / facing > 0)
        return std::nullopt;
    // Cramer's rule for fromPivot + t * direction = x * right + y * up, without working out t.
    // With axes of length 2 and a ray straight at the plane, a point 10 to the right of the pivot
    // gives 20 / 4 = 5.
    return Vector2(Vector3::Dot(Vector3::Cross(fromPivot, up), ray.direction),
                   Vector3::Dot(Vector3::Cross(right, fromPivot), ray.direction)) /
           facing;
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) {
    const Handle<Camera> camera = EventCamera();
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<UIHit>& hits) {
    const Handle<Camera> camera = EventCamera();
    if (!ScreenArea().Contains(screenPoint) || (camera && !camera->IsActiveAndEnabled()))
        return;
    // The screen or the camera may have changed since the last UpdateAll, and the point is
    // projected through the root's present pose.
    Root().FitToScreen();
    FindGraphics();
    // Clips are in the canvas's space, so one projection serves them all; each graphic's own
    // rectangle needs another in its own space. If the point misses the canvas's plane, graphics
    // with a clip are passed over.
    const std::optional<Vector2> onCanvas = ScreenToLocal(GetTransform(), screenPoint);
    for (const auto& [graphic, toCanvas, groups, clip, mask] : m_graphics) {
        if (!graphic->raycastTarget || !groups.blocksRaycasts ||
            (clip && !(onCanvas && clip->Contains(*onCanvas))))
            continue;
        const RectTransform& rect = graphic->GetRectTransform();
        if (const auto local = ScreenToLocal(rect, screenPoint); local && rect.GetRect().Contains(*local))
            hits.push_back({graphic->Owner(), this});
    }
}

std::span<const DrawCall> Canvas::PrepareDraws() {
    FindGraphics();
    // The rectangle's corner tells the batcher where the pixel grid starts.
    m_batcher.Update(m_graphics, PixelScale(), RectTransform::Of(Owner()).GetRect().Min());
    m_batcher.Draws(GetTransform().LocalToWorld(), m_draws);
    // The batcher hands out clips in the canvas's space. They are converted in m_draws, which is
    // refilled on each call, so the batches keep theirs and still compare equal when only the
    // canvas or camera moves.
    for (DrawCall& draw : m_draws) {
        if (draw.scissor)
            draw.scissor = ClipToPixels(*draw.scissor);
    }
    return m_draws;
}

Rect Canvas::ClipToPixels(Rect clip) {
    const Matrix4x4& toWorld = GetTransform().LocalToWorld();
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    // All four corners are needed because the canvas may be turned. The result is the upright box
    // around them, which can be larger than the clip itself.
    for (const Vector2 corner :
         {clip.Min(), clip.Max(), Vector2(clip.x, clip.Max().y), Vector2(clip.Max().x, clip.y)}) {
        const Vector2 pixel = WorldToScreen(toWorld.MultiplyPoint(Vector3(corner)));
        min = Vector2::Min(min, pixel);
        max = Vector2::Max(max, pixel);
    }
    return Rect::FromCorners(min, max);
}

void Canvas::FindGraphics() {
    m_graphics.clear();
    // Starts with the groups above the object, so that they also act on a nested canvas that draws
    // by itself. Clips and masks from above it are not carried over.
    FindGraphics(Owner(), {}, CanvasGroup::EffectOn(Owner().Parent()), std::nullopt, std::nullopt);
}

// The matrices are made from the local poses, so that a canvas that moves as a whole keeps its batches.
void Canvas::FindGraphics(const SceneObject& object, const Matrix4x4& toCanvas, CanvasGroup::Effect groups,
                          std::optional<Rect> clip, const std::optional<MaskShape>& mask) {
    // Both are only noted in the loop and used after it, so a group or mask listed after the
    // graphic still acts on it. The first active graphic of an object is the one shown.
    Graphic* shown = nullptr;
    const Mask* shaping = nullptr;
    for (const auto& component : object.Components() | std::views::drop(1)) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (!shown && graphic->IsActiveAndEnabled())
                shown = graphic;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            groups = group->Within(groups);
        } else if (const auto* inner = dynamic_cast<const Canvas*>(component.get())) {
            // An inner canvas that sorts by itself or is disabled ends this branch; any other adds
            // its graphics to this canvas. The canvas's own object is exempt, or one with
            // `overrideSorting` would find nothing to draw.
            if (&object != &Owner() && (inner->overrideSorting || !inner->IsEnabled()))
                return;
        } else if (const auto* rectMask = dynamic_cast<const RectMask*>(component.get());
                   rectMask && rectMask->IsEnabled()) {
            const Rect area = RectTransform::Of(rectMask->Owner()).GetRect();
            const Vector4 inset = rectMask->padding;
            // x and y move the lower corner, z and w the opposite one: a 100 by 50 area with a
            // padding of (10, 5, 10, 5) leaves 80 by 40.
            const Rect inner{area.x + inset.x, area.y + inset.y, area.width - inset.x - inset.z,
                             area.height - inset.y - inset.w};
            clip = Within(clip, Bounds(toCanvas, inner));
        } else if (const auto* shape = dynamic_cast<const Mask*>(component.get());
                   shape && shape->IsEnabled()) {
            shaping = shape;
        }
    }
    // Clips only shrink on the way down, so nothing below could show either.
    if (clip && (clip->width <= 0 || clip->height <= 0))
        return;
    // A mask's graphic may stay unseen and still give its shape to the children. If it is shown,
    // it is recorded with the mask from above, not with the one it makes.
    if (shown && (!shaping || shaping->showMaskGraphic) &&
        (!clip || clip->Overlaps(Bounds(toCanvas, shown->GetRectTransform().GetRect()))))
        m_graphics.push_back({shown, toCanvas, groups, clip, mask});

    // A mask without a graphic to give it a shape clips nothing; one of no area hides all below it.
    std::optional<MaskShape> below = mask;
    if (shaping && shown) {
        // The new shape replaces the one from above, of which the bounds stay in force through the
        // clip.
        below = Mask::ShapeOf(*shown, toCanvas);
        if (!below)
            return;
        clip = Within(clip, Bounds(toCanvas, shown->GetRectTransform().GetRect()));
        if (clip->width <= 0 || clip->height <= 0)
            return;
    }
    for (const auto& child : object.Children()) {
        // An inactive object hides everything below it.
        if (!child->IsActiveSelf())
            continue;
        const Transform& pose = child->GetTransform();
        // Depth first and parents before children, which gives the back to front order that
        // batching and hits rely on. Clip, groups and mask go down by value or as constants, so
        // siblings do not affect each other.
        FindGraphics(*child,
                     toCanvas * Matrix4x4::TRS(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale()),
                     groups, clip, below);
    }
}

} // namespace Engine::UI
