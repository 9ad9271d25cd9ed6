/*
 * Builds the mesh of a thick line from points: OnPopulateMesh refreshes the texture coordinates,
 * then PopulateMesh optionally smooths the points, maps them into the rectangle, makes one quad
 * per pair of neighbours and lets Join shape the corners. The coordinate tables are static and
 * thus shared by all renderers, so they are regenerated from the current sprite before each build.
 * Quad corners follow one fixed order, on which Join and the coordinate tables both depend.
 */
#include "game/ui/widgets/lines/UISmoothLineRenderer.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "engine/math/Curve.h"
#include "engine/scene/types/RegisterType.h"

#include <cmath>

namespace Game {
namespace {

const RegisterType<UISmoothLineRenderer, UI::Graphic> registered("UISmoothLineRenderer");

// Vectors no longer than 1e-5 become zero instead of being divided by a tiny length, so a segment
// between coincident points gets no width.
Vector2 Normalized(Vector2 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Vector2();
}

float AngleDegrees(Vector2 u, Vector2 w) {
    const float root = std::sqrt(u.SqrMagnitude() * w.SqrMagnitude());
    if (root < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN, hence the
    // clamp.
    return std::acos(std::clamp(Vector2::Dot(u, w) / root, -1.0f, 1.0f)) * 57.29578f;
}

// Treats each axis as a separate curve whose time is the point's index, so input point j lies at
// time j and the curves pass through the inputs.
template <class Point, int Axes>
std::vector<Point> Smooth(const std::vector<Point>& input, float segmentSize) {
    // The negated comparison also catches NaN, which a plain `segmentSize <= 0` would let through.
    if (!(segmentSize > 0) || !std::isfinite(segmentSize) || input.size() < 2)
        return input;
    std::array<Curve, Axes> curves;
    for (int axis = 0; axis < Axes; ++axis) {
        std::vector<Keyframe> keys;
        for (std::size_t i = 0; i < input.size(); ++i)
            keys.push_back({static_cast<float>(i), input[i][axis]});
        curves[axis] = Curve(std::move(keys));
        // A second pass, because smoothing a key's tangents needs its neighbours in place.
        for (std::size_t i = 0; i < input.size(); ++i)
            curves[axis].SmoothTangents(i, 0);
    }
    std::vector<Point> output;
    // Only inserted points draw on the budget: 100 inputs leave 15900. The min keeps the unsigned
    // subtraction from wrapping when the input alone exceeds the limit; then nothing is inserted,
    // and the inputs are still all returned.
    std::size_t budget = UISmoothLineRenderer::kMostSmoothedPoints -
                         std::min(input.size(), UISmoothLineRenderer::kMostSmoothedPoints);
    for (std::size_t j = 0; j < input.size(); ++j) {
        output.push_back(input[j]);
        if (j + 1 == input.size())
            break;
        // A gap of 35 with a segment size of 10 gives a count of 3, so two points are added, at a
        // third and two thirds of the way in time. A gap under twice the segment size adds none.
        const long long count =
            Base::Truncate<long long>((input[j + 1] - input[j]).Magnitude() / segmentSize);
        for (long long k = 1; k < count && budget > 0; ++k, --budget) {
            const float time = static_cast<float>(j) + static_cast<float>(k) / static_cast<float>(count);
            Point point;
            for (int axis = 0; axis < Axes; ++axis)
                point[axis] = curves[axis].Evaluate(time);
            output.push_back(point);
        }
    }
    return output;
}

} // namespace

std::vector<EnumName> EnumNames(JoinType) {
    return {{"Bevel", JoinType::Bevel}, {"Miter", JoinType::Miter}};
}

std::vector<EnumName> EnumNames(BezierType) {
    return {{"None", BezierType::None}, {"Smooth", BezierType::Smooth}};
}

void UISmoothLineRenderer::Describe(TypeBuilder<UISmoothLineRenderer>& type) {
    type.Field<&UISmoothLineRenderer::m_points>("m_points")
        .Field<&UISmoothLineRenderer::lineThickness>("lineThickness")
        .Field<&UISmoothLineRenderer::relativeSize>("relativeSize")
        .Field<&UISmoothLineRenderer::bezierSegmentsPerCurve>("bezierSegmentsPerCurve")
        .Field<&UISmoothLineRenderer::LineJoins>("LineJoins")
        .Field<&UISmoothLineRenderer::BezierMode>("BezierMode")
        .Field<&UISmoothLineRenderer::sprite>("sprite");
}

void UISmoothLineRenderer::SetSegments(std::vector<std::vector<Vector2>> segments) {
    m_segments = std::move(segments);
    SetVerticesDirty();
}

Handle<Texture> UISmoothLineRenderer::MainTexture() const {
    return sprite ? sprite->GetTexture() : Handle<Texture>();
}

void UISmoothLineRenderer::OnPopulateMesh(UI::UIMesh& mesh) {
    // Points take precedence over segments; with neither, the mesh is returned as it was passed
    // in, without being cleared.
    if (!m_points.empty()) {
        GeneratedUVs();
        mesh.Clear();
        PopulateMesh(mesh, m_points);
        return;
    }
    if (m_segments.empty())
        return;
    GeneratedUVs();
    mesh.Clear();
    for (const std::vector<Vector2>& points : m_segments)
        PopulateMesh(mesh, points);
}

void UISmoothLineRenderer::PopulateMesh(UI::UIMesh& vh, std::vector<Vector2> pointsToDraw) const {
    // Smoothing starts at four points; shorter lines stay straight even in Smooth mode.
    if (BezierMode != BezierType::None && pointsToDraw.size() >= 4)
        pointsToDraw = SmoothLine(pointsToDraw, bezierSegmentsPerCurve);
    const Rect rect = GetRectTransform().GetRect();
    const Vector2 pivot = GetRectTransform().Pivot();
    // With relativeSize the points are fractions of the rectangle, counted from its lower corner:
    // at a width of 200 and a pivot of 0.5, x = 0.25 becomes -100 + 50 = -50. Otherwise they are
    // already local units.
    const Vector2 scale = relativeSize ? rect.Size() : Vector2::One();
    const Vector2 origin = relativeSize ? Vector2(-pivot.x * rect.width, -pivot.y * rect.height) : Vector2();
    for (Vector2& point : pointsToDraw)
        point = origin + Vector2::Scale(scale, point);

    std::vector<Quad> quads;
    for (std::size_t i = 1; i < pointsToDraw.size(); ++i)
        quads.push_back(CreateLineSegment(pointsToDraw[i - 1], pointsToDraw[i], SegmentType::Middle));
    // A quad may be added only after the joins at both its ends, since Join moves corners of both
    // neighbours. At step i the earlier join has already adjusted the quad's start, and this one
    // adjusts its end.
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (i + 1 < quads.size())
            Join(vh, quads[i], quads[i + 1]);
        vh.AddQuad(quads[i]);
    }
    // Tested after each line, on the total so far, so an overflow also discards the lines drawn
    // before it. A line of n segments yields up to 2n - 1 quads, as each join can add one.
    if (vh.vertices.size() > kMostVertices) {
        Log::Error("Max Verticies size is 64000, current mesh vertcies count is [" +
                   std::to_string(vh.vertices.size()) + "] - Cannot Draw");
        vh.Clear();
    }
}

// Closes the corner between two consecutive quads. A miter moves both pairs of corners to shared
// points; a bevel shares the inner one if it can and fills the outer gap with an extra quad.
void UISmoothLineRenderer::Join(UI::UIMesh& vh, Quad& a, Quad& b) const {
    if (LineJoins != JoinType::Bevel && LineJoins != JoinType::Miter)
        return;
    // u runs back along the first segment and w forward along the second, so the angle is the one
    // enclosed at the corner: 180 degrees for a straight line, near 0 for a line folding back on
    // itself.
    const Vector2 u = a[1].position.XY() - a[2].position.XY();
    const Vector2 w = b[2].position.XY() - b[1].position.XY();
    const float angle = AngleDegrees(u, w) * 0.017453292f;
    const Vector2 d1 = Normalized(u), d2 = Normalized(w);
    const float turn = d1.x * d2.y - d1.y * d2.x >= 0 ? 1.0f : -1.0f;
    // How far the corners slide along the edges until they meet. At thickness 2, going from (0, 0)
    // to (10, 0) and on to (10, 10), the angle is 90 degrees and miter is 1; turn is -1, so ma is
    // the inner corner (9, 1) and mb the outer corner (11, -1).
    const float miter = lineThickness / (2 * std::tan(angle / 2));
    const Vector3 ma = a[2].position - Vector3(d1 * miter * turn);
    const Vector3 mb = a[3].position + Vector3(d1 * miter * turn);
    // Staying under half of each segment keeps the corners moved at its two ends from passing each
    // other.
    const bool fits = miter < u.Magnitude() / 2 && miter < w.Magnitude() / 2;
    // The limit is 15 degrees, below which the outer tip would be very long. A miter that is
    // refused falls through to the bevel code.
    if (LineJoins == JoinType::Miter && fits && angle > MIN_MITER_JOIN) {
        a[2].position = ma;
        a[3].position = mb;
        b[0].position = mb;
        b[1].position = ma;
        return;
    }
    if (fits && angle > MIN_BEVEL_NICE_JOIN) {
        // The sign of turn tells which side is the inner one; only that side is merged, leaving
        // the outer corners apart for the fill quad.
        if (turn < 0) {
            a[2].position = ma;
            b[1].position = ma;
        } else {
            a[3].position = mb;
            b[0].position = mb;
        }
    }
    // When the inner corners were not merged, the two quads overlap on the inside and this one
    // still spans the outer gap.
    vh.AddQuad({a[2], a[3], b[0], b[1]});
}

UISmoothLineRenderer::Quad UISmoothLineRenderer::CreateLineSegment(Vector2 start, Vector2 end,
                                                                   SegmentType type,
                                                                   const Quad* previousVert) const {
    // The direction turned a quarter counterclockwise, at half the thickness. Corners run start
    // minus, start plus, end plus, end minus, the order that Join indexes by.
    const Vector2 offset = Normalized(Vector2(start.y - end.y, end.x - start.x)) * (lineThickness / 2);
    std::array<Vector2, 4> positions{start - offset, start + offset, end + offset, end - offset};
    // Starting from the previous quad's end corners, 3 and 2, makes the two quads share an edge
    // without a gap.
    if (previousVert) {
        positions[0] = (*previousVert)[3].position.XY();
        positions[1] = (*previousVert)[2].position.XY();
    }
    const std::array<Vector2, 4>& uvs = type == SegmentType::Start  ? startUvs
                                        : type == SegmentType::End  ? endUvs
                                        : type == SegmentType::Full ? fullUvs
                                                                    : middleUvs;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {Vector3(positions[i]), GetColor(), uvs[i]};
    return quad;
}

std::optional<UISmoothLineRenderer::Quad> UISmoothLineRenderer::CreateLineCap(Vector2 start, Vector2 end,
                                                                              SegmentType type) const {
    // A cap sticks out by half the thickness: for a line from x = 0 to 10 at thickness 2, the
    // start cap covers -1 to 0 and the end cap 10 to 11.
    const Vector2 direction = Normalized(end - start) * (lineThickness / 2);
    if (type == SegmentType::Start)
        return CreateLineSegment(start - direction, start, SegmentType::Start);
    if (type == SegmentType::End)
        return CreateLineSegment(end, end + direction, SegmentType::End);
    Log::Error("Bad SegmentType passed in to CreateLineCap. Must be SegmentType.Start or SegmentType.End");
    return std::nullopt;
}

void UISmoothLineRenderer::GeneratedUVs() {
    if (sprite) {
        const Rect outer = sprite->OuterUV(), inner = sprite->InnerUV();
        UV_TOP_LEFT = {outer.x, outer.y};
        UV_BOTTOM_LEFT = {outer.x, outer.Max().y};
        UV_TOP_CENTER_LEFT = {inner.x, inner.y};
        UV_TOP_CENTER_RIGHT = {inner.Max().x, inner.y};
        UV_BOTTOM_CENTER_LEFT = {inner.x, inner.Max().y};
        UV_BOTTOM_CENTER_RIGHT = {inner.Max().x, inner.Max().y};
        UV_TOP_RIGHT = {outer.Max().x, outer.y};
        UV_BOTTOM_RIGHT = {outer.Max().x, outer.Max().y};
    } else {
        UV_TOP_LEFT = {0, 0};
        UV_BOTTOM_LEFT = {0, 1};
        // Without a sprite the inner part shrinks to the column at 0.5, so middle segments sample
        // that column alone and each cap takes half the texture.
        UV_TOP_CENTER_LEFT = {0.5f, 0};
        UV_TOP_CENTER_RIGHT = {0.5f, 0};
        UV_BOTTOM_CENTER_LEFT = {0.5f, 1};
        UV_BOTTOM_CENTER_RIGHT = {0.5f, 1};
        UV_TOP_RIGHT = {1, 0};
        UV_BOTTOM_RIGHT = {1, 1};
    }
    // Each table lists its coordinates in the corner order of CreateLineSegment; changing one
    // order means changing the other.
    startUvs = {UV_TOP_LEFT, UV_BOTTOM_LEFT, UV_BOTTOM_CENTER_LEFT, UV_TOP_CENTER_LEFT};
    middleUvs = {UV_TOP_CENTER_LEFT, UV_BOTTOM_CENTER_LEFT, UV_BOTTOM_CENTER_RIGHT, UV_TOP_CENTER_RIGHT};
    endUvs = {UV_TOP_CENTER_RIGHT, UV_BOTTOM_CENTER_RIGHT, UV_BOTTOM_RIGHT, UV_TOP_RIGHT};
    fullUvs = {UV_TOP_LEFT, UV_BOTTOM_LEFT, UV_BOTTOM_RIGHT, UV_TOP_RIGHT};
}

void UISmoothLineRenderer::ResolutionToNativeSize(float distance) {
    if (!useNativeSize || !sprite)
        return;
    const Rect area = sprite->LocalArea();
    // A sprite without width keeps the previous resolution; a distance of 100 over a width of 20
    // gives 5. The thickness follows the sprite's height in both cases.
    if (area.width > 0)
        resolution = distance / area.width;
    SetLineThickness(area.height);
}

int UISmoothLineRenderer::GetSegmentPointCount() const {
    if (m_segments.empty())
        return static_cast<int>(m_points.size());
    std::size_t count = 0;
    for (const auto& points : m_segments)
        count += points.size();
    return static_cast<int>(count);
}

Vector2 UISmoothLineRenderer::GetPosition(int index, int segmentIndex) const {
    // Counted from 1, and in long long so that the most negative index is refused rather than overflowing.
    if (segmentIndex > 0)
        return At(At(m_segments, segmentIndex - 1LL), index - 1LL);
    if (m_segments.empty())
        return At(m_points, index - 1LL);
    long long rest = index;
    for (const auto& points : m_segments) {
        // With arrays of 3 and 4 points, index 5 passes the first, leaving 2, and yields the
        // second point of the second array. An index below 1 stops at the first array, where At
        // gets a negative position.
        if (rest <= static_cast<long long>(points.size()))
            return At(points, rest - 1);
        rest -= static_cast<long long>(points.size());
    }
    throw RangeError("point " + std::to_string(index) + " is past the line's end");
}

Vector2 UISmoothLineRenderer::GetPositionBySegment(int index, int segment) const {
    return At(At(m_segments, segment), index - 1LL);
}

Vector2 UISmoothLineRenderer::GetClosestPoint(Vector2 p1, Vector2 p2, Vector2 p3) {
    const Vector2 d = p2 - p1;
    const float length = d.Magnitude();
    if (length == 0)
        return p1;
    // The projection of p3 as a fraction of the segment, clamped to stay between the ends. For (0,
    // 0) to (10, 0) and p3 = (4, 3), t is 0.4 and the result (4, 0); p3 = (15, 3) gives p2.
    const float t = std::clamp(Vector2::Dot(p3 - p1, d) / length / length, 0.0f, 1.0f);
    return p1 + d * t;
}

std::vector<Vector2> UISmoothLineRenderer::SmoothLine(const std::vector<Vector2>& inputPoints,
                                                      float segmentSize) {
    return Smooth<Vector2, 2>(inputPoints, segmentSize);
}

std::vector<Vector3> UISmoothLineRenderer::SmoothLine(const std::vector<Vector3>& inputPoints,
                                                      float segmentSize) {
    return Smooth<Vector3, 3>(inputPoints, segmentSize);
}

} // namespace Game
