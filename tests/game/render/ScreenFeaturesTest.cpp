/*
 * Runs the sample's full-screen effects over a picture of random colours and compares the results
 * with an undisturbed picture or with values worked out on the CPU. The fixture loads a renderer
 * holding colour adjustment, table grading, rain and screen water, and points one texel of noise
 * at each screen pixel. Grading and water are switched by static flags, so most tests turn grading
 * off first and the fixture's destructor puts both flags back. Comparisons are byte for byte where
 * nothing may change, and within a few colour levels where arithmetic is involved.
 */
#include "engine/assets/Resources.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "engine/graphics/volumes/Volume.h"
#include "game/render/screen/BrightnessSaturationContrast.h"
#include "game/render/screen/RainDrop.h"
#include "game/render/screen/SimpleLutRendererFeature.h"
#include "game/render/screen/SimpleScreenWaterManager.h"
#include "game/render/screen/SimpleScreenWaterRendererFeature.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

#include <random>

using namespace Game;
using namespace Testing;

namespace {

// The smallest step of an 8 bit channel, used as the unit for tolerances.
constexpr float kOneLevel = 1.0f / 255;

/// A strip of 16 slices of 16 by 16; the colour at each entry comes from its red, green and blue.
Image Strip(Color (*entry)(Color)) {
    // Blue selects the slice, red runs across it and green runs upwards. The entry at x = 37, y =
    // 4 is in slice 2, so it stands for red 5/15, green 4/15 and blue 2/15.
    Image strip(256, 16, Color());
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 256; ++x)
            strip.Set(x, y, entry({(x % 16) / 15.0f, y / 15.0f, (x / 16) / 15.0f}));
    }
    return strip;
}

Color Bilinear(const Image& image, float u, float v) {
    // Texel centres lie at half positions, so u = 0.5 / 256 gives exactly column 0 on a strip 256
    // wide.
    const float x = u * image.Width() - 0.5f, y = v * image.Height() - 0.5f;
    const int left = static_cast<int>(std::floor(x)), bottom = static_cast<int>(std::floor(y));
    const auto at = [&](int column, int row) {
        // Neighbours beyond the border repeat the edge texel, as a clamped sampler does.
        return image.At(std::clamp(column, 0, image.Width() - 1), std::clamp(row, 0, image.Height() - 1));
    };
    const float sx = x - left, sy = y - bottom;
    const Color low = at(left, bottom) * (1 - sx) + at(left + 1, bottom) * sx;
    const Color high = at(left, bottom + 1) * (1 - sx) + at(left + 1, bottom + 1) * sx;
    return low * (1 - sy) + high * sy;
}

/// The grading shader's look-up, done here.
Color Graded(const Image& strip, Color color) {
    // Blue is split into a slice and a remainder: 0.5 gives 7.5, an even mix of slices 7 and 8.
    const float slice = color.b * 15, shift = std::floor(slice);
    // Red from 0 to 1 is mapped to the centres of texels 0 to 15 in its slice, not to the slice's
    // edges. Filtering therefore never blends in a colour from the neighbouring slice.
    const float u = color.r * 15 / 256 + 0.5f / 256 + shift / 16, v = color.g * 15 / 16 + 0.5f / 16;
    // At full blue the second read passes the end of the strip and is clamped, but the remainder
    // is then 0, so it has no weight.
    const Color low = Bilinear(strip, u, v), high = Bilinear(strip, u + 1.0f / 16, v);
    return low + (high - low) * (slice - shift);
}

/// The sample's screen features over a camera that sees a picture of random colours.
class ScreenFeatures : public RenderTest {
protected:
    ScreenFeatures() {
        // The material and shader paths in the configuration are relative to its own folder, so
        // the linked folder must sit beside Config.
        std::filesystem::create_directory_symlink(SourcePath("sample/package/Rendering"),
                                                  m_package / "Rendering");
        // The order matters to a test below, which takes the colour adjustment as the first
        // feature. Rain is loaded but inactive, so pictures stay dry until a test switches it on.
        m_package.Write("Config/test.renderer", R"({"features": [
            {"type": "AdditionPostProcessRendererFeature", "shader": "../Rendering/ColorAdjust.shader"},
            {"type": "SimpleLutRendererFeature", "material": "../Rendering/Lut.mat"},
            {"type": "RainDrop", "active": false, "settings": {
                "rainMaterial": "../Rendering/RainDrop.mat", "blurMaterial": "../Rendering/Blur.mat"}},
            {"type": "SimpleScreenWaterRendererFeature", "material": "../Rendering/ScreenWater.mat"}]})");
        m_renderer = Resources::Package().Load<RendererData>("Config/test.renderer");
        RenderPipeline::SetRenderer(m_renderer);

        m_camera->Owner().SetTag("MainCamera");
        Image noise(64, 64, Color());
        // A fixed seed repeats the same noise on each run.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> share(0, 1);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                noise.Set(x, y, {share(random), share(random), share(random)});
        }
        const auto texture = Asset::Create<Texture2D>(noise);
        // Without filtering, the 64 texels of a side land unmixed on the 64 pixels of the screen.
        texture->filterMode = FilterMode::Point;
        AddSquare({32, 32, 0}, 64, kWhite)->SharedMaterial()->SetMainTexture(texture);
    }

    ~ScreenFeatures() override {
        // These flags are static and would carry over into whichever test runs next.
        SimpleLutRendererFeature::IsEnable = true;
        SimpleScreenWaterRendererFeature::IsEnable = false;
    }

    void SetStrip(const Image& strip) {
        const auto texture = Asset::Create<Texture2D>(strip);
        m_renderer->Find<SimpleLutRendererFeature>()->m_Material->SetTexture("_Lut", texture);
    }

    /// The picture with the grading off, and with it on.
    std::pair<Image, Image> Pictures() {
        // The plain picture is taken first, and grading is left on afterwards, which the main
        // camera test relies on for its last check.
        SimpleLutRendererFeature::IsEnable = false;
        Image plain = Picture();
        SimpleLutRendererFeature::IsEnable = true;
        return {std::move(plain), Picture()};
    }

    Handle<Camera> m_camera = AddPixelCamera();
    Handle<RendererData> m_renderer;
};

TEST_F(ScreenFeatures, TheLookUpStripGradesOnlyTheMainCamera) {
    // A table that returns its input must leave each pixel within one level. The extra hundredth
    // leaves room for rounding in the comparison itself.
    SetStrip(Strip([](Color color) { return color; }));
    auto [plain, graded] = Pictures();
    int near = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            near += testing::Value(graded.At(x, y), IsColor(plain.At(x, y), kOneLevel * 1.01f));
    }
    // Counting the matches reports one number instead of up to 4096 separate failures.
    EXPECT_EQ(near, 64 * 64);

    const Image swap = Strip([](Color color) { return Color(color.b, color.g, color.r); });
    SetStrip(swap);
    std::tie(plain, graded) = Pictures();
    for (const auto& [x, y] : {std::pair(3, 5), {40, 12}, {63, 63}, {20, 50}}) {
        // The first check holds the shader to the CPU look-up, the second holds both to the plain
        // exchange of red and blue, so an error shared by the two look-ups would still show.
        EXPECT_THAT(graded.At(x, y), IsColor(Graded(swap, plain.At(x, y)), 2 * kOneLevel)) << x << ", " << y;
        EXPECT_THAT(graded.At(x, y), IsColor({plain.At(x, y).b, plain.At(x, y).g, plain.At(x, y).r}, 0.01f));
    }

    // Grading is still switched on here. Without the main tag the camera must nevertheless give
    // the ungraded picture, to the byte.
    m_camera->Owner().SetTag("Untagged");
    EXPECT_EQ(Picture().Bytes(), plain.Bytes());
}

TEST_F(ScreenFeatures, WithoutAVolumeTheAdjustmentChangesNothing) {
    SimpleLutRendererFeature::IsEnable = false;
    const Image adjusted = Picture();
    auto& features = const_cast<std::vector<std::unique_ptr<RendererFeature>>&>(m_renderer->Features());
    // Compares the feature running with no volume in the scene against the feature not running at
    // all.
    features[0]->isActive = false;
    const Image plain = Picture();
    EXPECT_EQ(adjusted.Bytes(), plain.Bytes());
    features[0]->isActive = true;

    // A volume that sets only the brightness leaves saturation and contrast alone.
    const auto volume = SceneObject::Create("Look")->AddComponent<Volume>();
    volume->profile = Asset::Create<VolumeProfile>();
    auto& adjustment = volume->profile->Add<BrightnessSaturationContrast>();
    adjustment.brightness.value = 0.5f;
    // A value counts only when its override flag is set; the other two parameters are left unset
    // on purpose.
    adjustment.brightness.overrideState = true;
    const Image darker = Picture();
    for (const auto& [x, y] : {std::pair(3, 5), {40, 12}, {63, 63}})
        EXPECT_THAT(darker.At(x, y), IsColor(plain.At(x, y) * 0.5f, 2 * kOneLevel)) << x << ", " << y;
}

// A volume fades its adjustment in from the unchanged picture, at the edge of its blend distance as anywhere.
TEST_F(ScreenFeatures, TheAdjustmentMovesSmoothlyWithTheVolumesWeight) {
    SimpleLutRendererFeature::IsEnable = false;
    const Image plain = Picture();
    const auto volume = SceneObject::Create("Look")->AddComponent<Volume>();
    volume->profile = Asset::Create<VolumeProfile>();
    auto& adjustment = volume->profile->Add<BrightnessSaturationContrast>();
    for (ClampedFloatParameter* parameter :
         {&adjustment.brightness, &adjustment.saturation, &adjustment.contrast}) {
        parameter->value = 1;
        parameter->overrideState = true;
    }
    // At 1 all three parameters are neutral. Half weight must still change nothing, which holds
    // only if blending starts from 1: starting from 0 would give 0.5 and a darker picture.
    volume->weight = 0.5f;
    EXPECT_EQ(Picture().Bytes(), plain.Bytes()) << "a volume of neutral values changes nothing";

    adjustment.saturation.overrideState = adjustment.contrast.overrideState = false;
    adjustment.brightness.value = 0.5f;
    // The factor is 1 + (0.5 - 1) * weight, so a weight of 0.5 gives 0.75.
    for (const auto& [weight, factor] : {std::pair(0.0f, 1.0f), {0.5f, 0.75f}, {1.0f, 0.5f}}) {
        volume->weight = weight;
        const Image adjusted = Picture();
        for (const auto& [x, y] : {std::pair(3, 5), {40, 12}, {63, 63}})
            EXPECT_THAT(adjusted.At(x, y), IsColor(plain.At(x, y) * factor, 2 * kOneLevel)) << weight;
    }
}

TEST_F(ScreenFeatures, RainBuffersStayWithinSizesThatExist) {
    using Pass = CustomRenderPass;
    // Quality 4 keeps the full side and 3 halves it. Values beyond the range settle at its ends: 5
    // and 9 act like 4, while 1 and -2 both give a quarter.
    for (const auto& [quality, side] :
         {std::pair(3, 960), {4, 1920}, {1, 480}, {5, 1920}, {9, 1920}, {-2, 480}})
        EXPECT_EQ(Pass::DropBufferSide(1920, quality), side) << quality;
    // Shift 2 divides 1920 by 4. A negative shift counts as none, and large ones end at 1.
    // Shifting a 32 bit integer by 32 or more is undefined in C++, so those cases need handling
    // before the shift.
    for (const auto& [shift, side] : {std::pair(2, 480), {0, 1920}, {-1, 1920}, {32, 1}, {40, 1}})
        EXPECT_EQ(Pass::BlurBufferSide(1920, shift), side) << shift;
    // A quarter of 3 rounds down to 0, which is no valid texture size, so the side is held at 1.
    EXPECT_EQ(Pass::DropBufferSide(3, 1), 1);
}

// The drops are on the lens of whatever the player looks through, a picture drawn into a texture too; a
// camera that draws data, such as a mask, keeps dry by leaving the features out.
TEST_F(ScreenFeatures, RainFallsOnEveryPictureOfACameraThatUsesTheFeatures) {
    SimpleLutRendererFeature::IsEnable = false;
    const Image dry = Picture();
    // Gives the camera its own texture and renders it at once, outside the normal frame, so the
    // returned picture is that camera's alone.
    const auto target = [](const Handle<Camera>& camera) {
        camera->targetTexture =
            Asset::Create<RenderTexture>(RenderTexture::Description{.width = 64, .height = 64});
        camera->Render();
        return camera->targetTexture->ReadPixels();
    };
    const auto intoTexture = AddPixelCamera(), mask = AddPixelCamera();
    mask->useRendererFeatures = false;
    // Both reference pictures must be taken before the rain is switched on below.
    const Image dryTexture = target(intoTexture), dryMask = target(mask);

    RainDrop& rain = *m_renderer->Find<RainDrop>();
    EXPECT_EQ(RainDrop::Instance, &rain);
    rain.isActive = true;
    // Blurred and unblurred rain are both tried, and in both cases the mask camera's picture must
    // stay identical.
    for (const bool blur : {false, true}) {
        rain.settings.blur = blur;
        EXPECT_NE(Picture().Bytes(), dry.Bytes()) << blur;
        intoTexture->Render();
        EXPECT_NE(intoTexture->targetTexture->ReadPixels().Bytes(), dryTexture.Bytes()) << blur;
        mask->Render();
        EXPECT_EQ(mask->targetTexture->ReadPixels().Bytes(), dryMask.Bytes()) << blur;
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ScreenFeatures, ASplashWetsTheScreenForItsTimeAndEndsWithItsManager) {
    SimpleLutRendererFeature::IsEnable = false;
    const Image dry = Picture();
    const auto manager = SceneObject::Create("Water")->AddComponent<SimpleScreenWaterManager>();
    // The curves run for two seconds in opposite directions, so both read 0.5 halfway through.
    manager->animCurve_disp = Curve::Linear(0, 1, 2, 0);
    manager->animCurve_splash = Curve::Linear(0, 0, 2, 1);
    EXPECT_EQ(SimpleScreenWaterManager::Instance, manager.Get());

    manager->ShowSplash();
    Step(10, 0.1);
    EXPECT_TRUE(SimpleScreenWaterRendererFeature::IsEnable);
    // Ten steps of 0.1 reach one second. A step moves the curve by 0.05, so the tolerance allows
    // for being one frame early or late.
    EXPECT_NEAR(SimpleScreenWaterRendererFeature::Intensity, 0.5f, 0.06f);
    EXPECT_NE(Picture().Bytes(), dry.Bytes());

    manager->ShowSplashDecay(0.3f);
    Step(1, 0.1);
    // The second splash starts its time afresh: one step later the timer stands at 0.1, not 1.1.
    EXPECT_NEAR(manager->ScreenWaterTimer, 0.1f, 1e-4f);
    EXPECT_EQ(SimpleScreenWaterRendererFeature::Decay, 0.3f);
    // Brings the timer to 2.1, just past the end of the curves, where the splash must switch
    // itself off and the picture must be dry again.
    Step(20, 0.1);
    EXPECT_FALSE(SimpleScreenWaterRendererFeature::IsEnable);
    EXPECT_FALSE(manager->Show);
    EXPECT_EQ(Picture().Bytes(), dry.Bytes());

    manager->ShowSplash();
    // Destroyed in the middle of a splash. No later update could clear the static flag, so the
    // manager has to do it as it goes, along with its instance pointer.
    DestroyImmediate(manager->Owner());
    EXPECT_FALSE(SimpleScreenWaterRendererFeature::IsEnable);
    EXPECT_EQ(SimpleScreenWaterManager::Instance, nullptr);
}

} // namespace
