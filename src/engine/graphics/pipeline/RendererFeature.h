#pragma once

#include "engine/Prelude.h"
#include "engine/graphics/resources/RenderTexture.h"

#include <vector>

namespace Engine {

class Camera;
class RenderContext;
template <class T>
class TypeBuilder;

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

/// A step that a feature adds to a camera's drawing. For each camera that it is added to, in this order:
/// OnCameraSetup and Configure before the camera draws anything, Execute at its event, and OnCameraCleanup
/// once the camera's picture is done, after which the camera's temporaries are given back.
///
/// The context is the camera's, and is reset after each step. An exception is logged and ends only that step.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    virtual void OnCameraSetup(RenderContext&) {}
    /// `cameraTarget` describes what the camera draws into.
    virtual void Configure(RenderContext&, const RenderTexture::Description&) {}
    virtual void Execute(RenderContext& context) = 0;
    virtual void OnCameraCleanup() {}

    int event = RenderPassEvent::kAfterTransparents;
};

/// An extension of the pipeline. Features come from the renderer asset (see RendererData), where each is
/// listed under the name of its type, or are added by RenderPipeline::AddFeature; the pipeline creates them
/// before their first camera and disposes of them with the renderer.
class RendererFeature {
public:
    virtual ~RendererFeature() = default;

    /// Builds the passes, once.
    virtual void Create() {}
    /// Called for every camera while the feature is active and the camera uses features. The feature keeps
    /// its passes.
    virtual void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) = 0;
    /// After the passes are gathered for the camera, before any of them runs.
    virtual void SetupRenderPasses(Camera&, RenderContext&) {}
    /// Before the feature goes away; nothing is called afterwards.
    virtual void Dispose() {}

    /// The pipeline's own switch.
    bool isActive = true;
    /// As the renderer asset names the entry.
    std::string name;
};

} // namespace Engine
