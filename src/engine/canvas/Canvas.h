#pragma once

#include "engine/canvas/CanvasBatcher.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventData.h"

namespace Engine {
class Camera;
struct EnumName;
} // namespace Engine

namespace Engine::UI {

enum class RenderMode {
    /// Over all cameras. World space is the screen's pixels.
    Overlay,
    /// Fills the view of `worldCamera` at `planeDistance`. Without a camera it is an overlay.
    Camera,
    /// Stands in the scene, and takes input through `worldCamera` or else the main camera.
    World,
};

std::vector<EnumName> EnumNames(RenderMode);

/// Draws the graphics on and below its object, in hierarchy order.
///
/// The outermost canvas decides the mode, the camera and the scale. One inside it hides its part while it is
/// disabled, and with `overrideSorting` draws that part in an order of its own.
class Canvas : public Behaviour {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The canvases that draw by themselves, in the order in which they cover each other.
    static std::vector<Canvas*> BackToFront();

    /// Fits the canvases to the screen and lays out what is dirty, as happens before each picture.
    static void UpdateAll();

    Canvas& Root();
    /// The root's, as it takes effect.
    RenderMode EffectiveMode();
    /// Empty for an overlay.
    Handle<Camera> EventCamera();
    /// Pixels to a unit.
    float PixelScale();
    /// Sizes and places a root that follows the screen.
    void FitToScreen();

    /// Where a point of the screen meets the plane of a rectangle of this canvas, in the rectangle's space.
    std::optional<Vector2> ScreenToLocal(const Transform& rect, Vector2 screenPoint);
    Vector2 WorldToScreen(Vector3 worldPoint);

    /// Appends the graphics under the point, back to front.
    void Raycast(Vector2 screenPoint, std::vector<UIHit>& hits);
    /// Brings the batches up to date. Good until the next call.
    std::span<const DrawCall> PrepareDraws();

    RenderMode renderMode = RenderMode::Overlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    /// Higher is in front.
    /// One of SortingLayers, which count before the sorting order.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// Pixels to a unit, where there is no CanvasScaler.
    float scaleFactor = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* Outer() const;
    bool IsShown() const;
    Rect ScreenArea();
    void FitToCamera(const Camera& camera, RectTransform& rect);
    void FindGraphics();
    void FindGraphics(const SceneObject& object, const Matrix4x4& toCanvas, CanvasGroup::Effect groups,
                      std::optional<Rect> clip, const std::optional<MaskShape>& mask);
    /// The scissor of a clip in the canvas's space.
    Rect ClipToPixels(Rect clip);

    std::vector<PlacedGraphic> m_graphics;
    std::vector<DrawCall> m_draws;
    CanvasBatcher m_batcher;
};

} // namespace Engine::UI
