/*
 * Checks the components that fit a panel to the safe area, to an item or to the kind of screen.
 * Each test sets the screen state first, then loads a prefab from JSON with the fitter in it, and
 * compares the resulting offsets, positions or captured pixels. The screen and the fitters'
 * switches are static state shared between tests, so the fixture puts them back when it is
 * destroyed.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Instantiate.h"
#include "game/core/resolution/ResolutionAdapter.h"
#include "game/core/resolution/ResolutionFitter.h"
#include "game/ui/widgets/layout/SafeArea.h"
#include "game/ui/widgets/layout/SafeAreaV2.h"
#include "game/ui/widgets/layout/TipsPosTool.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

constexpr Color kRed{1, 0, 0};

class FittersTest : public Testing::CanvasTest {
protected:
    // Runs after a failed test as well, so a notch, a safe area or a switched-off fitter does not
    // leak into the next one.
    ~FittersTest() override {
        Screen::SimulateNotch(0);
        Screen::SetSafeArea(std::nullopt);
        SafeAreaV2::EnableSafeArea = SafeArea::EnableSafeArea = true;
        ResolutionAdapter::type = e_Type_Resolution::Reguler;
    }

    /// Each load writes a template of its own, since a loaded one is kept under its name.
    Handle<SceneObject> Load(const std::string& name, const std::string& json) {
        // The counter is part of the file name only. The object inside is still called Panel,
        // which is why references such as "#Panel/Tips" work whatever the number.
        const std::string file = name + std::to_string(++m_loads);
        m_package.Write(file + ".prefab", json);
        return Instantiate(Resources::Load<Template>(file)->Root(), m_canvas->GetTransform());
    }

    /// A red panel over the whole canvas.
    Handle<SceneObject> Panel(const std::string& fitter, const std::string& children = "[]") {
        // The fitter's JSON is spliced in after the image's trailing comma, so it must be one or
        // more complete component objects, and children must be a complete array.
        return Load("Panel", R"({"name": "Panel", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": [1, 0, 0]}, )" +
                                 fitter + "], \"children\": " + children + "}");
    }

    int m_loads = 0;
};

TEST_F(FittersTest, ASimulatedNotchMovesTheFittedPanelByItsInsetInThePicture) {
    Screen::SimulateNotch(40);
    Panel(R"({"type": "SafeAreaV2"})");
    Step();
    // Of the three samples, x = 20 lies under the 40 pixel notch, 45 just past it, and 395 close
    // to the right edge, which must not have moved in.
    const Engine::Image picture = Graphics::CaptureScreen();
    EXPECT_NE(picture.At(20, 150).WithAlpha(1), kRed) << "under the notch, at the device's top on the left";
    EXPECT_LT(Color::Distance(picture.At(45, 150).WithAlpha(1), kRed), 0.05f);
    EXPECT_LT(Color::Distance(picture.At(395, 150).WithAlpha(1), kRed), 0.05f);
}

TEST_F(FittersTest, AnIgnoredEdgeKeepsItsOffsetAndAnUnchangedAreaIsLeftAlone) {
    Screen::SetSafeArea(Rect{10, 20, 360, 250});
    auto& rect = UI::RectTransform::Of(*Panel(R"({"type": "SafeAreaV2", "_ignoreTop": true})"));
    // On the 400 by 300 canvas the area ends at x = 370 and y = 270. The right offset is 370 - 400
    // = -30, and the top would also be -30 if it were not ignored.
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, 0));

    const auto fitter = rect.Owner().GetComponent<SafeAreaV2>();
    // Zeroing the offset shows whether the fitter writes again: UpdateSafeArea(false) leaves it
    // alone because the area is the same, and true applies the area regardless.
    rect.SetOffsetMin({0, 0});
    fitter->UpdateSafeArea(false);
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0));
    fitter->UpdateSafeArea(true);
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));

    SafeAreaV2::EnableSafeArea = false;
    fitter->UpdateSafeArea(false);
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0)) << "the offsets it found";
}

TEST_F(FittersTest, TheOldFitterLetsTheLastEdgeDecideAndCapsItsShift) {
    Screen::SetSafeArea(Rect{88, 0, 312, 270});
    // The area leaves out 88 on the left and 30 at the top. With both edges aligned only the top's
    // shift remains, (0, -30) and not (88, -30), and the first limit cuts a left shift of 88 down
    // to 40.
    const struct {
        std::string fields;
        Vector3 position;
    } cases[] = {
        {R"("leftAlign": true, "topAlign": true)", {0, -30, 0}},
        {R"("leftAlign": true)", {88, 0, 0}},
        {R"("leftAlign": true, "limit": [40, -1, -1, -1])", {40, 0, 0}},
    };
    for (const auto& row : cases) {
        const auto panel = Panel(R"({"type": "SafeArea", )" + row.fields + "}");
        Step();
        EXPECT_EQ(panel->GetTransform().LocalPosition(), row.position) << row.fields;
        DestroyImmediate(panel);
    }
}

TEST_F(FittersTest, ATooltipTakesTheQuadrantAwayFromItsItem) {
    const auto frame =
        Panel(R"({"type": "TipsPosTool", "frameRect": "#Panel", "tips": "#Panel/Tips"})",
              R"([{"name": "Tips", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]}]}])");
    const auto tips = frame->GetTransform().Find("Tips");
    const auto tool = frame->GetComponent<TipsPosTool>();
    const auto item = SceneObject::Create("Item", frame->GetTransform());
    item->GetTransform().SetPosition({300, 200, 0});
    // The item sits at (100, 50) from the canvas centre, so the tooltip goes left and down. Its
    // half size is (150, 100), which gives x = 100 - 166 - 150 = -216, with 166 for half the
    // item's width, and y = 50 - 100 = -50.
    tool->SetTipsPos(item);
    EXPECT_EQ(tool->tipsPos, TipsPosTool::Pos::LDown);
    EXPECT_EQ(tips->LocalPosition(), Vector3(-216, -50, 0));

    tool->SetTipsPos(item, 0.5f);
    EXPECT_EQ(tool->goodsSize, Vector2(166, 205));
    item->GetTransform().SetPosition({150, 100, 0});
    // Now the item is at (-50, -50) from the centre, so the signs turn round: half the item's 100,
    // half the tooltip and the extra offset are added, giving (151, 52, 3).
    tool->SetTipsPos(item, 1, {100, 100}, {1, 2, 3});
    EXPECT_EQ(tool->tipsPos, TipsPosTool::Pos::RTop);
    EXPECT_EQ(tips->LocalPosition(), Vector3(-50 + 50 + 150 + 1, -50 + 100 + 2, 3));
}

TEST_F(FittersTest, ATabletScreenTakesTheTabletLayout) {
    const std::string adapter = R"({"type": "ResolutionAdapter", "m_src_Pos": [1, 2], "m_src_Width": 30,
        "m_src_Height": 40, "m_Pad_Pos": [5, 6], "m_Pad_Width": 70, "m_Pad_Height": 80, "m_Pad_Scale": [2, 2, 2]})";
    for (const auto& [width, height, tablet] : {std::tuple(1024, 768, true), {1170, 540, false}}) {
        Screen::SetResolution(width, height, false);
        // Init has to come after the resolution change and before the load, so that the adapter
        // finds the layout already chosen.
        ResolutionFitter::Init();
        const auto panel = Load("Adapted", R"({"name": "Adapted", "components": [)" + adapter + "]}");
        Step();
        const auto& rect = UI::RectTransform::Of(*panel);
        EXPECT_EQ(rect.AnchoredPosition(), tablet ? Vector2(5, 6) : Vector2(1, 2)) << width;
        EXPECT_EQ(rect.GetRect().Size(), tablet ? Vector2(70, 80) : Vector2(30, 40)) << width;
        // The adapter's JSON gives a scale for the tablet only, so the wide screen is expected to
        // keep 1.
        EXPECT_EQ(rect.LocalScale().x, tablet ? 2 : 1) << width;
        DestroyImmediate(panel);
    }
}

} // namespace
} // namespace Game
