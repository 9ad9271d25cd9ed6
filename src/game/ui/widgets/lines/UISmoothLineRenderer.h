#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/images/Sprite.h"
#include "game/core/Prelude.h"

#include <optional>

namespace Engine {
struct EnumName;
}

namespace Game {

enum class SegmentType { Start, Middle, End, Full };
enum class JoinType { Bevel, Miter };
enum class BezierType { None, Smooth };

std::vector<EnumName> EnumNames(JoinType);
std::vector<EnumName> EnumNames(BezierType);

/// Draws a polyline, or several, as a strip of textured quads in its rectangle, optionally smoothed through
/// curves, with bevel or miter joins. Its texture coordinates come from the sprite's borders: the middle of
/// each segment samples the sprite's inner part. The names of the coordinate table keep their historical
/// order, in which "TOP" is the sprite's bottom edge; the scripts' sprites are cut for it.
class UISmoothLineRenderer : public UI::Graphic {
public:
    using Quad = std::array<UI::UIVertex, 4>;

    static void Describe(TypeBuilder<UISmoothLineRenderer>& type);

    float LineThickness() const { return lineThickness; }
    void SetLineThickness(float thickness) { ChangeMesh(lineThickness, thickness); }
    bool RelativeSize() const { return relativeSize; }
    void SetRelativeSize(bool relative) { ChangeMesh(relativeSize, relative); }
    const std::vector<std::vector<Vector2>>& Segments() const { return m_segments; }
    void SetSegments(std::vector<std::vector<Vector2>> segments);
    const std::vector<Vector2>& Points() const { return m_points; }
    /// Marks the mesh dirty only for different points.
    void SetPoints(std::vector<Vector2> points) { ChangeMesh(m_points, points); }
    float BezierSegmentsPerCurve() const { return bezierSegmentsPerCurve; }
    /// Takes effect at the next build for another reason.
    void SetBezierSegmentsPerCurve(float size) { bezierSegmentsPerCurve = size; }

    Handle<Texture> MainTexture() const override;

    int GetSegmentPointCount() const;
    /// `index` counts from 1. With `segmentIndex` above 0, the point of that array, counting from 1;
    /// otherwise the index runs on through the arrays in turn. Throws RangeError outside them.
    Vector2 GetPosition(int index, int segmentIndex = 0) const;
    /// `index` from 1, `segment` from 0.
    Vector2 GetPositionBySegment(int index, int segment) const;
    /// The point of the segment p1 to p2 nearest p3.
    static Vector2 GetClosestPoint(Vector2 p1, Vector2 p2, Vector2 p3);

    /// Every input point, and between each two as many points of per-axis curves through them as steps of
    /// `segmentSize` fit. A size that is not a finite positive number gives the points as they are; no call
    /// makes more than kMostSmoothedPoints.
    static std::vector<Vector2> SmoothLine(const std::vector<Vector2>& inputPoints, float segmentSize);
    static std::vector<Vector3> SmoothLine(const std::vector<Vector3>& inputPoints, float segmentSize);
    static constexpr std::size_t kMostSmoothedPoints = 16000;

    Quad CreateLineSegment(Vector2 start, Vector2 end, SegmentType type,
                           const Quad* previousVert = nullptr) const;
    std::optional<Quad> CreateLineCap(Vector2 start, Vector2 end, SegmentType type) const;
    void GeneratedUVs();
    void ResolutionToNativeSize(float distance);

    JoinType LineJoins = JoinType::Bevel;
    BezierType BezierMode = BezierType::None;
    bool drivenExternally = false;
    Handle<Sprite> sprite;
    /// Used by ResolutionToNativeSize.
    bool useNativeSize = false;
    float resolution = 1;

    static constexpr float MIN_MITER_JOIN = 0.2617994f;
    static constexpr float MIN_BEVEL_NICE_JOIN = 0.5235988f;
    static constexpr std::size_t kMostVertices = 64000;

protected:
    void OnPopulateMesh(UI::UIMesh& mesh) override;

private:
    void PopulateMesh(UI::UIMesh& vh, std::vector<Vector2> pointsToDraw) const;
    void Join(UI::UIMesh& vh, Quad& a, Quad& b) const;

    static inline Vector2 UV_TOP_LEFT, UV_BOTTOM_LEFT, UV_TOP_CENTER_LEFT, UV_TOP_CENTER_RIGHT,
        UV_BOTTOM_CENTER_LEFT, UV_BOTTOM_CENTER_RIGHT, UV_TOP_RIGHT, UV_BOTTOM_RIGHT;
    static inline std::array<Vector2, 4> startUvs, middleUvs, endUvs, fullUvs;

    std::vector<Vector2> m_points;
    std::vector<std::vector<Vector2>> m_segments;
    float lineThickness = 2;
    bool relativeSize = false;
    float bezierSegmentsPerCurve = 10;
};

} // namespace Game
