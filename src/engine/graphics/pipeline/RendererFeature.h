#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace Engine {

class Camera;
class RenderContext;

/// The moments in a camera's drawing. A pass may also name a number between them.
namespace RenderPassEvent {
constexpr int kAfterShadows = 100;
constexpr int kBeforeOpaques = 250;
constexpr int kAfterOpaques = 300;
constexpr int kBeforeTransparents = 450;
constexpr int kAfterTransparents = 500;
/// These passes run only for a camera that asks for post-processing.
constexpr int kPostProcessing = 550;
constexpr int kAfterPostProcessing = 600;
} // namespace RenderPassEvent

/// A step that a feature adds to a camera's drawing.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// The context is the camera's, and is reset afterwards. An exception is logged and ends only this pass.
    virtual void Execute(RenderContext& context) = 0;

    int event = RenderPassEvent::kAfterTransparents;
};

/// An extension of the pipeline, which owns it; see RenderPipeline::AddFeature.
class RendererFeature {
public:
    virtual ~RendererFeature() = default;

    /// Called for every camera while the feature is active. The feature keeps its passes.
    virtual void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) = 0;

    bool isActive = true;
};

} // namespace Engine
