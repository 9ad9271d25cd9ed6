#include "game/core/diagnostics/FPSDisplay.h"
#include "engine/canvas/gui/Gui.h"
#include "game/script/util/Overlays.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

class FrameRate : public RenderTest {
protected:
    FrameRate() {
        Util::ShowFPS(true);
        m_display = SceneObject::FindOfType<FPSDisplay>();
        m_display->startRect = {0, 0, 64, 64};
    }

    ~FrameRate() override { UI::Gui::SetColor(Color::White()); }

    Handle<FPSDisplay> m_display;
};

TEST_F(FrameRate, ShowsTheRateOfTheFramesInItsColour) {
    Util::ShowFPS(true);
    EXPECT_EQ(SceneObject::FindAllOfType<FPSDisplay>().size(), 1u);
    EXPECT_EQ(m_display->Owner().Name(), "FPS");

    Step(1, 0.05);
    EXPECT_EQ(m_display->sFPS, "nan");
    EXPECT_EQ(m_display->color, FPSDisplay::kGreen);
    Step(11, 0.05);
    EXPECT_EQ(m_display->sFPS, "20.0");
    EXPECT_EQ(m_display->color, FPSDisplay::kYellow);

    AddPixelCamera();
    const Image picture = Picture();
    Color brightest;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (picture.At(x, y).r + picture.At(x, y).g > brightest.r + brightest.g)
                brightest = picture.At(x, y);
        }
    }
    EXPECT_THAT(brightest, IsColor(FPSDisplay::kYellow, 0.1f));

    Util::ShowFPS(false);
    EXPECT_FALSE(m_display->IsEnabled());
}

TEST_F(FrameRate, ItsDecimalsStayBetweenNoneAndTen) {
    for (const auto& [decimals, text] : {std::pair(12, "40.0000000000"), {-3, "40"}, {0, "40"}}) {
        m_display->nbDecimal = decimals;
        Step(26, 0.025);
        EXPECT_EQ(m_display->sFPS, text) << decimals;
    }
    for (const auto& [seconds, color] : {std::pair(1.0 / 32, FPSDisplay::kGreen), {0.1, FPSDisplay::kRed}}) {
        Step(30, seconds);
        EXPECT_EQ(m_display->color, color) << seconds;
    }
}

} // namespace
