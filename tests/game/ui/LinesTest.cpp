/*
 * Checks the mesh of the line renderer and the point queries beside it. Most tests hand points,
 * thickness and join kind to Quads, which rebuilds the mesh and cuts it into groups of four
 * corners to compare with figures worked out by hand. One test captures the screen instead, to
 * show that the quads land on the right pixels.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "game/ui/widgets/lines/UISmoothLineRenderer.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

using Line = UISmoothLineRenderer;

class LinesTest : public Testing::CanvasTest {
protected:
    /// The quads of the line's mesh, as corner positions.
    std::vector<std::array<Vector2, 4>> Quads(std::vector<Vector2> points, float thickness, JoinType joins) {
        m_line->SetPoints(std::move(points));
        m_line->SetLineThickness(thickness);
        m_line->LineJoins = joins;
        // LineJoins is a plain field, so the mesh is marked dirty before it is read. The order of
        // the setters does not matter as long as they come before CurrentMesh.
        m_line->SetVerticesDirty();
        const UI::UIMesh& mesh = m_line->CurrentMesh();
        std::vector<std::array<Vector2, 4>> quads;
        // Every four vertices make one quad. The bound leaves out an incomplete group at the end
        // and also holds for an empty mesh.
        for (std::size_t i = 0; i + 4 <= mesh.vertices.size(); i += 4)
            quads.push_back({mesh.vertices[i].position.XY(), mesh.vertices[i + 1].position.XY(),
                             mesh.vertices[i + 2].position.XY(), mesh.vertices[i + 3].position.XY()});
        return quads;
    }

    Handle<Line> m_line = Add<Line>({0, 0, 400, 300});
};

TEST_F(LinesTest, SegmentsAreQuadsAndCornersAreJoinedByTheirKind) {
    using Quad = std::array<Vector2, 4>;
    // Corners 0 and 1 lie at the segment's start and 2 and 3 at its end, half the thickness to
    // either side. The checks below rely on this order.
    EXPECT_THAT(Quads({{0, 0}, {100, 0}}, 2, JoinType::Bevel),
                testing::ElementsAre(Quad{{{0, -1}, {0, 1}, {100, 1}, {100, -1}}}));

    const std::vector<Vector2> corner{{0, 0}, {100, 0}, {100, 100}};
    // Half the thickness is 5, so the edges of the two segments meet at (95, 5) inside and (105,
    // -5) outside the corner. Both segments end on those points and need no quad between them.
    const auto mitred = Quads(corner, 10, JoinType::Miter);
    ASSERT_EQ(mitred.size(), 2u) << "no join quad";
    EXPECT_EQ(mitred[0][2], Vector2(95, 5));
    EXPECT_EQ(mitred[0][3], Vector2(105, -5));
    EXPECT_EQ(mitred[1][0], Vector2(105, -5));
    EXPECT_EQ(mitred[1][1], Vector2(95, 5));

    // The join's quad comes before the segments in the mesh. It runs from the met inner corner to
    // (100, -5), where the first segment's outer edge ends.
    const auto bevelled = Quads(corner, 10, JoinType::Bevel);
    ASSERT_EQ(bevelled.size(), 3u) << "the join, the first segment and the last";
    EXPECT_EQ(bevelled[0][0], Vector2(95, 5)) << "the inner corner met";
    EXPECT_EQ(bevelled[0][1], Vector2(100, -5));
    EXPECT_EQ(bevelled[2][1], Vector2(95, 5));
    EXPECT_EQ(bevelled[2][3], Vector2(105, 100)) << "the last segment is drawn";

    EXPECT_EQ(Quads({{0, 0}, {100, 0}, {200, 0}}, 4, JoinType::Bevel).size(), 3u) << "a flat join still";
    // The third point lies back above the start at about (0, 17.6), so the segments enclose 10
    // degrees. A mitre there would reach about 2 / sin(5 degrees) = 23 past the corner.
    const float shallow = std::tan(10 * Math::kDegToRad) * 100;
    const auto tenDegrees = Quads({{0, 0}, {100, 0}, {0, shallow}}, 4, JoinType::Miter);
    ASSERT_EQ(tenDegrees.size(), 3u) << "too shallow to mitre, so bevelled without moving";
    EXPECT_EQ(tenDegrees[1][2], Vector2(100, 2)) << "the first segment's end, unmoved";
}

TEST_F(LinesTest, SmoothingAddsCurvePointsBoundedInNumber) {
    const std::vector<Vector2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const auto smooth = Line::SmoothLine(points, 10);
    // Each of the three spans is 100 long and is cut into 100 / 10 = 10 steps, and one more point
    // closes the line: 31. The original points stay on the curve, the second at index 10.
    ASSERT_EQ(smooth.size(), 31u);
    EXPECT_EQ(smooth[10], points[1]);
    EXPECT_EQ(smooth.back(), points.back());
    EXPECT_GT(smooth[5].y, -30);
    // A size that is zero, negative, infinite or not a number gives back the four points as they
    // were.
    for (const float size : {0.0f, -1.0f, NAN, INFINITY})
        EXPECT_EQ(Line::SmoothLine(points, size).size(), 4u) << size;
    // At this size 300 units of line would ask for some 300 million points, so the number is
    // capped.
    EXPECT_EQ(Line::SmoothLine(points, 1e-6f).size(), Line::kMostSmoothedPoints);
    EXPECT_EQ(Line::SmoothLine(std::vector<Vector3>{{0, 0, 0}, {0, 0, 50}}, 10).size(), 6u);

    m_line->BezierMode = BezierType::Smooth;
    EXPECT_EQ(Quads({{0, 0}, {100, 0}, {100, 100}}, 2, JoinType::Miter).size(), 2u)
        << "three points stay straight";
    // The 31 smoothed points make 30 segments, and their bends are gentle enough to be mitred
    // without quads of their own.
    EXPECT_EQ(Quads(points, 2, JoinType::Miter).size(), 30u);
}

TEST_F(LinesTest, RelativePointsSpanTheRectangleAndQueriesFindPoints) {
    m_line->GetRectTransform().SetSizeDelta({200, 100});
    m_line->SetRelativeSize(true);
    const auto quads = Quads({{0, 0.5f}, {1, 0.5f}}, 2, JoinType::Bevel);
    ASSERT_EQ(quads.size(), 1u);
    // Relative x runs from 0 to 1 over the width of 200 around the centre, giving -100 to 100. A y
    // of 0.5 is the middle, and half the thickness adds or takes 1.
    EXPECT_EQ(quads[0][0], Vector2(-100, -1));
    EXPECT_EQ(quads[0][2], Vector2(100, 1));

    // The plain points are cleared so that the queries below are answered from the segments.
    m_line->SetPoints({});
    m_line->SetSegments({{{0, 0}, {1, 1}, {2, 2}}, {{3, 3}, {4, 4}, {5, 5}, {6, 6}}});
    EXPECT_EQ(m_line->GetSegmentPointCount(), 7);
    // Points are counted from 1 across the segments: three in the first, so the fifth is the
    // second point of the next one, (4, 4). With seven in all, asking for the eighth throws.
    EXPECT_EQ(m_line->GetPosition(5), Vector2(4, 4));
    EXPECT_EQ(m_line->GetPosition(2, 2), Vector2(4, 4));
    EXPECT_EQ(m_line->GetPositionBySegment(1, 0), Vector2(0, 0));
    EXPECT_THROW(m_line->GetPosition(8), RangeError);
    // The nearest point never leaves the segment, so a projection past either end gives that end,
    // and a segment of no length gives its only point.
    EXPECT_EQ(Line::GetClosestPoint({0, 0}, {10, 0}, {15, 5}), Vector2(10, 0));
    EXPECT_EQ(Line::GetClosestPoint({0, 0}, {10, 0}, {-3, 2}), Vector2(0, 0));
    EXPECT_EQ(Line::GetClosestPoint({1, 1}, {1, 1}, {5, 5}), Vector2(1, 1));
}

TEST_F(LinesTest, AThickLineIsWhiteInsideItsQuadsAndNothingOutside) {
    m_line->SetPoints({{-150, -50}, {0, -50}, {0, 100}});
    m_line->SetLineThickness(20);
    m_line->LineJoins = JoinType::Miter;
    const Engine::Image picture = Graphics::CaptureScreen();
    const auto white = [&](int x, int y) { return picture.At(x, y).WithAlpha(1) == Color::White(); };
    // The line's origin is the centre of the picture, (200, 150), so the first segment runs along
    // y = 100 and covers 90 to 110, and the last along x = 200 and covers 190 to 210.
    EXPECT_TRUE(white(100, 108)) << "inside the first segment";
    EXPECT_FALSE(white(100, 112)) << "just outside it";
    EXPECT_TRUE(white(208, 200)) << "inside the last segment";
    EXPECT_FALSE(white(212, 200));
    // This pixel is right of the first segment's plain end and below the last one's start, so only
    // the mitred corner can cover it.
    EXPECT_TRUE(white(208, 95)) << "the outer corner, mitred";
}

TEST_F(LinesTest, ALineOfTooManyVerticesIsNotDrawn) {
    std::vector<Vector2> points;
    for (int i = 0; i < 9000; ++i)
        points.emplace_back(static_cast<float>(i % 2 * 10), static_cast<float>(i));
    // 9000 points make 8999 segments and 8998 joins, that is 17997 quads or 71988 vertices, the
    // number in the message. The mesh is then left empty, not cut short.
    EXPECT_TRUE(Quads(points, 1, JoinType::Bevel).empty());
    EXPECT_TRUE(
        m_log.Contains("Max Verticies size is 64000, current mesh vertcies count is [71988] - Cannot Draw"));
}

} // namespace
} // namespace Game
