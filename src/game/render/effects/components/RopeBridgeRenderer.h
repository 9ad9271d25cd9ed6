#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// A rope that hangs between two transforms, drawn by the line renderer on its object. It waits while either
/// end is missing.
class RopeBridgeRenderer final : public Behaviour {
public:
    static void Describe(TypeBuilder<RopeBridgeRenderer>& type);

    static bool IsSupported() { return true; }

    void SetEndPoint(Handle<Transform> point) { endPoint = std::move(point); }
    /// Shares the length out over the points.
    void UpdateRopeLength(float length);

    Handle<Transform> startPoint;
    Handle<Transform> endPoint;
    Handle<LineRenderer> lineRenderer;
    /// The distance between two points at rest.
    float ropeSegLen = 0.25f;
    /// The number of points, from 2 to 1024. Like the width and the warm-up, it is read when the rope is
    /// laid.
    int segmentLength = 30;
    float lineWidth = 0.1f;
    /// Passes over the constraints in each frame, up to 1000; more make the rope stiffer.
    int SimulateStep = 40;
    /// Lets the rope settle for some steps, up to 1000, before it is first shown.
    bool IsWarmup = false;
    int IsWarmupIteration = 40;

private:
    struct RopeSegment {
        Vector3 posNow, posOld;
    };

    void OnStart() override;
    void OnLateUpdate() override;

    int PointCount() const;
    void Lay();
    void Simulate();
    void ApplyConstraints(Vector3 start, Vector3 end);
    void Draw();

    std::vector<RopeSegment> ropeSegments;
};

} // namespace Game
