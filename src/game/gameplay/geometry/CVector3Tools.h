#pragma once

#include "engine/math/Quaternion.h"
#include "game/core/Prelude.h"

namespace Engine {
class Transform;
}

/// Angles are degrees: a positive yaw turns right and a positive pitch down.
namespace Game::CVector3Tools {

float GetYaw(Vector3 forward);
float GetPitch(Vector3 forward);
float GetBank(Vector3 forward, Vector3 up);

/// The same within the frame that looks along `spaceForward`. The pitch takes a unit `forward`.
float GetYaw(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward);
float GetPitch(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward);
float GetBank(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward, Vector3 up);

/// A weight at or beyond an end gives exactly that end.
Vector3 Lerp(Vector3 from, Vector3 to, float weight);
Vector3 Slerp(Vector3 from, Vector3 to, float weight);

/// The part of `v` along an axis, and the part across it, times a weight. Zero for a weight of 0 or less.
Vector3 ExtractVertical(Vector3 v, Vector3 verticalAxis, float weight);
Vector3 ExtractHorizontal(Vector3 v, Vector3 normal, float weight);
Vector3 Flatten(Vector3 v, Vector3 normal);

/// Keeps a direction near the normal one: a weight of 0 leaves it free, 0.5 free within 90 degrees, and 1
/// gives the normal direction.
Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing);
Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                       bool& changed);
/// `clampValue` is the share of the turn that was taken away, but 1 for a weight of 0 or less.
Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                       float& clampValue);

/// Where the line meets the plane; the zero vector when it runs parallel to it.
Vector3 LineToPlane(Vector3 origin, Vector3 direction, Vector3 planeNormal, Vector3 planePoint);
/// The plane's nearest point.
Vector3 PointToPlane(Vector3 point, Vector3 planePosition, Vector3 planeNormal);

/// By the node's world position and rotation alone.
Vector3 TransformPointUnscaled(const Transform& node, Vector3 point);
Vector3 InverseTransformPointUnscaled(const Transform& node, Vector3 point);

/// Scales, rotates, then moves; and the way back.
Vector3 TransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point);
Vector3 InverseTransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point);

/// Component by component.
Vector3 Div(Vector3 a, Vector3 b);

} // namespace Game::CVector3Tools
