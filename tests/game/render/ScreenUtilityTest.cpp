/*
 * Checks that a screen's size is fitted to a box by its longer side, and that the resolution
 * presets take the orientation of the current screen.
 */
#include "game/render/screen/ScreenUtility.h"

#include "engine/host/Screen.h"

#include <gmock/gmock.h>

using namespace Game;
using namespace Game::ScreenUtility;

namespace {

TEST(ScreenUtility, FitsTheLongSideAndRoundsHalvesToEven) {
    // 1125 × 1000 / 2000 is 562.5 and goes to 562, while 1127 gives 563.5 and goes to 564. The box
    // height of 100 does not limit that wide screen.
    const std::array<Size, 3> cases[] = {
        {{{2400, 1080}, {1280, 720}, {1280, 576}}},   {{{1080, 2400}, {540, 960}, {432, 960}}},
        {{{1920, 1080}, {1920, 1080}, {1920, 1080}}}, {{{1000, 1000}, {800, 600}, {600, 600}}},
        {{{2000, 1125}, {1000, 100}, {1000, 562}}},   {{{2000, 1127}, {1000, 1000}, {1000, 564}}},
    };
    for (const auto& [size, box, fitted] : cases)
        EXPECT_EQ(FitScreenAspect(size.width, size.height, box.width, box.height), fitted) << size.height;
}

TEST(ScreenUtility, PresetsTurnWithTheScreen) {
    Screen::SetResolution(300, 400, false);
    EXPECT_EQ(GetResolutionSize(CameraResolution::HD), (Size{720, 1280}));
    EXPECT_EQ(GetResolutionSize(CameraResolution::RAW), (Size{300, 400}));
    // A square screen counts as landscape.
    Screen::SetResolution(400, 400, false);
    EXPECT_EQ(GetResolutionSize(CameraResolution::SD), (Size{960, 540}));
}

} // namespace
