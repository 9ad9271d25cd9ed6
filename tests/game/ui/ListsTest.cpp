/*
 * Checks four kinds of list: pages that snap into place, a ranking whose rows slide, rows called
 * late, and a looper that builds its cells. Prefabs are written as JSON, loaded under the canvas
 * and stepped once before a test touches them. The paging and ranking fixtures collect what the
 * lists report to their listeners, so the tests compare both the final positions and the calls
 * made on the way. Movement takes many frames, and the number of steps decides whether a test
 * looks at a row in motion or at rest.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/input/Inject.h"
#include "engine/scene/Instantiate.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "game/ui/widgets/lists/LateSetActiveGroup.h"
#include "game/ui/widgets/lists/PageControl.h"
#include "game/ui/widgets/lists/PagingScrollViewController.h"
#include "game/ui/widgets/lists/RankingList.h"
#include "game/ui/widgets/lists/RankingListItem.h"
#include "game/ui/widgets/lists/ScrollRectLooper.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class ListsTest : public Testing::CanvasTest {
protected:
    Handle<SceneObject> Load(const std::string& name, const std::string& json) {
        // The name is used as it stands, so different JSON needs a different name within a test.
        m_package.Write(name + ".prefab", json);
        const auto object = Instantiate(Resources::Load<Template>(name)->Root(), m_canvas->GetTransform());
        Step();
        return object;
    }
};

/// Four pages of 600 in a view 1080 wide, on a screen of 1200 by 400.
class PagingTest : public ListsTest {
protected:
    // The content hangs on the view's left edge, so page n is in place at x = -600 * n.
    PagingTest() {
        Screen::SetResolution(1200, 400, false);
        const auto view = Load("Pages", R"({"name": "Pages", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "sizeDelta": [1080, 300]},
            {"type": "Image"}, {"type": "RectMask"},
            {"type": "ScrollView", "content": "#Pages/Content", "vertical": false},
            {"type": "PagingScrollViewController", "pageControl": "#Pages/Dots"}],
          "children": [
            {"name": "Content", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
               "sizeDelta": [0, 0]},
              {"type": "GridLayout", "cellSize": [600, 300], "constraint": "FixedRowCount", "constraintCount": 1},
              {"type": "SizeFitter", "horizontalFit": "PreferredSize"}],
             "children": [{"name": "P0", "components": [{"type": "Image"}]}, {"name": "P1", "components": [{"type": "Image"}]},
                          {"name": "P2", "components": [{"type": "Image"}]}, {"name": "P3", "components": [{"type": "Image"}]}]},
            {"name": "Dots", "components": [{"type": "RectTransform"}, {"type": "PageControl", "indicatorBase": "#Pages/Dots/Dot"}],
             "children": [{"name": "Dot", "components": [{"type": "Image"}, {"type": "Toggle"}]}]}]})");
        m_paging = view->GetComponent<PagingScrollViewController>();
        m_content = m_paging->CachedScrollRect()->content;
        m_dots = view->GetTransform().Find("Dots")->Owner().GetComponent<PageControl>();
        m_dots->SetNumberOfPages(4);
        // Added after the prefab has been loaded and stepped, so m_pages starts empty and holds
        // only what the test causes.
        m_paging->onScroll += [this](int page) { m_pages.push_back(page); };
        Step();
    }

    // Ends a drag without any touch: the content is put at x, and the event carries nothing but
    // the last movement. Thirty frames let the glide finish before the page is read.
    int EndDragAt(float x, float lastMovement = 0) {
        m_content->SetAnchoredPosition({x, 0});
        UI::PointerEvent event;
        event.delta = {lastMovement, 0};
        m_paging->OnEndDrag(event);
        Step(30);
        return m_paging->CurrentPage();
    }

    std::vector<bool> Dots() const {
        std::vector<bool> on;
        for (const auto& dot : m_dots->Indicators())
            on.push_back(dot->IsOn());
        return on;
    }

    Handle<PagingScrollViewController> m_paging;
    Handle<UI::RectTransform> m_content;
    Handle<PageControl> m_dots;
    std::vector<int> m_pages;
};

TEST_F(PagingTest, ADragEndsOnTheNearestPageWithHalvesToEven) {
    EXPECT_EQ(m_paging->CachedScrollRect()->Owner().GetComponent<UI::GridLayout>().Get(), nullptr);
    // A view of 1080 leaves (1080 - 600) / 2 = 240 on either side of a page.
    EXPECT_EQ(m_content->Owner().GetComponent<UI::GridLayout>()->Padding(), Vector4(240, 0, 240, 0));
    // Without movement, -900 is page 1.5 and goes to 2, while 0.5 goes to 0 and 2.5 to 2. A last
    // movement of -5 at page 2 turns on to 3, and one of 5 near page 3 turns back to 2. Page 3 is
    // the last, so neither a further push nor -5000 goes beyond it.
    const std::tuple<float, float, int> cases[] = {{-900, 0, 2},   {-300, 0, 0},   {-1500, 0, 2},
                                                   {-1200, -5, 3}, {-1800, -3, 3}, {-1790, 5, 2},
                                                   {-5000, 0, 3}};
    for (const auto& [x, movement, page] : cases) {
        EXPECT_EQ(EndDragAt(x, movement), page) << x << " " << movement;
        EXPECT_FLOAT_EQ(m_content->AnchoredPosition().x, -600.0f * page) << x;
        EXPECT_FLOAT_EQ(m_content->Child(page).LocalScale().x, 1.2f);
    }
    EXPECT_EQ(m_content->Child(2).LocalScale().x, 1) << "the page left behind";
    // The listener is called once for every drag, even when the fifth one ends on the page already
    // current.
    EXPECT_THAT(m_pages, ElementsAre(2, 0, 2, 3, 3, 2, 3));
}

TEST_F(PagingTest, AnInjectedDragTurnsTwoPagesAndTheIndicatorFollows) {
    const auto module =
        SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
    Step();
    Inject::TouchDown(0, {1000, 150});
    Step();
    // One move a frame takes the finger 1150 pixels to the left, a little under two pages of 600.
    // It ends outside the screen, and the drag has to go on there.
    for (float x = 1000; x >= -150; x -= 50) {
        Inject::TouchMove(0, {x, 150});
        Step();
    }
    Inject::TouchUp(0, {-150, 150});
    Step(40);
    EXPECT_EQ(m_paging->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(m_content->AnchoredPosition().x, -1200);
    EXPECT_THAT(Dots(), ElementsAre(false, false, true, false));
    EXPECT_THAT(m_pages, ElementsAre(2));
}

TEST_F(PagingTest, WithoutPagesNothingHappens) {
    // Destroying takes effect at once and moves later children down, so going backwards keeps the
    // remaining indices valid.
    for (int i = 3; i >= 0; --i)
        DestroyImmediate(m_content->Child(i).Owner());
    EXPECT_EQ(EndDragAt(-900), 0);
    // With no pages left, even a page asked for directly is neither reported nor logged as an
    // error.
    m_paging->SetCurrentPage(3);
    EXPECT_TRUE(m_pages.empty());
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(PagingTest, PaddingCentresAPageInAnyWidth) {
    // Half the spare width is rounded with halves to even: 481 / 2 = 240.5 gives 240 and 483 / 2 =
    // 241.5 gives 242. A view narrower than the page gets a negative padding, (500 - 600) / 2 =
    // -50, which still centres it.
    for (const auto& [width, padding] : {std::pair(1080.0f, 240.0f), {1081, 240}, {1083, 242}, {500, -50}}) {
        m_paging->CachedRectTransform().SetSizeDelta({width, 300});
        // The padding follows a new size only after a frame has run.
        Step();
        EXPECT_EQ(m_content->Owner().GetComponent<UI::GridLayout>()->Padding().x, padding) << width;
    }
}

class RankingTest : public ListsTest {
protected:
    // The board hangs from its top edge, so rows further down have a smaller y. Its one child is
    // the template for the rows.
    RankingTest() {
        m_list = Load("Board", R"({"name": "Board", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
             "sizeDelta": [200, 0]},
            {"type": "RankingList", "m_MaxCount": 2, "m_ChildHeight": 40}],
          "children": [{"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
                                                     {"type": "Image"}]}]})")
                     ->GetComponent<RankingList>();
        // Each call becomes a short string of id and rank, with an exclamation mark for a rebuild,
        // so order and arguments can be compared in one go.
        m_list->AddOnItemUpdateCallback([this](Handle<Transform>, std::string id, int rank, bool rebuild) {
            m_updates.push_back(id + std::to_string(rank) + (rebuild ? "!" : ""));
        });
    }

    // Only for an id that has a row at present, since the list returns an empty handle for the
    // others.
    float Y(const std::string& id) const { return m_list->GetItemTransformById(id)->AnchoredPosition().y; }

    Handle<RankingList> m_list;
    std::vector<std::string> m_updates;
};

TEST_F(RankingTest, ARebuildShowsTheBestRanksAtOnce) {
    // The lowest number is the best rank. Two rows are allowed, so b and c are shown and a gets
    // index -1. A row's centre is at -(index + 0.5) * 40, hence -20 and -60.
    m_list->SetRankDatas({{"a", 3}, {"b", 1}, {"c", 2}});
    m_list->ResetContent(true);
    EXPECT_EQ(m_list->GetIndexById("b"), 0);
    EXPECT_EQ(m_list->GetIndexById("c"), 1);
    EXPECT_EQ(m_list->GetIndexById("a"), -1);
    EXPECT_FALSE(m_list->GetItemTransformById("a"));
    EXPECT_EQ(Y("b"), -20);
    EXPECT_EQ(Y("c"), -60);
    EXPECT_EQ(m_list->rectTransform().GetRect().height, 80);
    EXPECT_THAT(m_updates, ElementsAre("b1!", "c2!"));
}

TEST_F(RankingTest, ANewOrderSlidesTheRowsToTheirRanksAndParksTheLoser) {
    m_list->SetRankDatas({{"a", 3}, {"b", 1}, {"c", 2}});
    m_list->ResetContent(true);
    m_list->SetRankData("a", 0);
    // Without true the rows slide to their places over the next frames instead of jumping.
    m_list->ResetContent();
    Step(12);
    // The parking place is one row below the last one shown: -(2 + 0.5) * 40 = -100.
    EXPECT_GT(Y("a"), -100) << "rising from the parking place";
    EXPECT_LT(Y("a"), -20);
    // c loses its index as soon as it starts to leave, but its row goes to the pool only when the
    // movement is over.
    EXPECT_EQ(m_list->GetIndexById("c"), -1) << "leaving";
    Step(20);
    EXPECT_EQ(Y("a"), -20);
    EXPECT_EQ(Y("b"), -60);
    EXPECT_FALSE(m_list->GetItemTransformById("c")) << "pooled";

    m_list->RemoveRankData("b");
    m_list->ResetContent();
    Step(30);
    EXPECT_FALSE(m_list->GetItemTransformById("b"));
    EXPECT_EQ(Y("c"), -60) << "from the pool again";
    // A fourth row would mean that c was built anew when it came back.
    EXPECT_EQ(m_list->GetTransform().ChildCount(), 4) << "the template and three rows, none more";
}

TEST_F(RankingTest, LoweringTheCountParksTheRowsBeyondIt) {
    m_list->SetMaxCount(3);
    m_list->SetRankDatas({{"a", 1}, {"b", 2}, {"c", 3}});
    m_list->ResetContent(true);
    // Lowering the count moves the surplus rows out by itself, without a call to ResetContent.
    m_list->SetMaxCount(1);
    Step(30);
    EXPECT_EQ(Y("a"), -20);
    for (const char* id : {"b", "c"})
        EXPECT_FALSE(m_list->GetItemTransformById(id)) << id;
    // A negative count is taken as 0.
    m_list->SetMaxCount(-4);
    EXPECT_EQ(m_list->GetMaxCount(), 0);
}

TEST_F(RankingTest, ARebuildWhileRowsMoveLeavesEveryRowAtItsRank) {
    // With three shown the rows swap places; with two, a's row is on its way out when the rebuild comes.
    for (const int count : {3, 2}) {
        m_list->SetMaxCount(count);
        m_list->SetRankDatas({{"a", 1}, {"b", 2}, {"c", 3}});
        m_list->ResetContent(true);
        m_list->SetRankDatas({{"a", 3}, {"b", 2}, {"c", 1}});
        m_list->ResetContent();
        // Five frames are too few for the slide to finish, so the rebuild meets rows that are
        // still moving.
        Step(5);
        m_list->SetRankDatas({{"a", 1}, {"b", 2}, {"c", 3}});
        m_list->ResetContent(true);
        // Gives a leftover movement time to carry a row away from its place, which the checks
        // below would then catch.
        Step(50);
        // When only two are shown, c has no index and its position is not looked at. Otherwise the
        // rows are expected at -20, -60 and -100.
        for (const auto& [id, index] : {std::pair("a", 0), {"b", 1}, {"c", count == 3 ? 2 : -1}}) {
            EXPECT_EQ(m_list->GetIndexById(id), index) << count << id;
            if (index >= 0) {
                EXPECT_EQ(Y(id), -(index + 0.5f) * 40) << count << id;
            }
        }
    }
}

TEST_F(ListsTest, LateRowsAreCalledOnceEachAsTheyComeNear) {
    const auto view = Load("Late", R"({"name": "Late", "components": [
        {"type": "RectTransform", "pivot": [0, 1], "sizeDelta": [300, 250]},
        {"type": "ScrollView", "content": "#Late/Content", "horizontal": false}],
      "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 2000]},
        {"type": "GridLayout", "cellSize": [100, 100], "constraint": "FixedColumnCount", "constraintCount": 3},
        {"type": "LateSetActiveGroup"}]}]})");
    const auto group = view->GetTransform().Find("Content")->Owner().GetComponent<LateSetActiveGroup>();
    std::vector<int> called;
    for (const int index : {1, 12, 13, 30}) {
        // Each callback clears the group and registers row 5. Row 1 is still called after 12 has
        // cleared everything, which shows that the due entries were taken out first, while 13 and
        // 30 are dropped unseen.
        group->RegisterLateShow(index, [&, index] {
            called.push_back(index);
            group->Clear();
            group->RegisterLateShow(5, [&] { called.push_back(5); });
        });
    }
    group->ManualRefresh();
    EXPECT_EQ(group->GetNowShowStartIndex(), 1);
    // Indices start at 1. The view's height of 250 touches three rows of 100, one more row is
    // added, and at three columns this makes 4 * 3 = 12.
    EXPECT_EQ(group->GetNowShowEndIndex(), 12);
    EXPECT_THAT(called, ElementsAre(12, 1)) << "each due entry, taken out before the calls";
    group->ManualRefresh();
    // Both callbacks registered row 5, but the second cleared the first one's entry, so it is
    // called once. The last refresh finds nothing left.
    EXPECT_THAT(called, ElementsAre(12, 1, 5));
    group->ManualRefresh();
    EXPECT_EQ(called.size(), 3u);
}

TEST_F(ListsTest, ALooperFillsTheViewportOrBuildsNothingWhenNoCellFits) {
    // 700 by 500 holds 7 columns and 5 rows, and two spare rows for scrolling make 7 * 7 = 49. The
    // others have no usable column: the view is narrower than a cell, the cell has no size, or the
    // spacing turns the step negative, 10 - 20 = -10.
    const struct {
        float viewWidth, cell, spacing;
        std::size_t rows;
    } cases[] = {{700, 100, 0, 49}, {50, 100, 0, 0}, {700, 0, 0, 0}, {700, 10, -20, 0}};
    for (const auto& row : cases) {
        const auto view = Add<UI::Graphic>({0, 0, row.viewWidth, 500});
        const auto scroll = view->Owner().AddComponent<UI::ScrollView>();
        const auto content = SceneObject::Create("Content", view->GetTransform());
        scroll->content = UI::RectTransform::Of(*content);
        const auto model = SceneObject::Create("Row", content->GetTransform());
        const auto holder = SceneObject::Create("Looper", content->GetTransform());
        // The holder is inactive while the fields are filled in, because the looper builds its
        // pool when it is activated.
        holder->SetActive(false);
        const auto looper = holder->AddComponent<ScrollRectLooper>();
        looper->model = model;
        looper->scrollrect = scroll;
        looper->cellSize = {row.cell, row.cell};
        looper->spacing = {row.spacing, row.spacing};
        holder->SetActive(true);
        EXPECT_EQ(looper->Pool().size(), row.rows) << row.viewWidth << " " << row.cell;
    }
    EXPECT_TRUE(m_log.Contains("no whole cell"));
}

} // namespace
} // namespace Game
