/*
 * Checks where layout puts rectangles on the screen and which objects a pointer ray meets there.
 * Objects are built in code or from a template, and most checks on automatic layout call Step
 * first, because that is when sizes are worked out. Results are compared as screen rectangles from
 * the lower left, or as lists of hit objects with the front one first.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/layout/StackLayout.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/components/Camera.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/CanvasTest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LayoutTest : public Testing::CanvasTest {
protected:
    static Rect OnScreen(SceneObject& object) {
        // Corners 0 and 2 are opposite, lower left and upper right, which is enough for a
        // rectangle that is not rotated.
        const auto corners = RectTransform::Of(object).WorldCorners();
        return Rect::FromCorners(corners[0].XY(), corners[2].XY());
    }

    static std::vector<Handle<SceneObject>> Hits(Vector2 point) {
        std::vector<Handle<SceneObject>> objects;
        for (const UIHit& hit : EventSystem::RaycastAll(point))
            objects.push_back(hit.object);
        return objects;
    }

    // Converts to the handle type that Hits returns, so a test can name the component it holds and
    // match on its owner.
    static auto Is(const Handle<Component>& component) {
        return testing::Eq(Handle<SceneObject>(component->Owner()));
    }
};

TEST_F(LayoutTest, ACopyOfATemplateFollowsItsAnchorsAndTheScaledScreen) {
    m_package.Write("Bar.prefab", R"({"name": "Bar", "components": [{"type": "RectTransform",
        "anchorMin": [0, 1], "anchorMax": [1, 1], "offsetMin": [10, -30], "offsetMax": [-10, 0]}],
        "children": [{"name": "Icon", "components": [{"type": "Image"}, {"type": "RectTransform",
        "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [20, 10]}]}]})");
    const auto bar = Instantiate(Resources::Load<Template>("Bar")->Root(), m_canvas->GetTransform());
    SceneObject& icon = bar->GetTransform().Child(0).Owner();
    // The bar hangs from the top edge: x from 0 + 10 to 400 - 10, y from 300 - 30 to 300. The
    // icon's pivot sits on the bar's lower right corner (390, 270), so it spans 370 to 390.
    EXPECT_EQ(OnScreen(*bar), (Rect{10, 270, 380, 30}));
    EXPECT_EQ(OnScreen(icon), (Rect{370, 270, 20, 10}));

    m_canvas->Owner().AddComponent<CanvasScaler>()->referenceResolution = {400, 300};
    Screen::SetResolution(800, 1000, false);
    Step();
    // The scale is 800 / 400 = 2, taken from the width. The bar is then 60 high and starts at 1000
    // - 60 = 940, and the icon starts at 800 - 20 - 40 = 740.
    EXPECT_EQ(OnScreen(icon), (Rect{740, 940, 40, 20}));
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceOnTheScreen) {
    const auto panel = Add<Graphic>({100, 100, 200, 100});
    const auto item = Add<Graphic>({10, 20, 30, 40});
    item->GetTransform().SetParent(panel->GetTransform());
    EXPECT_EQ(OnScreen(item->Owner()), (Rect{10, 20, 30, 40}));
    // The offset is now measured from the panel's lower left corner: 10 - 100 and 20 - 100.
    EXPECT_EQ(item->GetRectTransform().OffsetMin(), Vector2(-90, -80));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesUpAHiddenChild) {
    const auto row = Add<StackLayout>({0, 0, 300, 50});
    row->SetSpacing(10);
    row->SetPadding({5, 0, 5, 0});
    // Height is left uncontrolled, so the children stay 20 high and sit at the top of the row, at
    // y = 50 - 20 = 30.
    row->SetControlsChildWidth(true);
    const auto fixed = Add<LayoutElement>({0, 0, 1, 20}, row);
    const auto growing = Add<LayoutElement>({0, 0, 1, 20}, row);
    fixed->SetPreferredSize({80, -1});
    growing->SetFlexibleSize({1, -1});
    Step();
    EXPECT_EQ(OnScreen(fixed->Owner()), (Rect{5, 30, 80, 20}));
    // Padding leaves 290 of the 300. Less 80 for the fixed child and 10 for the gap, 200 remain,
    // starting at 5 + 80 + 10 = 95.
    EXPECT_EQ(OnScreen(growing->Owner()), (Rect{95, 30, 200, 20}));

    fixed->Owner().SetActive(false);
    Step();
    // The hidden child gives up its gap as well as its width, so the other takes all 290.
    EXPECT_EQ(OnScreen(growing->Owner()), (Rect{5, 30, 290, 20}));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithTheLinesOfItsTextInOnePass) {
    const auto column = Add<StackLayout>({0, 0, 120, 1});
    column->SetVertical(true);
    column->SetControlsChildWidth(true);
    column->SetControlsChildHeight(true);
    column->Owner().AddComponent<SizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    // An empty rectangle will do, since the column controls both width and height.
    const auto text = Add<Text>({}, column);
    text->SetText("tide");
    Step();
    const float line = OnScreen(column->Owner()).height;
    EXPECT_GT(line, 24);

    // Two of these words do not fit side by side in 120, so the text takes three lines. One step
    // has to settle the width before it measures the height, or the column would lag behind.
    text->SetText("harbour harbour harbour");
    Step();
    EXPECT_NEAR(OnScreen(column->Owner()).height, 3 * line, 0.01);
}

TEST_F(LayoutTest, RaysHitFromTheFrontAndPassWhatDoesNotBlock) {
    const Rect area{50, 50, 100, 100};
    const auto popup = Add<Graphic>(area);
    const auto back = Add<Graphic>(area);
    const auto front = Add<Graphic>(area);
    const auto inner = popup->Owner().AddComponent<Canvas>();
    // Later siblings lie in front. A nested canvas that does not override sorting keeps its place
    // in the hierarchy, so the popup stays last.
    EXPECT_THAT(Hits({60, 60}), ElementsAre(Is(front), Is(back), Is(popup)));
    EXPECT_THAT(Hits({49, 60}), IsEmpty());

    inner->overrideSorting = true;
    inner->sortingOrder = 5;
    // With a scale of zero it has no area and must not be hit, even at the middle of where it was.
    back->GetTransform().SetLocalScale({});
    EXPECT_THAT(Hits({100, 100}), ElementsAre(Is(popup), Is(front)));

    front->raycastTarget = false;
    // The group on the outer canvas also reaches the popup, although that sorts on its own.
    m_canvas->Owner().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_THAT(Hits({100, 100}), IsEmpty());
}

TEST_F(LayoutTest, ACanvasInFrontOfACameraIsHitWhereItIsSeen) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // An oblique view makes sure the ray goes through the camera. The graphic still covers x 300
    // to 350 and y 20 to 70 on the screen, and the points lie 2 inside or outside its upper left
    // corner.
    camera->GetTransform().SetEulerAngles({20, 130, 5});
    m_canvas->renderMode = RenderMode::Camera;
    m_canvas->worldCamera = camera;
    const auto graphic = Add<Graphic>({300, 20, 50, 50});
    EXPECT_THAT(Hits({302, 68}), ElementsAre(Is(graphic)));
    EXPECT_THAT(Hits({298, 68}), IsEmpty());
    EXPECT_THAT(Hits({302, 72}), IsEmpty());
}

} // namespace
} // namespace Engine::UI
