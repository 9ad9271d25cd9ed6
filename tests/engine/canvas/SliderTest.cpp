/*
 * Presses on a slider and sets its value in code, then checks the value, the events raised and the
 * anchors of fill and handle. The slider moves both parts by their anchors within the track, so an
 * anchor of 0.75 is three quarters along it.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/images/Image.h"
#include "support/engine/CanvasTest.h"

namespace Engine::UI {
namespace {

/// A slider 200 wide at (100, 100), whose fill and handle lie in a track as wide as itself.
class SliderTest : public Testing::CanvasTest {
protected:
    SliderTest() {
        const auto track = Add<Image>({0, 0, 200, 20}, m_slider);
        m_slider->fillRect = Add<Image>({0, 0, 0, 20}, track)->GetRectTransform();
        // The fill has no width of its own, so the distance between its anchors is all that shows.
        m_slider->fillRect->SetAnchorMax({0, 1});
        // Starting at -5 with a width of 10 centres the handle on its anchor.
        m_slider->handleRect = Add<Image>({-5, 0, 10, 20}, track)->GetRectTransform();
        m_slider->onValueChanged += [this](float value) { m_values.push_back(value); };
        Step();
    }

    void Press(float x) {
        PointerEvent event;
        event.position = {x, 110};
        // The handler is called without a raycast, so the canvas a hit would carry is filled in by
        // hand.
        event.hit.canvas = m_canvas;
        m_slider->OnPointerDown(event);
    }

    Handle<Slider> m_slider = Add<Graphic>({100, 100, 200, 20})->Owner().AddComponent<Slider>();
    std::vector<float> m_values;
};

TEST_F(SliderTest, APressSetsTheValueAndTheFillAndHandleFollow) {
    // (250 - 100) / 200 = 0.75.
    Press(250);
    EXPECT_FLOAT_EQ(m_slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(m_slider->fillRect->AnchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(m_slider->handleRect->AnchorMin().x, 0.75f);
    Press(50);
    EXPECT_EQ(m_slider->Value(), 0) << "clamped at the start";
    Press(50);
    EXPECT_THAT(m_values, testing::ElementsAre(0.75f, 0)) << "no change, no event";

    m_slider->direction = SliderDirection::RightToLeft;
    // A quarter of the way from the left is three quarters from the right, and the fill now spans
    // 0.25 to 1.
    Press(150);
    EXPECT_FLOAT_EQ(m_slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(m_slider->fillRect->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(m_slider->fillRect->AnchorMax().x, 1);
}

TEST_F(SliderTest, BoundsAndWholeNumbersShapeTheValue) {
    m_slider->wholeNumbers = true;
    m_slider->SetBounds(0, 10);
    // Values are rounded to the nearest whole number and kept within 0 to 10; NaN becomes the
    // lower bound.
    const std::pair<float, float> cases[] = {{3.4f, 3}, {3.6f, 4}, {-2, 0}, {12, 10}, {NAN, 0}};
    for (const auto& [given, kept] : cases) {
        m_slider->SetValue(given);
        EXPECT_EQ(m_slider->Value(), kept) << given;
    }
    m_slider->SetValue(5);
    EXPECT_FLOAT_EQ(m_slider->NormalizedValue(), 0.5f);
    m_slider->interactable = false;
    // If it were accepted, this press at 0.95 of the width would move the value well away from 5.
    Press(290);
    EXPECT_EQ(m_slider->Value(), 5) << "not while it cannot be used";
}

} // namespace
} // namespace Engine::UI
