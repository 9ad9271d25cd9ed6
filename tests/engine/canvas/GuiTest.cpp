/*
 * Draws immediate-mode GUI through subscribers to a shared drawing event and checks the resulting
 * pixels. A subscriber runs when a picture is taken, so tests subscribe first, then call Picture
 * and measure what is lit. The event and the tint are global, which is why the fixture resets both
 * after each test.
 */
#include "engine/canvas/gui/Gui.h"
#include "engine/input/Inject.h"
#include "support/engine/RenderTest.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Testing;

namespace {

class Immediate : public RenderTest {
protected:
    // Subscribers may hold references to a test's locals, so none may be left to run in a later
    // test.
    ~Immediate() override {
        Gui::Drawing().Clear();
        Gui::SetColor(Color::White());
    }

    /// The bounds of the pixels brighter than black, in GUI points, and the brightest colour.
    static std::pair<Rect, Color> Lit(const Image& picture) {
        // The corners start inverted, so the first lit pixel replaces both. If nothing is lit they
        // stay so, and the rectangle means nothing.
        Vector2 low(1e9f, 1e9f), high(-1, -1);
        Color brightest;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Color color = picture.At(x, y);
                if (color.r + color.g + color.b < 0.3f)
                    continue;
                // Picture rows count from the bottom and GUI points from the top: in a picture 64
                // high, row 43 becomes 20.
                const Vector2 point(static_cast<float>(x), static_cast<float>(picture.Height() - 1 - y));
                low = Vector2::Min(low, point), high = Vector2::Max(high, point);
                if (color.r + color.g + color.b > brightest.r + brightest.g + brightest.b)
                    brightest = color;
            }
        }
        return {Rect::FromCorners(low, high), brightest};
    }
};

TEST_F(Immediate, LabelsDrawTintedTextInTheirRectangleFromTheTop) {
    Gui::Drawing() += [] {
        Gui::SetColor({1, 1, 0});
        GuiStyle style = Gui::LabelStyle();
        style.fontSize = 20;
        Gui::Label({4, 2, 60, 30}, "Hi", style);
    };
    const auto [area, brightest] = Lit(Picture());
    EXPECT_GE(area.x, 4);
    EXPECT_GE(area.y, 2);
    // The rectangle reaches down to 32, so text that ends by 26 hangs from its top.
    EXPECT_LE(area.y + area.height, 26);
    EXPECT_GT(area.width, 8);
    EXPECT_THAT(brightest, IsColor({1, 1, 0}, 0.1f));
    // Outside a drawing pass there is nothing to draw into, and the call throws.
    EXPECT_THROW(Gui::Label({}, "x", {}), StateError);
}

TEST_F(Immediate, ATintEndsWithTheSubscriberThatSetIt) {
    // Subscribed first, so a tint that leaked would turn the second subscriber's text red.
    Gui::Drawing() += [] { Gui::SetColor({1, 0, 0}); };
    Gui::Drawing() += [] {
        GuiStyle style = Gui::LabelStyle();
        style.fontSize = 20;
        Gui::Label({4, 2, 60, 30}, "Hi", style);
    };
    EXPECT_THAT(Lit(Picture()).second, IsColor(Color::White(), 0.1f));
    EXPECT_EQ(Gui::GetColor(), Color::White());
}

TEST_F(Immediate, AWindowThatAsksToBeDraggedFollowsThePointer) {
    Rect place{10, 10, 30, 20};
    int contents = 0;
    Gui::Drawing() += [&] {
        // The window returns its new place, which has to be stored and passed back in the next
        // pass for the drag to add up.
        place = Gui::Window(
            0, place, [&](int) { ++contents, Gui::DragWindow(); }, "?");
    };
    Picture();
    EXPECT_EQ(contents, 1);

    // From GUI point (20, 20), which is pixel (20, 43) from the bottom, to 8 points right and 5 down.
    Inject::MouseMove({20, 43});
    Inject::KeyDown(Key::MouseLeft);
    // Press, move and release each get a step and a picture of their own, so the window sees them
    // one after another.
    Step();
    Picture();
    Inject::MouseMove({28, 38});
    Step();
    Picture();
    Inject::KeyUp(Key::MouseLeft);
    Step();
    Picture();
    EXPECT_EQ(place, Rect(18, 15, 30, 20));
}

} // namespace
