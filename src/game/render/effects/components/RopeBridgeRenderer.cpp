/*
 * Simulates a rope between two transforms as a chain of points and hands their positions to a line
 * renderer. The points are laid once, at the start or at the first late update that has both ends.
 * After that, each late update moves them by their own momentum and a fall, pulls neighbours
 * towards the set spacing, and draws the result.
 */
#include "game/render/effects/components/RopeBridgeRenderer.h"

#include "engine/particles/strips/LineRenderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

// These cap values that come from the component's fields, so that a huge one cannot stall a frame.
constexpr int kMostPoints = 1024;
constexpr int kMostRepeats = 1000;

const RegisterType<RopeBridgeRenderer, Behaviour> registered("RopeBridgeRenderer");

} // namespace

void RopeBridgeRenderer::Describe(TypeBuilder<RopeBridgeRenderer>& type) {
    type.Field<&RopeBridgeRenderer::startPoint>("startPoint")
        .Field<&RopeBridgeRenderer::endPoint>("endPoint")
        .Field<&RopeBridgeRenderer::lineRenderer>("lineRenderer")
        .Field<&RopeBridgeRenderer::ropeSegLen>("ropeSegLen")
        .Field<&RopeBridgeRenderer::segmentLength>("segmentLength")
        .Field<&RopeBridgeRenderer::lineWidth>("lineWidth")
        .Field<&RopeBridgeRenderer::SimulateStep>("SimulateStep")
        .Field<&RopeBridgeRenderer::IsWarmup>("IsWarmup")
        .Field<&RopeBridgeRenderer::IsWarmupIteration>("IsWarmupIteration");
}

void RopeBridgeRenderer::UpdateRopeLength(float length) {
    // PointCount is at least 2, so this never divides by zero; a length of 10 over 20 points gives
    // 0.5.
    ropeSegLen = length / PointCount();
}

void RopeBridgeRenderer::OnStart() {
    lineRenderer = Owner().GetComponent<LineRenderer>();
    if (startPoint && endPoint)
        Lay();
}

void RopeBridgeRenderer::OnLateUpdate() {
    if (!startPoint || !endPoint)
        return;
    if (ropeSegments.empty())
        Lay();
    Simulate();
    Draw();
}

// Once laid, the rope keeps its number of points, whatever segmentLength becomes. Before that, 1
// counts as 2 and 5000 as 1024.
int RopeBridgeRenderer::PointCount() const {
    return ropeSegments.empty() ? std::clamp(segmentLength, 2, kMostPoints) : ropeSegments.size();
}

void RopeBridgeRenderer::Lay() {
    ropeSegments.resize(PointCount());
    Vector3 point = startPoint->Position();
    for (RopeSegment& segment : ropeSegments) {
        // Equal old and new positions mean that the point starts at rest.
        segment = {point, point};
        point.y -= ropeSegLen;
    }
    if (lineRenderer)
        lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    // Settles the rope before it is first drawn, instead of letting it visibly drop from the
    // straight line.
    for (int step = 0; IsWarmup && step < std::min(IsWarmupIteration, kMostRepeats); ++step)
        Simulate();
}

// One Verlet step to a frame, whatever the frame's length: the ropes of the content are tuned to that.
void RopeBridgeRenderer::Simulate() {
    const Vector3 fall = -Vector3::Up() * Time::FixedDelta();
    // The first point is skipped because the constraints pin it to the start.
    for (RopeSegment& segment : std::span(ropeSegments).subspan(1)) {
        // Velocity is implied by the last two positions: a height that went from 5 to 4.9, with a
        // fall of 0.02, goes on to 4.78.
        const Vector3 velocity = segment.posNow - segment.posOld;
        segment = {segment.posNow + velocity + fall, segment.posNow};
    }
    const Vector3 start = startPoint->Position(), end = endPoint->Position();
    for (int pass = 0; pass < std::min(SimulateStep, kMostRepeats); ++pass)
        ApplyConstraints(start, end);
}

void RopeBridgeRenderer::ApplyConstraints(Vector3 start, Vector3 end) {
    ropeSegments.front().posNow = start;
    ropeSegments.back().posNow = end;
    for (std::size_t index = 0; index + 1 < ropeSegments.size(); ++index) {
        Vector3& a = ropeSegments[index].posNow;
        Vector3& b = ropeSegments[index + 1].posNow;
        // Points from b to a, and is negative in effect when the two are too close, which pushes
        // them apart.
        const Vector3 excess = (a - b).Normalized() * (Vector3::Distance(a, b) - ropeSegLen);
        // The first point is pinned, so its neighbour takes the whole correction. Two points 1.5
        // apart with a spacing of 1 move 0.5 here, but 0.25 each further along.
        if (index == 0) {
            b += excess;
        } else {
            a -= excess / 2;
            b += excess / 2;
        }
    }
}

void RopeBridgeRenderer::Draw() {
    if (!lineRenderer)
        return;
    lineRenderer->positions.resize(ropeSegments.size());
    std::ranges::transform(ropeSegments, lineRenderer->positions.begin(), &RopeSegment::posNow);
}

} // namespace Game
