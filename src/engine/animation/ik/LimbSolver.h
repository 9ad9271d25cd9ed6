#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {

class Transform;

/// The analytic solution for a chain of two bones, such as a thigh and a shin: turns `upper` and `middle` so
/// that `end` reaches `goal`, or points at it when it lies out of reach. The limb bends in the plane of the
/// goal and the present middle joint; a straight limb bends towards `bendHint`. The middle joint's angle is
/// the one that the law of cosines gives for the three lengths.
void SolveTwoBone(Transform& upper, Transform& middle, const Transform& end, Vector3 goal, Vector3 bendHint);

/// Turns a bone so that the direction `axis`, in world space, comes `weight` of the way round to `direction`.
void Aim(Transform& bone, Vector3 axis, Vector3 direction, float weight);

} // namespace Engine
