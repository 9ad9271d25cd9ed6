/*
 * Answers flat geometry questions: signed turns between headings, and whether a segment or an
 * endless line meets a circle.
 */
#include "game/gameplay/geometry/CVector2Tools.h"

namespace Game::CVector2Tools {
namespace {

// With x as the first argument, +y is 0 degrees and +x is 90, which makes turns clockwise.
float Heading(Vector2 direction) {
    return std::atan2(direction.x, direction.y) * Math::kRadToDeg;
}

} // namespace

Vector2 XZ(Vector3 v) {
    return {v.x, v.z};
}

float DeltaAngle(Vector2 dir1, Vector2 dir2) {
    return Math::DeltaAngle(Heading(dir1), Heading(dir2));
}

float DeltaAngleXZ(Vector3 dir1, Vector3 dir2) {
    return DeltaAngle(XZ(dir1), XZ(dir2));
}

bool LineCircleIntersect(Vector2 p1, Vector2 p2, Vector2 c, float r) {
    const Vector2 along = p2 - p1;
    const Vector2 toCentre = c - p1;
    const float a = along.SqrMagnitude();
    const float b = 2 * Vector2::Dot(along, toCentre);
    // From (0, 0) to (4, 0) with a circle of radius 1 at (2, 0), a and b are 16 and this is 64, so
    // the crossings lie at t = 0.25 and 0.75.
    const float discriminant = b * b - 4 * a * (toCentre.SqrMagnitude() - r * r);
    if (discriminant < 0)
        return false;
    const auto onSegment = [](float t) { return t >= 0 && t <= 1; };
    const float root = std::sqrt(discriminant);
    return onSegment((b - root) / (2 * a)) || onSegment((b + root) / (2 * a));
}

bool RayCircleIntersect(Vector2 p1, Vector2 dir, Vector2 c, float r) {
    const Vector2 a = p1 - c;
    const Vector2 b = p1 + dir - c;
    const float length = Vector2::Distance(a, b);
    const float cross = a.x * b.y - b.x * a.y;
    // The line's distance from `c` is cross / length; comparing squares multiplied out needs no
    // division.
    return r * r * length * length - cross * cross >= 0;
}

} // namespace Game::CVector2Tools
