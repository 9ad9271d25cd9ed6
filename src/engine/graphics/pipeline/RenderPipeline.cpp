#include "engine/graphics/pipeline/RenderPipeline.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/ScopeExit.h"
#include "base/text/Format.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/pipeline/CameraPicture.h"
#include "engine/host/Frame.h"

namespace Engine::RenderPipeline {
namespace {

struct State {
    Event<void(Camera&)> beginCameraRendering;
    Event<void(Camera&, DrawList&)> collectDraws;
    Event<void(RenderContext&)> drawOverlay;
    std::vector<std::unique_ptr<RendererFeature>> features;
    /// Outermost first.
    std::vector<Camera*> camerasBeingDrawn;
    bool drawingFrame = false;
    bool invertCulling = false;
};

State& Current() {
    return NeverDestroyed<State>();
}

std::vector<RenderPass*> PassesFor(Camera& camera) {
    std::vector<RenderPass*> passes;
    for (const auto& feature : Current().features) {
        if (feature->isActive)
            Guarded([&] { feature->AddRenderPasses(camera, passes); });
    }
    return passes;
}

const FrameHook hook(FrameStage::Shutdown, [] { Current().features.clear(); });

} // namespace

Event<void(Camera&)>& BeginCameraRendering() {
    return Current().beginCameraRendering;
}

Event<void(Camera&, DrawList&)>& CollectDraws() {
    return Current().collectDraws;
}

Event<void(RenderContext&)>& DrawOverlay() {
    return Current().drawOverlay;
}

void AddFeature(std::unique_ptr<RendererFeature> feature) {
    Current().features.push_back(std::move(feature));
}

void SetInvertCulling(bool invert) {
    Current().invertCulling = invert;
}

bool InvertsCulling() {
    return Current().invertCulling;
}

void RenderCamera(Camera& camera) {
    auto& beingDrawn = Current().camerasBeingDrawn;
    if (std::ranges::count(beingDrawn, &camera))
        throw StateError(Format("the camera {0} is being drawn already", camera.Name()));
    Device::Require();
    beingDrawn.push_back(&camera);
    const ScopeExit done([&] { beingDrawn.pop_back(); });

    RaiseGuarded(BeginCameraRendering(), camera);
    if (camera.IsAlive() && camera.PixelWidth() > 0 && camera.PixelHeight() > 0)
        CameraPicture(camera, PassesFor(camera)).Draw();
}

void RenderFrame() {
    State& state = Current();
    if (state.drawingFrame || !state.camerasBeingDrawn.empty())
        throw StateError("a picture is being drawn already");
    state.drawingFrame = true;
    const ScopeExit done([&] { state.drawingFrame = false; });

    Graphics::Stats() = {};
    RenderContext(Graphics::ScreenTarget()).Clear(true, Color::Black());
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera && camera->IsActiveAndEnabled())
            Guarded([&] { RenderCamera(*camera); });
    }

    RenderContext overlay(Graphics::ScreenTarget());
    overlay.Clear(true, {});
    RaiseGuarded(DrawOverlay(), overlay);
}

} // namespace Engine::RenderPipeline
