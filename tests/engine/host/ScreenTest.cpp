/*
 * Checks the safe area that results from a simulated notch, the orientation and the host's own
 * rectangle. All of this is static state of the screen, so the fixture sets a known resolution
 * first and puts everything back after each test.
 */
#include "engine/host/Screen.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ScreenTest : public testing::Test {
protected:
    ScreenTest() { Screen::SetResolution(1080, 2340, false); }
    ~ScreenTest() override {
        Screen::SimulateNotch(0);
        Screen::SetSafeArea(std::nullopt);
        Screen::SetOrientation(Screen::Orientation::Portrait);
        Screen::SetResolution(540, 960, false);
    }
};

TEST_F(ScreenTest, ASimulatedNotchTurnsWithTheDevicesTop) {
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
    Screen::SimulateNotch(88);
    // The notch takes 88 pixels from the side where the device's top is: 2340 - 88 = 2252 in
    // height, or 1080 - 88 = 992 in width. The origin moves only when that side is the bottom or
    // the left.
    const std::pair<Screen::Orientation, Rect> cases[] = {
        {Screen::Orientation::Portrait, {0, 0, 1080, 2252}},
        {Screen::Orientation::PortraitUpsideDown, {0, 88, 1080, 2252}},
        {Screen::Orientation::LandscapeLeft, {88, 0, 992, 2340}},
        {Screen::Orientation::LandscapeRight, {0, 0, 992, 2340}},
    };
    for (const auto& [orientation, area] : cases) {
        Screen::SetOrientation(orientation);
        EXPECT_EQ(Screen::SafeArea(), area) << static_cast<int>(orientation);
    }
    // The loop ended in LandscapeRight, which already suits a wide picture and is kept. The tall
    // one below forces a change to Portrait.
    Screen::SetResolution(2340, 1080, false);
    EXPECT_EQ(Screen::GetOrientation(), Screen::Orientation::LandscapeRight) << "already across";
    Screen::SetResolution(1080, 2340, false);
    EXPECT_EQ(Screen::GetOrientation(), Screen::Orientation::Portrait);
}

TEST_F(ScreenTest, TheHostsSafeAreaIsKeptInsideThePicture) {
    // On x the rectangle runs from -10 to 1990 and is cut to 0 to 1080. On y it runs from 100 to
    // 2100 and fits within 2340.
    Screen::SetSafeArea(Rect{-10, 100, 2000, 2000});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 2000}));
    EXPECT_THROW(Screen::SetSafeArea(Rect{0, 0, NAN, 1}), ArgumentError);
    EXPECT_THROW(Screen::SimulateNotch(-1), ArgumentError);
}

} // namespace
