#pragma once

#include "base/Event.h"
#include "engine/graphics/pipeline/RendererFeature.h"

namespace Engine {

class DrawList;

/// How a picture comes about: each camera in the order of depth, and then the overlay. A camera clears, draws
/// the opaque things, the sky and the transparent things, and runs the features' passes in between.
///
/// Handlers run in the order of subscription, and their exceptions are logged. In a headless run they are
/// called only when a picture is asked for.
namespace RenderPipeline {

/// Before a camera looks at the scene. A handler may change the scene and draw other cameras.
Event<void(Camera&)>& BeginCameraRendering();

/// Lets what is no Renderer, such as a canvas in a camera's space, add to a camera's draws.
Event<void(Camera&, DrawList&)>& CollectDraws();

/// After all cameras, to draw on the screen in its pixels. The depth buffer is clear.
Event<void(RenderContext&)>& DrawOverlay();

/// The feature lasts until the shutdown.
void AddFeature(std::unique_ptr<RendererFeature> feature);

/// Swaps front and back faces, for drawing a mirror image.
void SetInvertCulling(bool invert);
bool InvertsCulling();

/// Draws one camera now. Throws StateError for one that is being drawn.
void RenderCamera(Camera& camera);
/// Draws every enabled camera and the overlay now.
void RenderFrame();

} // namespace RenderPipeline
} // namespace Engine
