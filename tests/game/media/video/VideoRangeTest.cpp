#include "base/io/Files.h"
#include "engine/assets/TextAsset.h"
#include "game/media/video/VireoVideo3DRenderer.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"
#include "support/game/Videos.h"

using namespace Game;
using Testing::Rgb;
using Testing::VideoKind;

namespace {

constexpr float kTwoLevels = 2.5f / 255;

Color ColourOf(Rgb rgb, int alpha = 255) {
    const float scale = static_cast<float>(alpha) / (255.0f * 255.0f);
    return Color(rgb[0] * scale, rgb[1] * scale, rgb[2] * scale);
}

class VideoRange : public Testing::RenderTest {
protected:
    VideoRange() {
        const auto folder = Testing::SourcePath("sample/package/Shaders/VireoVideo");
        const auto include = [&](std::string_view name) { return ReadFile(folder / name); };
        for (const char* name : {"YUV420P_3D.shader", "YUV420P_3D_Alpha_Right.shader"})
            m_shaders.push_back(Asset::Create<Shader>(ShaderSource::Parse(ReadFile(folder / name), include)));
        AddPixelCamera();
    }

    std::vector<Handle<Shader>> m_shaders;
};

// Phones record H.264 in the full range, flagged as such; most files are in the limited range. The camera
// clears to black, so a packed alpha shows as the colour times the alpha.
TEST_F(VideoRange, DrawsFullAndLimitedRangeFramesAsTheirSourceColours) {
    const std::vector<Rgb> greys = {{0, 0, 0}, {64, 64, 64}, {128, 128, 128}, {255, 255, 255}};
    const Rgb colour = {32, 128, 224};
    struct Clip {
        std::string name;
        bool fullRange;
        PlayAlphaType layout;
        std::vector<Rgb> bands;
        /// At the centre of each band that shows.
        std::vector<Color> expected;
    };
    const std::vector<Clip> clips = {
        {"full-range greys",
         true,
         PlayAlphaType::None,
         greys,
         {ColourOf(greys[0]), ColourOf(greys[1]), ColourOf(greys[2]), ColourOf(greys[3])}},
        {"limited-range greys",
         false,
         PlayAlphaType::None,
         greys,
         {ColourOf(greys[0]), ColourOf(greys[1]), ColourOf(greys[2]), ColourOf(greys[3])}},
        // The colour in the left half, its alpha in the right.
        {"full-range packed alpha",
         true,
         PlayAlphaType::RightSide,
         {{255, 255, 255}, colour, {255, 255, 255}, {0xE0, 0xE0, 0xE0}, {255, 255, 255}, {0x20, 0x20, 0x20}},
         {ColourOf({255, 255, 255}, 0xE0), ColourOf(colour), ColourOf({255, 255, 255}, 0x20)}},
    };

    // One player for all, so that the next video of the same size and layout must bring its own range.
    const auto square = AddSquare({32, 32, 0}, 64, Testing::kWhite);
    const auto player = square->Owner().AddComponent<VireoVideo3DRenderer>();
    for (const Clip& clip : clips) {
        SCOPED_TRACE(clip.name);
        const std::string file = Testing::MakeVideo(
            {.kind = VideoKind::H264InMp4, .frames = 2, .fullRange = clip.fullRange, .bands = clip.bands});
        player->StopVideoSync();
        ASSERT_EQ(player->PlayVideo(Asset::Create<TextAsset>(file), clip.layout, false), 0);
        const Image picture = Testing::Picture();
        const auto shown = static_cast<int>(clip.expected.size());
        for (int band = 0; band < shown; ++band)
            EXPECT_THAT(picture.At((2 * band + 1) * 32 / shown, 24),
                        Testing::IsColor(clip.expected[band], kTwoLevels))
                << "band " << band;
    }
}

} // namespace
