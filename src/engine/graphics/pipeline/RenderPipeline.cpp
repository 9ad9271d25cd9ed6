/*
 * Draws whole frames, single cameras and bare backgrounds, and keeps what they share in one State:
 * the event handlers, the renderer, the added features and the stack of cameras being drawn.
 * RenderFrame clears the screen, sends the enabled cameras through RenderCamera one after another,
 * and then raises the overlay and GUI events on one context. Every camera drawing enters through
 * EnterCamera, so a handler may draw another camera but not one that is already on the stack. The
 * drawing itself is CameraPicture's, with the passes that PassesFor gathers.
 */
#include "engine/graphics/pipeline/RenderPipeline.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/ScopeExit.h"
#include "base/text/Format.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/pipeline/CameraPicture.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/volumes/BloomPass.h"
#include "engine/graphics/volumes/VolumeStack.h"
#include "engine/host/Frame.h"

namespace Engine::RenderPipeline {
namespace {

struct State {
    Event<void(Camera&)> beginCameraRendering;
    Event<void(Camera&, DrawList&)> collectDraws;
    Event<void(RenderContext&)> drawOverlay;
    Event<void(RenderContext&)> drawGui;
    BloomPass bloom;
    Handle<RendererData> renderer;
    std::vector<std::unique_ptr<RendererFeature>> features;
    /// Outermost first.
    std::vector<Camera*> camerasBeingDrawn;
    // Set for the whole of RenderFrame, since camerasBeingDrawn is empty between cameras and
    // during the overlay.
    bool drawingFrame = false;
    bool invertCulling = false;
};

State& Current() {
    return NeverDestroyed<State>();
}

// Collects into a list of its own first, so a feature that throws halfway adds neither itself nor
// a pass, and the features after it still get their turn.
void AddPassesOf(RendererFeature& feature, Camera& camera, CameraPicture::Passes& passes) {
    if (!feature.isActive)
        return;
    Guarded([&] {
        std::vector<RenderPass*> added;
        feature.AddRenderPasses(camera, added);
        passes.features.push_back(&feature);
        passes.passes.insert(passes.passes.end(), added.begin(), added.end());
    });
}

// Bloom comes first, then the renderer's features, then the added ones. Bloom depends on
// renderPostProcessing alone, so a camera with useRendererFeatures off can still have it.
CameraPicture::Passes PassesFor(Camera& camera) {
    CameraPicture::Passes passes;
    if (camera.renderPostProcessing)
        passes.passes.push_back(&Current().bloom);
    if (!camera.useRendererFeatures)
        return passes;
    if (const Handle<RendererData>& renderer = Current().renderer) {
        for (const auto& feature : renderer->Features())
            AddPassesOf(*feature, camera, passes);
    }
    for (const auto& feature : Current().features)
        AddPassesOf(*feature, camera, passes);
    return passes;
}

// The renderer remembers whether its features are disposed of; the added ones have no such flag,
// so emptying the list is what keeps a second call from disposing of them again.
void DisposeAll() {
    State& state = Current();
    if (state.renderer)
        state.renderer->DisposeFeatures();
    state.renderer = nullptr;
    for (const auto& feature : state.features)
        Guarded([&] { feature->Dispose(); });
    state.features.clear();
}

const FrameHook hook(FrameStage::Shutdown, DisposeAll);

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

Event<void(RenderContext&)>& DrawGui() {
    return Current().drawGui;
}

void SetRenderer(Handle<RendererData> renderer) {
    State& state = Current();
    // Setting the present renderer again leaves its features as they are, with no Dispose and
    // Create.
    if (state.renderer == renderer)
        return;
    if (state.renderer)
        state.renderer->DisposeFeatures();
    state.renderer = std::move(renderer);
    if (state.renderer)
        state.renderer->CreateFeatures();
}

Handle<RendererData> Renderer() {
    return Current().renderer;
}

void AddFeature(std::unique_ptr<RendererFeature> feature) {
    Guarded([&] { feature->Create(); });
    Current().features.push_back(std::move(feature));
}

void SetInvertCulling(bool invert) {
    Current().invertCulling = invert;
}

bool InvertsCulling() {
    return Current().invertCulling;
}

namespace {

/// Throws StateError for a camera that is being drawn.
auto EnterCamera(Camera& camera) {
    auto& beingDrawn = Current().camerasBeingDrawn;
    // Searches the whole stack, not just its top: when A's handler draws B, B's handler cannot
    // draw A.
    if (std::ranges::count(beingDrawn, &camera))
        throw StateError(Format("the camera {0} is being drawn already", camera.Name()));
    Device::Require();
    beingDrawn.push_back(&camera);
    // Takes off the last entry, which is this camera because nested drawings end before outer
    // ones. With A and B on the stack, B's guard leaves A. The caller has to hold the guard in a
    // local until the drawing is done.
    return ScopeExit([&beingDrawn] { beingDrawn.pop_back(); });
}

bool HasPixels(const Camera& camera) {
    return camera.IsAlive() && camera.PixelWidth() > 0 && camera.PixelHeight() > 0;
}

void DrawCamera(Camera& camera, CameraHooks hooks, std::string_view passTag) {
    const auto done = EnterCamera(camera);

    const bool forward = passTag == ShaderSource::kForwardTag;
    if (hooks == CameraHooks::Raise)
        RaiseGuarded(BeginCameraRendering(), camera);
    // Asked only after the handlers have run, since one of them may have destroyed the camera or
    // left it without pixels.
    if (HasPixels(camera)) {
        if (forward)
            VolumeStack::Current().Update(camera);
        // A tag other than the forward one gets an empty set of passes and leaves the volume stack
        // as it was.
        CameraPicture(camera, forward ? PassesFor(camera) : CameraPicture::Passes(), passTag).Draw();
    }
}

} // namespace

void RenderCamera(Camera& camera, CameraHooks hooks) {
    DrawCamera(camera, hooks, ShaderSource::kForwardTag);
}

void RenderCamera(Camera& camera, std::string_view passTag) {
    DrawCamera(camera, CameraHooks::Skip, passTag);
}

void ClearCamera(Camera& camera) {
    const auto done = EnterCamera(camera);
    if (HasPixels(camera))
        CameraPicture(camera, {}).DrawBackground();
}

void RenderFrame() {
    State& state = Current();
    if (state.drawingFrame || !state.camerasBeingDrawn.empty())
        throw StateError("a picture is being drawn already");
    state.drawingFrame = true;
    // Made after the check, so that a refused call does not clear the flag of the frame under way.
    const ScopeExit done([&] { state.drawingFrame = false; });

    Graphics::Stats() = {};
    RenderContext(Graphics::ScreenTarget()).Clear(true, Color::Black());
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera && camera->IsActiveAndEnabled())
            Guarded([&] { RenderCamera(*camera); });
    }

    RenderContext overlay(Graphics::ScreenTarget());
    // With no colour given, the cameras' pictures stay and only the depth goes.
    overlay.Clear(true, {});
    RaiseGuarded(DrawOverlay(), overlay);
    // Undoes changes of target, viewport or matrices by the overlay's handlers before the GUI's
    // handlers get the same context.
    overlay.Reset();
    RaiseGuarded(DrawGui(), overlay);
}

} // namespace Engine::RenderPipeline
