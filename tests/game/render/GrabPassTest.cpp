/*
 * Drives a screen-grabbing blur feature and a ripple camera through real drawn frames. The fixture
 * loads a renderer whose only feature starts inactive, names its camera to match the settings and
 * covers the view with a checkerboard, whose strong contrast makes blurring measurable. Tests open
 * panels, draw frames and read the feature's shared target, then the panel's own texture, which
 * takes one more frame to appear. The count of open panels is static, so the fixture resets it on
 * teardown.
 */
#include "engine/assets/Resources.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "engine/host/Screen.h"
#include "game/render/screen/UIGrabPass.h"
#include "game/render/screen/UIGrabPassFeature.h"
#include "game/render/screen/WaterRippleCamera.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

// Statistics of the red channel alone, which is enough for a black and white picture.
struct Spread {
    double mean = 0, variance = 0;
};

// Takes two passes because the variance needs the finished mean. An even mix of 0 and 1 gives a
// mean of 0.5 and a variance of 0.25; blurring keeps the first and shrinks the second.
Spread SpreadOf(const Image& image) {
    Spread spread;
    const double count = static_cast<double>(image.Width()) * image.Height();
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            spread.mean += image.At(x, y).r / count;
    }
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            spread.variance += std::pow(image.At(x, y).r - spread.mean, 2) / count;
    }
    return spread;
}

/// The sample's grab feature over a camera named "UI" that sees a checkerboard of 4-pixel squares.
class GrabPass : public RenderTest {
protected:
    GrabPass() {
        // The material path in the settings below is relative to Config, so "../Rendering" leads
        // to this link.
        std::filesystem::create_directory_symlink(SourcePath("sample/package/Rendering"),
                                                  m_package / "Rendering");
        m_package.Write("Config/test.renderer",
                        R"({"features": [{"type": "UIGrabPassFeature", "active": false,
            "settings": {"uiCameraName": "UI", "blurredMaterial": "../Rendering/UIGrabBlur.mat"}}]})");
        RenderPipeline::SetRenderer(Resources::Package().Load<RendererData>("Config/test.renderer"));
        // Read only after SetRenderer, since loading the renderer data is what brings the feature
        // into being.
        m_feature = UIGrabPassFeature::Instance;
        m_camera->Owner().SetName("UI");
        // Sixteen texels stretched over 64 units make each texel 4 pixels wide, and point
        // filtering keeps their edges hard.
        Image board(16, 16, Color());
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                board.Set(x, y, (x + y) % 2 ? kWhite : kBlack);
        }
        const auto texture = Asset::Create<Texture2D>(board);
        texture->filterMode = FilterMode::Point;
        AddSquare({32, 32, 0}, 64, kWhite)->SharedMaterial()->SetMainTexture(texture);
    }

    // A test may end with a panel still open, and the static count would carry over into the next
    // test.
    ~GrabPass() override { UIGrabPass::s_GrabPassObjectCount = 0; }

    // UIGrabPass goes on last because it acts as soon as it is added: the image is already
    // disabled before any frame is drawn.
    Handle<UIGrabPass> OpenPanel() {
        const auto panel = SceneObject::Create("Panel");
        UI::RectTransform::Of(*panel);
        panel->AddComponent<UI::RawImage>();
        return panel->AddComponent<UIGrabPass>();
    }

    /// A frame, drawn.
    void Frame() {
        Step();
        Picture();
    }

    // Initialised before the constructor body runs, which is why the body can already rename it.
    Handle<Camera> m_camera = AddPixelCamera();
    UIGrabPassFeature* m_feature = nullptr;
};

TEST_F(GrabPass, APanelShowsABlurredFrozenPictureOfTheScreen) {
    const auto panel = OpenPanel();
    EXPECT_TRUE(m_feature->isActive);
    const auto image = panel->Owner().GetComponent<UI::RawImage>();
    EXPECT_FALSE(image->IsEnabled());

    // The first frame fills only the shared target. Its width is 64 * 0.3 = 19.2, cut to 19.
    Frame();
    ASSERT_TRUE(m_feature->m_GrabPassTarget->RT);
    EXPECT_EQ(m_feature->m_GrabPassTarget->RT->Width(), 19);
    Frame();
    ASSERT_TRUE(panel->grabPassRenderTexture);
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->texture, Handle<Texture>(panel->grabPassRenderTexture));

    const Spread sharp = SpreadOf(Graphics::CaptureScreen());
    const Spread blurred = SpreadOf(panel->grabPassRenderTexture->ReadPixels());
    EXPECT_NEAR(blurred.mean, sharp.mean, 0.05);
    // For a full black and white checkerboard the limit is 0.25 / 4 = 0.0625.
    EXPECT_LT(blurred.variance, sharp.variance / 4);

    // One frame later the feature is off although the panel is still open, so the picture stays
    // frozen.
    Frame();
    EXPECT_FALSE(m_feature->isActive);
    panel->SetEnabled(false);
    EXPECT_FALSE(panel->grabPassRenderTexture);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(GrabPass, TheFeatureStaysOnUntilEveryPanelHasClosed) {
    const auto first = OpenPanel(), second = OpenPanel();
    EXPECT_EQ(UIGrabPass::s_GrabPassObjectCount, 2);
    first->SetEnabled(false);
    EXPECT_TRUE(m_feature->isActive);
    // Disabling a panel twice must not count twice, or the second panel would lose the feature
    // while still open.
    first->SetEnabled(false);
    EXPECT_EQ(UIGrabPass::s_GrabPassObjectCount, 1);
    second->SetEnabled(false);
    EXPECT_FALSE(m_feature->isActive);
    EXPECT_EQ(UIGrabPass::s_GrabPassObjectCount, 0);
}

// The shared target is sized with the scale left by the panel before, while a panel's own texture
// uses its own scale: here 19 against 64 * 0.5 = 32.
TEST_F(GrabPass, TheSharedTargetFollowsTheWindowAndThePreviousPanelsScale) {
    const auto panel = OpenPanel();
    panel->blurredResolutionScale = 0.5f;
    Frame();
    EXPECT_EQ(m_feature->m_GrabPassTarget->RT->Width(), 19);
    Frame();
    EXPECT_EQ(panel->grabPassRenderTexture->Width(), 32);
    EXPECT_GT(SpreadOf(panel->grabPassRenderTexture->ReadPixels()).mean, 0.3);
    panel->SetEnabled(false);

    Screen::SetResolution(100, 40, false);
    // Half the new height of 40.
    m_camera->orthographicSize = 20;
    const auto next = OpenPanel();
    Frame();
    // The closed panel's 0.5 still applies, giving 50 by 20; the new panel's texture uses 0.3 and
    // comes out at 30 by 12.
    EXPECT_EQ(m_feature->m_GrabPassTarget->RT->Width(), 50);
    EXPECT_EQ(m_feature->m_GrabPassTarget->RT->Height(), 20);
    Frame();
    EXPECT_EQ(next->grabPassRenderTexture->Width(), 30);
    EXPECT_EQ(next->grabPassRenderTexture->Height(), 12);
}

TEST_F(GrabPass, TheRippleCameraPublishesItsViewAndSwitchesTheWatersKeyword) {
    const auto water = AddSquare({0, 0, 0}, 1, kWhite);
    const auto object = SceneObject::Create("Ripples");
    // Kept inactive until the water, the target texture and the position are set, so that enabling
    // sees them all.
    object->SetActive(false);
    const auto camera = object->AddComponent<Camera>();
    camera->orthographicSize = 7;
    camera->targetTexture = Asset::Create<RenderTexture>(RenderTexture::Description{.width = 8, .height = 8});
    const auto ripples = object->AddComponent<WaterRippleCamera>();
    ripples->WaterRenderer = water;
    object->GetTransform().SetPosition({1, 2, 3});
    object->SetActive(true);
    Step();
    EXPECT_TRUE(water->SharedMaterial()->IsKeywordEnabled("_RIPPLE"));
    EXPECT_EQ(Shader::Globals().GetVector("_RippleCamPosition"), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Shader::Globals().GetFloat("_RippleOrthographicCamSize"), 7);
    EXPECT_EQ(Shader::Globals().GetTexture("_RippleRenderTexture"), Handle<Texture>(camera->targetTexture));
    // The test sets no rotation, so the component itself has turned the camera to look straight
    // down.
    EXPECT_NEAR(object->GetTransform().EulerAngles().x, 90, 1e-3);
    EXPECT_FALSE(camera->useRendererFeatures) << "the lens effects stay out of the ripple map";
    ripples->SetEnabled(false);
    EXPECT_FALSE(water->SharedMaterial()->IsKeywordEnabled("_RIPPLE"));
}

} // namespace
