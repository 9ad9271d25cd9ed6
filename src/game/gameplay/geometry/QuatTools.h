#pragma once

#include "engine/math/Quaternion.h"
#include "game/core/Prelude.h"

/// Angles are degrees: a positive yaw turns right and a positive pitch down. A `space` is a local frame's
/// rotation.
namespace Game::QuatTools {

float GetYaw(Quaternion space, Vector3 forward);
float GetPitch(Quaternion space, Vector3 forward);
float GetBank(Quaternion space, Vector3 forward, Vector3 up);
float GetYaw(Quaternion space, Quaternion rotation);
float GetPitch(Quaternion space, Quaternion rotation);
float GetBank(Quaternion space, Quaternion rotation);

/// A weight at or beyond an end gives exactly that end. The blends start from the identity.
Quaternion Lerp(Quaternion from, Quaternion to, float weight);
Quaternion Slerp(Quaternion from, Quaternion to, float weight);
Quaternion LinearBlend(Quaternion q, float weight);
Quaternion SphericalBlend(Quaternion q, float weight);

/// A turn about the axis by the whole angle between the two directions.
Quaternion FromToAroundAxis(Vector3 fromDirection, Vector3 toDirection, Vector3 axis);

/// What leads from the rotation back to the space, in the rotation's own frame.
Quaternion RotationToLocalSpace(Quaternion space, Quaternion rotation);

/// The rotation that, applied after `from`, gives `to`.
Quaternion FromToRotation(Quaternion from, Quaternion to);

/// The signed world axis nearest to `v`; a tie goes to x before y before z.
Vector3 GetAxis(Vector3 v);

/// Keeps a turn small: a weight of 0 leaves it free, 0.5 free within 90 degrees, and 1 allows none.
Quaternion ClampRotation(Quaternion rotation, float clampWeight, int clampSmoothing);
float ClampAngle(float angle, float clampWeight, int clampSmoothing);

/// The rotation that lays an object's forward and up axes, `axis1` and `axis2`, along those of a rotated
/// target.
Quaternion MatchRotation(Quaternion targetRotation, Vector3 targetAxis1, Vector3 targetAxis2, Vector3 axis1,
                         Vector3 axis2);

/// Wrapped into -180 to 180; those two ends give each other.
float ToBiPolar(float angle);
Vector3 ToBiPolar(Vector3 euler);

/// The mirror image in the space's, or the world's, plane of y and z.
Quaternion MirrorYZ(Quaternion r, Quaternion space);
Quaternion MirrorYZ(Quaternion r);

} // namespace Game::QuatTools
