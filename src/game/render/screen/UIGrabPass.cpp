/*
 * Takes a panel through its grab in the first updates after enabling, and counts the panels that
 * hold UIGrabPassFeature active. OnEnable takes the hold, OnUpdate copies the grab into the
 * panel's own texture and gives the hold up an update later, and OnDisable ends whatever is left
 * and destroys the texture. The panel's own copy keeps its picture frozen when the shared target
 * is drawn again.
 */
#include "game/render/screen/UIGrabPass.h"

#include "base/Numeric.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Screen.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/screen/UIGrabPassFeature.h"

namespace Game {
namespace {

const RegisterType<UIGrabPass, Behaviour> registered("UIGrabPass");

int ScaledSide(float side, float scale) {
    // Truncates, but never below one pixel: 1080 at 0.3 gives 324, while 2 at 0.3 gives 0.6, which
    // truncates to 0 and is raised to 1.
    return std::max(Truncate<int>(side * scale), 1);
}

} // namespace

void UIGrabPass::Describe(TypeBuilder<UIGrabPass>& type) {
    type.Field<&UIGrabPass::blurredResolutionScale>("blurredResolutionScale");
}

Vector2 UIGrabPass::GetCurrResolution() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void UIGrabPass::OnEnable() {
    // Tested before the increment, so only the first holder switches the feature on.
    if (s_GrabPassObjectCount == 0 && UIGrabPassFeature::Instance)
        UIGrabPassFeature::Instance->isActive = true;
    ++s_GrabPassObjectCount;
    m_RawImage = Owner().GetComponent<UI::RawImage>();
    // The image stays hidden until the second update gives it a texture.
    HideImage();
    m_IsClosed = false;
    m_FrameCount = 0;
}

void UIGrabPass::OnUpdate() {
    // The count stops at 2, so this branch runs on each later update too; m_IsClosed makes the
    // repeated calls do nothing.
    if (m_FrameCount > 1) {
        CloseUIGrabPass();
        return;
    }
    if (m_FrameCount == 1) {
        if (UIGrabPassFeature::Instance)
            UIGrabPassFeature::Instance->settings.renderScale = blurredResolutionScale;
        SetupGrabTexture();
        if (m_RawImage) {
            m_RawImage->texture = grabPassRenderTexture;
            m_RawImage->SetEnabled(true);
        }
    }
    ++m_FrameCount;
}

void UIGrabPass::OnDisable() {
    CloseUIGrabPass();
    HideImage();
    UnSetupGrabTexture();
}

void UIGrabPass::CloseUIGrabPass() {
    // Sets the flag and reads its old value in one step, so closing from both OnUpdate and
    // OnDisable lowers the count once for each enabling.
    if (std::exchange(m_IsClosed, true))
        return;
    if (--s_GrabPassObjectCount > 0)
        return;
    // Also brings a count that fell below zero back to zero.
    s_GrabPassObjectCount = 0;
    if (UIGrabPassFeature::Instance)
        UIGrabPassFeature::Instance->isActive = false;
}

void UIGrabPass::SetupGrabTexture() {
    const UIGrabPassFeature* feature = UIGrabPassFeature::Instance;
    if (!feature || !feature->m_GrabPassTarget || !feature->m_GrabPassTarget->RT)
        return;
    // The size is fixed when the texture is made; a new display size or scale takes effect after
    // OnDisable has dropped it.
    if (!grabPassRenderTexture) {
        const Vector2 display = GetCurrResolution();
        grabPassRenderTexture = Asset::Create<RenderTexture>(
            RenderTexture::Description{.width = ScaledSide(display.x, blurredResolutionScale),
                                       .height = ScaledSide(display.y, blurredResolutionScale)});
        grabPassRenderTexture->SetName("UIGrabPass");
    }
    // The grab has the camera's size times the previous panel's scale, which this texture need not share.
    Graphics::Blit(*feature->m_GrabPassTarget->RT, *grabPassRenderTexture);
}

void UIGrabPass::UnSetupGrabTexture() {
    if (grabPassRenderTexture)
        Destroy(grabPassRenderTexture);
    grabPassRenderTexture = nullptr;
}

void UIGrabPass::HideImage() {
    if (!m_RawImage)
        return;
    m_RawImage->texture = nullptr;
    m_RawImage->SetEnabled(false);
}

} // namespace Game
