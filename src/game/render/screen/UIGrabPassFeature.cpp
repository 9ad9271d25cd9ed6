/*
 * Finds the UI camera by name and queues the blur pass for that camera alone. Create builds the
 * pass and the target that panels copy from, setup lends the target to the pass, and Instance is
 * how UIGrabPass reaches them.
 */
#include "game/render/screen/UIGrabPassFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"
#include "engine/graphics/pipeline/RenderContext.h"

namespace Game {
namespace {

const RegisterFeature<UIGrabPassFeature> registered("UIGrabPassFeature");

} // namespace

void UIGrabPassFeature::Describe(TypeBuilder<UIGrabPassFeature>& type) {
    type.Field<&UIGrabPassFeature::settings>("settings");
}

void UIGrabPassFeature::Create() {
    Instance = this;
    m_GrabPassTarget = std::make_unique<UIGrabPassTarget>();
    m_GrabPassRenderPass = std::make_unique<UIGrabPassRenderPass>();
}

void UIGrabPassFeature::AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) {
    // Names are compared only while the handle is empty, so a later camera of the same name does
    // not replace the first.
    if (!UICamera && camera.Owner().Name() == settings.uiCameraName)
        UICamera = camera;
    if (m_GrabPassRenderPass && UICamera.Get() == &camera)
        passes.push_back(m_GrabPassRenderPass.get());
}

void UIGrabPassFeature::SetupRenderPasses(Camera& camera, RenderContext& context) {
    if (!m_GrabPassRenderPass || UICamera.Get() != &camera)
        return;
    // Copied at each setup, so a renderScale written by a panel reaches the next grab.
    m_GrabPassRenderPass->settings = settings;
    m_GrabPassRenderPass->Setup(context.CameraTarget(), m_GrabPassTarget.get());
}

void UIGrabPassFeature::Dispose() {
    // The texture is destroyed through the handle in the target, so this has to come before the
    // reset.
    if (m_GrabPassTarget && m_GrabPassTarget->RT)
        Destroy(m_GrabPassTarget->RT);
    m_GrabPassTarget.reset();
    if (Instance == this)
        Instance = nullptr;
}

} // namespace Game
