/*
 * Measures directions as yaw, pitch and bank, splits vectors along and across an axis, limits how
 * far a direction may stray, and maps points to planes and in and out of frames. The measurements
 * within a frame first turn their vectors into it and then reuse the world versions. The three
 * public ClampDirection overloads share one private Clamp and differ only in what they report
 * besides the direction. Nothing is kept between calls.
 */
#include "game/gameplay/geometry/CVector3Tools.h"

#include "engine/scene/Transform.h"
#include "game/gameplay/geometry/ClampBlend.h"

namespace Game::CVector3Tools {
namespace {

// Rounding can leave a rotated unit vector a hair too long for the arc sine.
float PitchOfUnit(Vector3 forward) {
    return -std::asin(Math::Clamp(forward.y, -1, 1)) * Math::kRadToDeg;
}

Vector3 SeenFrom(Vector3 forward, Vector3 up, Vector3 v) {
    return Quaternion::LookRotation(forward, up).Inverse() * v;
}

// OrthoNormalize turns the copy into a unit vector square to the normal, on the side where `v`
// leans; projecting `v` on that leaves its part within the plane.
Vector3 AcrossNormal(Vector3 v, Vector3 normal) {
    Vector3 tangent = v;
    Vector3::OrthoNormalize(normal, tangent);
    return Vector3::Project(v, tangent);
}

struct Clamped {
    Vector3 direction;
    bool changed;
    float clampValue;
};

// The closeness runs from 1 at the normal direction to 0 opposite it. With a weight of 0.5 and no
// smoothing, a direction 135 degrees away has a closeness of 0.25; ClampBlend gives 2/3 * 1/2 =
// 1/3, so the result lies 45 degrees away and `clampValue` is 2/3.
Clamped Clamp(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing) {
    if (clampWeight <= 0)
        return {direction, false, 1};
    if (clampWeight >= 1)
        return {normalDirection, true, 1};
    const float closeness = Closeness(Vector3::Angle(direction, normalDirection));
    // Leaving here also keeps a closeness of 1 out of ClampBlend, which divides by 1 - closeness.
    if (closeness > clampWeight)
        return {direction, false, 0};
    const float kept = ClampBlend(closeness, clampWeight, clampSmoothing);
    return {Vector3::Slerp(normalDirection, direction, kept), true, 1 - kept};
}

} // namespace

float GetYaw(Vector3 forward) {
    return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
}

float GetPitch(Vector3 forward) {
    return PitchOfUnit(forward.Normalized());
}

// Measures the yaw of `up` in a frame that looks along the world's up and has `forward` as its own
// up. An upright pose gives 0; looking along +z with `up` along +x gives -90.
float GetBank(Vector3 forward, Vector3 up) {
    return GetYaw(Vector3::Up(), forward, up);
}

float GetYaw(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward) {
    return GetYaw(SeenFrom(spaceForward, spaceUp, forward));
}

float GetPitch(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward) {
    return PitchOfUnit(SeenFrom(spaceForward, spaceUp, forward));
}

float GetBank(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward, Vector3 up) {
    return GetYaw(spaceUp, SeenFrom(spaceForward, spaceUp, forward), SeenFrom(spaceForward, spaceUp, up));
}

Vector3 Lerp(Vector3 from, Vector3 to, float weight) {
    return weight <= 0 ? from : weight >= 1 ? to : Math::Lerp(from, to, weight);
}

Vector3 Slerp(Vector3 from, Vector3 to, float weight) {
    return weight <= 0 ? from : weight >= 1 ? to : Vector3::Slerp(from, to, weight);
}

Vector3 ExtractVertical(Vector3 v, Vector3 verticalAxis, float weight) {
    if (weight <= 0)
        return {};
    // Along the world's up axis the projection is simply the y component, so the general one is
    // skipped.
    return (verticalAxis == Vector3::Up() ? Vector3(0, v.y, 0) : Vector3::Project(v, verticalAxis)) * weight;
}

Vector3 ExtractHorizontal(Vector3 v, Vector3 normal, float weight) {
    if (weight <= 0)
        return {};
    return (normal == Vector3::Up() ? Vector3(v.x, 0, v.z) : AcrossNormal(v, normal)) * weight;
}

Vector3 Flatten(Vector3 v, Vector3 normal) {
    // Takes the whole part across the normal, with no weight to scale it.
    return normal == Vector3::Up() ? Vector3(v.x, 0, v.z) : Vector3::ProjectOnPlane(v, normal);
}

Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing) {
    return Clamp(direction, normalDirection, clampWeight, clampSmoothing).direction;
}

Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                       bool& changed) {
    const Clamped clamped = Clamp(direction, normalDirection, clampWeight, clampSmoothing);
    changed = clamped.changed;
    return clamped.direction;
}

Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                       float& clampValue) {
    const Clamped clamped = Clamp(direction, normalDirection, clampWeight, clampSmoothing);
    clampValue = clamped.clampValue;
    return clamped.direction;
}

// The quotient counts lengths of `direction`, which need not be a unit vector. From (0, 5, 0)
// along (0, -2, 0) to the ground it is -5 / -2 = 2.5, which lands on the origin. A negative
// quotient gives a point behind `origin`.
Vector3 LineToPlane(Vector3 origin, Vector3 direction, Vector3 planeNormal, Vector3 planePoint) {
    const float approach = Vector3::Dot(direction, planeNormal);
    if (approach == 0)
        return {};
    return origin + direction * (Vector3::Dot(planeNormal, planePoint - origin) / approach);
}

Vector3 PointToPlane(Vector3 point, Vector3 planePosition, Vector3 planeNormal) {
    if (planeNormal == Vector3::Up())
        return {point.x, planePosition.y, point.z};
    // Only the offset from a known point of the plane is flattened, so the plane need not pass
    // through the world's origin.
    return planePosition + AcrossNormal(point - planePosition, planeNormal);
}

Vector3 TransformPointUnscaled(const Transform& node, Vector3 point) {
    return node.Position() + node.Rotation() * point;
}

Vector3 InverseTransformPointUnscaled(const Transform& node, Vector3 point) {
    return node.Rotation().Inverse() * (point - node.Position());
}

Vector3 TransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point) {
    return tPos + tRot * Vector3::Scale(tScale, point);
}

Vector3 InverseTransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point) {
    // Undoes TransformPoint's steps in reverse order: move, rotation, scale. No component of
    // `tScale` may be zero, since Div divides by each.
    return Div(tRot.Inverse() * (point - tPos), tScale);
}

Vector3 Div(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

} // namespace Game::CVector3Tools
