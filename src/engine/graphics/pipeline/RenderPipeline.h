#pragma once

#include "base/Event.h"
#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/scene/Handle.h"

namespace Engine {

class DrawList;
class RendererData;

/// How a picture comes about: each camera in the order of depth, and then the overlay. A camera clears, draws
/// the opaque things, the sky and the transparent things, and runs the features' passes in between.
///
/// Handlers run in the order of subscription, and their exceptions are logged. In a headless run they are
/// called only when a picture is asked for.
namespace RenderPipeline {

/// Before a camera looks at the scene. A handler may change the scene and draw other cameras.
Event<void(Camera&)>& BeginCameraRendering();

/// Lets what is no Renderer, such as a canvas in a camera's space, add to a camera's draws. A shadow camera's
/// list (DrawList::CastersOnly) takes only the calls marked `castShadows`.
Event<void(Camera&, DrawList&)>& CollectDraws();

/// After all cameras, to draw on the screen in its pixels. The depth buffer is clear.
Event<void(RenderContext&)>& DrawOverlay();
/// After the overlay, for the immediate-mode labels and windows of UI::Gui.
Event<void(RenderContext&)>& DrawGui();

/// The features that every camera may use. The previous renderer's features are disposed of, and the new
/// one's created. Empty for none.
void SetRenderer(Handle<RendererData> renderer);
Handle<RendererData> Renderer();

/// A feature beside the renderer's, created now; it lasts until the shutdown.
void AddFeature(std::unique_ptr<RendererFeature> feature);

/// Swaps front and back faces, for drawing a mirror image.
void SetInvertCulling(bool invert);
bool InvertsCulling();

/// Whether a camera's drawing raises BeginCameraRendering. Mirrors and shadow cameras skip it, so that what
/// follows the main camera never follows them.
enum class CameraHooks { Raise, Skip };

/// Draws one camera now. Throws StateError for one that is being drawn.
void RenderCamera(Camera& camera, CameraHooks hooks = CameraHooks::Raise);
/// Draws into a camera's target only the renderers that cast shadows, each with the passes of its material
/// that carry the tag, such as "DepthOnly": no sky, no features, no hooks. For shadow cameras.
void RenderCamera(Camera& camera, std::string_view passTag);
/// Clears a camera's target as the camera clears it, and draws the sky when it clears to the sky: no
/// renderers, no features, no hooks. For a camera that has nothing to draw.
void ClearCamera(Camera& camera);
/// Draws every enabled camera and the overlay now.
void RenderFrame();

} // namespace RenderPipeline
} // namespace Engine
