/*
 * Drives a scroll view by calling its pointer handlers directly and checks where the content ends
 * up, what is clipped and how a grid places cells. The content hangs from the viewport's top edge,
 * so its anchored y is the distance scrolled: 0 at the first row and 1000 - 200 = 800 at the last.
 * The normalised position runs the other way, from 1 at the top to 0 at the bottom. Gliding,
 * springing back and grid layout advance with Step.
 */
#include "engine/canvas/RectMask.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "support/engine/CanvasTest.h"

namespace Engine::UI {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// A viewport of 200 by 200 at (50, 50) over a column of ten rows of 100, the first at the top.
class ScrollTest : public Testing::CanvasTest {
protected:
    ScrollTest() {
        m_view->Owner().AddComponent<RectMask>();
        m_view->SetColor(Color::Black());
        RectTransform& content = RectTransform::Of(*SceneObject::Create("Content", m_view->GetTransform()));
        // Anchors and pivot on the top edge make y = 0 the start of the list. The width follows
        // the viewport, because the size delta is 0 there.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1000});
        m_grid = content.Owner().AddComponent<GridLayout>();
        m_grid->SetCellSize({200, 100});
        m_grid->SetConstraint(GridConstraint::FixedColumnCount);
        m_grid->SetConstraintCount(1);
        for (int i = 0; i < 10; ++i) {
            const auto row = SceneObject::Create("Row" + std::to_string(i), content)->AddComponent<Image>();
            // Colours alternate, so a pixel tells neighbouring rows apart: even rows are red, odd
            // ones blue.
            row->SetColor(i % 2 ? kBlue : kRed);
        }
        m_scroll->content = content;
        m_scroll->onValueChanged += [this](Vector2 position) { m_positions.push_back(position); };
        Step();
    }

    // Sends the handlers in the order of a real drag. The last move lands exactly on the target,
    // and a step after each move gives the view time over which to measure a velocity.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        PointerEvent event;
        event.position = from;
        m_scroll->OnPotentialDrag(event);
        m_scroll->OnBeginDrag(event);
        for (int i = 1; i <= steps; ++i) {
            event.position = Math::Lerp(from, to, static_cast<float>(i) / steps);
            m_scroll->OnDrag(event);
            Step();
        }
        m_scroll->OnEndDrag(event);
    }

    float Y() const { return m_scroll->content->AnchoredPosition().y; }

    Handle<Image> m_view = Add<Image>({50, 50, 200, 200});
    // Has to be declared after the image, whose owner it is added to.
    Handle<ScrollView> m_scroll = m_view->Owner().AddComponent<ScrollView>();
    Handle<GridLayout> m_grid;
    std::vector<Vector2> m_positions;
};

TEST_F(ScrollTest, ADragMovesTheContentAndItGlidesToAStop) {
    m_scroll->horizontal = false;
    Drag({150, 100}, {150, 200});
    // The content follows the pointer one to one inside its range.
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_GT(m_scroll->velocity.y, 0);
    Step(200);
    EXPECT_GT(Y(), 110) << "the glide";
    EXPECT_EQ(m_scroll->velocity, Vector2());
    const float stopped = Y();
    Step(5);
    EXPECT_EQ(Y(), stopped);
    ASSERT_FALSE(m_positions.empty());
    // A stop at y = 120, for example, would be reported as 1 - 120 / 800 = 0.85.
    EXPECT_NEAR(m_positions.back().y, 1 - stopped / 800, 1e-4f);
}

TEST_F(ScrollTest, PullingPastAnEdgeStretchesAndSpringsBackOrStopsWhenClamped) {
    Drag({150, 200}, {150, 100});
    // The pull of 100 goes past the top, so it is damped: 100 * 0.55 / 200 + 1 = 1.275, and (1 - 1
    // / 1.275) * 200 is about 43. However long the pull, the result stays below the viewport's
    // height of 200.
    EXPECT_NEAR(Y(), -(1 - 1 / (100 * 0.55f / 200 + 1)) * 200, 0.01f) << "the rubber";
    Step(100);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_NEAR(m_scroll->NormalizedPosition().y, 1, 1e-3f);

    m_scroll->movementType = MovementType::Clamped;
    // A pull of 1400 is far more than the range, and clamping stops it at the end without any
    // stretch.
    Drag({150, 100}, {150, 1500});
    EXPECT_FLOAT_EQ(Y(), 800);
    EXPECT_NEAR(m_scroll->NormalizedPosition().y, 0, 1e-3f);
}

TEST_F(ScrollTest, TheWheelAndTheNormalisedPositionMoveTheContent) {
    m_scroll->scrollSensitivity = 30;
    PointerEvent wheel;
    wheel.scrollDelta = {0, -2};
    m_scroll->OnScroll(wheel);
    // Two notches down at 30 each move the content up by 60.
    EXPECT_FLOAT_EQ(Y(), 60);
    m_scroll->SetNormalizedPosition(1, 0.25f);
    // Axis 1 is the vertical one: (1 - 0.25) * 800 = 600.
    EXPECT_FLOAT_EQ(Y(), 600);
    Step();
    EXPECT_NEAR(m_positions.back().y, 0.25f, 1e-5f);
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreClippedFromPictureAndPointer) {
    // Halfway is y = 400, which puts row 4 at 150 to 250 and row 5 at 50 to 150 on the screen.
    m_scroll->SetNormalizedPosition(1, 0.5f);
    Step();
    const Engine::Image picture = Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::Stats().drawCalls, 1) << "the viewport and its rows, clipped as one";
    const auto near = [&](int y, Color color) {
        return Color::Distance(picture.At(150, y).WithAlpha(1), color) < 0.05f;
    };
    EXPECT_TRUE(near(240, kRed)) << "row 4 at the top";
    EXPECT_TRUE(near(60, kBlue)) << "row 5 at the bottom";
    // Rows 3 and 6 would show at these points, 5 beyond either edge, if they were not clipped.
    for (const int outside : {255, 45}) {
        EXPECT_FALSE(near(outside, kRed) || near(outside, kBlue)) << outside;
        EXPECT_TRUE(EventSystem::RaycastAll({150, static_cast<float>(outside)}).empty()) << outside;
    }
    const auto hits = EventSystem::RaycastAll({150, 240});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object->Name(), "Row4");
}

TEST_F(ScrollTest, AGridFillsRowsOrColumnsFromTheUpperLeft) {
    const auto grid = Add<Graphic>({0, 0, 300, 200})->Owner().AddComponent<GridLayout>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    // The first number is the left padding and the last the top one, as the expected places show.
    grid->SetPadding({5, 0, 0, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&RectTransform::Of(*SceneObject::Create("Cell", grid->GetTransform())));
    const struct {
        GridConstraint constraint;
        GridAxis axis;
        int count;
        // The lower left corner of the third cell. With two columns it starts the second row: x =
        // 5, y = 200 - 10 - 40 - 5 - 40 = 105. With two rows filled downwards it starts the second
        // column: x = 5 + 60 = 65. Unconstrained, it is third in the first row: x = 5 + 2 * 60 =
        // 125.
        Vector2 third;
    } cases[] = {
        {GridConstraint::FixedColumnCount, GridAxis::Horizontal, 2, {5, 105}},
        {GridConstraint::FixedRowCount, GridAxis::Vertical, 2, {65, 150}},
        {GridConstraint::Flexible, GridAxis::Horizontal, 1, {125, 150}},
    };
    for (const auto& row : cases) {
        grid->SetConstraint(row.constraint);
        grid->SetStartAxis(row.axis);
        grid->SetConstraintCount(row.count);
        Step();
        EXPECT_EQ(cells[2]->WorldCorners()[0].XY(), row.third) << static_cast<int>(row.constraint);
        EXPECT_EQ(cells[2]->GetRect().Size(), Vector2(50, 40));
    }
    // Five cells need 5 + 5 * 50 + 4 * 10 = 295 of the 300 in width, so they fit in one row, and
    // the height is the top padding plus one cell.
    EXPECT_EQ(Layout::Measure(grid->Owner(), 1).preferred, 10 + 40) << "one flexible row of five";
}

} // namespace
} // namespace Engine::UI
