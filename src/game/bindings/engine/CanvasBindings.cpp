/*
 * Exposes canvases, rectangle transforms and the layout components to scripts under "Engine.UI".
 * Most entries lead straight to engine members, but two rectangle functions need the canvas that
 * holds the rectangle, and both find it through CanvasOf, which throws if there is none. Two
 * static objects register the two halves, BindCanvas for placement and rendering and BindLayout
 * for stacking, sizing and rebuilding.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/layout/StackLayout.h"
#include "engine/graphics/components/Camera.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

using namespace UI;

// Starts from the rectangle's owner and searches its parents, so callers need not pass a canvas.
// The result is a reference into a component the scene owns, so use it at once and do not store
// it.
Canvas& CanvasOf(const RectTransform& rect) {
    const Handle<Canvas> canvas = rect.Owner().GetComponentInParent<Canvas>();
    // An empty handle must be caught before the dereference below. The message carries the
    // rectangle's name so that the script's author can find the object.
    if (!canvas)
        throw StateError(rect.Name() + " is on no canvas");
    return *canvas;
}

/// The pixels around the rectangle, which is where a touch has to land.
Rect ScreenRect(const RectTransform& rect) {
    Canvas& canvas = CanvasOf(rect);
    // The root canvas is fitted before any corner is read, even when the rectangle sits on a
    // nested canvas. Done later, the corners would be measured against the layout from before the
    // fit.
    canvas.Root().FitToScreen();
    // Both bounds start at the first corner, not at zero, because a zero start would pull the
    // result out to the screen origin. front() needs a non-empty list of corners.
    Vector2 min = canvas.WorldToScreen(rect.WorldCorners().front()), max = min;
    // Each corner widens the bounds, so a rotated rectangle yields the upright box around it. With
    // screen corners (100,50), (150,100), (100,150) and (50,100), min goes from (100,50) to
    // (50,50) and max ends at (150,150). The first corner is visited again, which changes nothing.
    for (const Vector3 corner : rect.WorldCorners()) {
        min = Vector2::Min(min, canvas.WorldToScreen(corner));
        max = Vector2::Max(max, canvas.WorldToScreen(corner));
    }
    return Rect::FromCorners(min, max);
}

void BindCanvas(Module& module) {
    // GetScreenRect and ScreenToLocal throw a StateError for a rectangle on no canvas.
    // ScreenToLocal uses self twice, once to find the canvas and once as the space to convert
    // into. The anchor, pivot, size and offset entries write through setters, while rect is only
    // read, so scripts change it through those other values.
    Class<RectTransform, Transform>(module, "RectTransform")
        .Function<&RectTransform::SetSize>("SetSize")
        .Function<&RectTransform::WorldCorners>("GetWorldCorners")
        .Function("GetScreenRect", ScreenRect)
        .Function("ScreenToLocal", [](const RectTransform& self,
                                      Vector2 point) { return CanvasOf(self).ScreenToLocal(self, point); })
        .Variable<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Variable<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Variable<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot")
        .Variable<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Variable<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Variable<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Variable<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Variable<&RectTransform::GetRect>("rect");

    Enum<RenderMode>(
        module, "RenderMode",
        {{"Overlay", RenderMode::Overlay}, {"Camera", RenderMode::Camera}, {"World", RenderMode::World}});
    // scaleFactor is a field scripts can write, while pixelScale and rootCanvas have getters
    // alone.
    Class<Canvas, Behaviour>(module, "Canvas")
        .Function<&Canvas::UpdateAll>("UpdateAll")
        .Function<&Canvas::WorldToScreen>("WorldToScreen")
        .Variable<&Canvas::renderMode>("renderMode")
        .Variable<&Canvas::worldCamera>("worldCamera")
        .Variable<&Canvas::planeDistance>("planeDistance")
        .Variable<&Canvas::sortingLayerName>("sortingLayerName")
        .Variable<&Canvas::sortingOrder>("sortingOrder")
        .Variable<&Canvas::overrideSorting>("overrideSorting")
        .Variable<&Canvas::scaleFactor>("scaleFactor")
        .Variable<&Canvas::PixelScale>("pixelScale")
        .Variable<&Canvas::Root>("rootCanvas");

    Enum<ScreenMatchMode>(module, "ScreenMatchMode",
                          {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                           {"Expand", ScreenMatchMode::Expand},
                           {"Shrink", ScreenMatchMode::Shrink}});
    // These three are bound as plain fields, so an assignment from a script runs no setter of the
    // scaler.
    Class<CanvasScaler, Behaviour>(module, "CanvasScaler")
        .Variable<&CanvasScaler::referenceResolution>("referenceResolution")
        .Variable<&CanvasScaler::screenMatchMode>("screenMatchMode")
        .Variable<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");

    Class<CanvasGroup, Behaviour>(module, "CanvasGroup")
        .Variable<&CanvasGroup::alpha>("alpha")
        .Variable<&CanvasGroup::interactable>("interactable")
        .Variable<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .Variable<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

void BindLayout(Module& module) {
    // Layout is registered as a library, a named group of functions with no object behind it. The
    // script passes a component, and the lambda turns it into the owner that Rebuild works on, so
    // any component of an object can stand for that object.
    Library(module, "Layout").Function("Rebuild", [](Component& component) {
        Layout::Rebuild(component.Owner());
    });

    Enum<Alignment>(module, "Alignment",
                    {{"UpperLeft", Alignment::UpperLeft},
                     {"UpperCenter", Alignment::UpperCenter},
                     {"UpperRight", Alignment::UpperRight},
                     {"MiddleLeft", Alignment::MiddleLeft},
                     {"MiddleCenter", Alignment::MiddleCenter},
                     {"MiddleRight", Alignment::MiddleRight},
                     {"LowerLeft", Alignment::LowerLeft},
                     {"LowerCenter", Alignment::LowerCenter},
                     {"LowerRight", Alignment::LowerRight}});
    // Every property here goes through a getter and setter pair, so script writes pass through the
    // layout's own code. Keep it that way when adding one, since binding the field directly would
    // bypass the setter.
    Class<StackLayout, Behaviour>(module, "StackLayout")
        .Variable<&StackLayout::IsVertical, &StackLayout::SetVertical>("vertical")
        .Variable<&StackLayout::Spacing, &StackLayout::SetSpacing>("spacing")
        .Variable<&StackLayout::Padding, &StackLayout::SetPadding>("padding")
        .Variable<&StackLayout::ChildAlignment, &StackLayout::SetChildAlignment>("childAlignment")
        .Variable<&StackLayout::ControlsChildWidth, &StackLayout::SetControlsChildWidth>("controlChildWidth")
        .Variable<&StackLayout::ControlsChildHeight, &StackLayout::SetControlsChildHeight>(
            "controlChildHeight");

    Class<LayoutElement, Behaviour>(module, "LayoutElement")
        .Variable<&LayoutElement::MinSize, &LayoutElement::SetMinSize>("minSize")
        .Variable<&LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize>("preferredSize")
        .Variable<&LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize>("flexibleSize")
        .Variable<&LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout>("ignoreLayout");

    // Registered just before SizeFitter, whose two axes each have a fit setting of their own.
    Enum<FitMode>(module, "FitMode",
                  {{"Unconstrained", FitMode::Unconstrained},
                   {"MinSize", FitMode::MinSize},
                   {"PreferredSize", FitMode::PreferredSize}});
    Class<SizeFitter, Behaviour>(module, "SizeFitter")
        .Variable<&SizeFitter::HorizontalFit, &SizeFitter::SetHorizontalFit>("horizontalFit")
        .Variable<&SizeFitter::VerticalFit, &SizeFitter::SetVerticalFit>("verticalFit");
}

// Both objects name the same module, so their entries share one set of script names. Within a file
// C++ constructs such objects from top to bottom, but across files the order is not fixed.
const Bindings canvasBindings("Engine.UI", BindCanvas);
const Bindings layoutBindings("Engine.UI", BindLayout);

} // namespace
} // namespace Game
