/*
 * Hooks the canvases into the frame and the render pipeline through static objects.
 * Canvas::UpdateAll runs in the layout stage. Canvases that a camera sees go into its draw list,
 * while overlay canvases are drawn straight into the context, in the order of BackToFront.
 */
#include "engine/canvas/Canvas.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/pipeline/DrawList.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/host/Frame.h"

namespace Engine::UI {
namespace {

// One queue for all of a canvas's materials keeps its batches in their order.
constexpr int kCanvasQueue = 3000;

// A World canvas is open to all cameras, any other only to its event camera. In both cases the
// camera's culling mask must have the bit of the canvas's layer.
bool Sees(Camera& camera, Canvas& canvas) {
    const RenderMode mode = canvas.EffectiveMode();
    return (mode == RenderMode::World || canvas.EventCamera().Get() == &camera) &&
           (camera.cullingMask >> canvas.Owner().Layer() & 1);
}

void AddCameraCanvases(Camera& camera, DrawList& list) {
    for (Canvas* canvas : Canvas::BackToFront()) {
        if (!Sees(camera, *canvas))
            continue;
        // Measured once from the root, so the canvas's own batches tie on distance and cannot be
        // reordered by it.
        const float distance =
            Vector3::Distance(camera.GetTransform().Position(), canvas->Root().GetTransform().Position());
        for (const DrawCall& call : canvas->PrepareDraws())
            list.Add(call, canvas->sortingOrder, distance, kCanvasQueue);
    }
}

void DrawOverlayCanvases(RenderContext& context) {
    for (Canvas* canvas : Canvas::BackToFront()) {
        if (canvas->EffectiveMode() != RenderMode::Overlay)
            continue;
        for (const DrawCall& call : canvas->PrepareDraws())
            context.Draw(call);
    }
}

struct Subscriptions {
    Subscriptions() {
        RenderPipeline::CollectDraws() += &AddCameraCanvases;
        RenderPipeline::DrawOverlay() += &DrawOverlayCanvases;
    }
};

const Subscriptions subscriptions;
const FrameHook hook(FrameStage::Layout, Canvas::UpdateAll);

} // namespace
} // namespace Engine::UI
