#include "engine/animation/ik/LimbSolver.h"

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kLeastLength = 1e-5f;
// Keeps a fully stretched limb from flipping its bend when the goal lies just at its reach.
constexpr float kReachMargin = 1e-4f;
// A middle joint nearer than this share of the upper bone's length to the line through the limb is straight.
constexpr float kStraight = 1e-3f;

float AngleFromSides(float adjacent1, float adjacent2, float opposite) {
    const float cosine =
        (adjacent1 * adjacent1 + adjacent2 * adjacent2 - opposite * opposite) / (2 * adjacent1 * adjacent2);
    return std::acos(Math::Clamp(cosine, -1, 1));
}

/// The unit direction, across the line to the goal, in which the middle joint should stand out: the way in
/// which it stands out now, else the hint for a straight limb, else any way that the upper bone allows.
Vector3 BendSide(Vector3 toEnd, Vector3 toMiddle, Vector3 toGoal, Vector3 bendHint) {
    const Vector3 bend = Vector3::ProjectOnPlane(toMiddle, toEnd.Normalized());
    const Vector3 goal = toGoal.Normalized();
    for (const Vector3 choice :
         {bend.Magnitude() < kStraight * toMiddle.Magnitude() ? bendHint : bend, toMiddle,
          Vector3::Cross(goal, Vector3::Up()), Vector3::Cross(goal, Vector3::Right())}) {
        const Vector3 side = Vector3::ProjectOnPlane(choice, goal);
        if (side.SqrMagnitude() >= kLeastLength * kLeastLength)
            return side.Normalized();
    }
    return {};
}

void Turn(Transform& bone, Vector3 from, Vector3 to) {
    bone.SetRotation(Quaternion::FromToRotation(from, to) * bone.Rotation());
}

} // namespace

void SolveTwoBone(Transform& upper, Transform& middle, const Transform& end, Vector3 goal, Vector3 bendHint) {
    const Vector3 a = upper.Position(), b = middle.Position(), c = end.Position();
    const float upperLength = (b - a).Magnitude(), lowerLength = (c - b).Magnitude();
    const Vector3 toGoal = goal - a;
    if (upperLength < kLeastLength || lowerLength < kLeastLength || toGoal.Magnitude() < kLeastLength)
        return;

    const float reach = Math::Clamp(toGoal.Magnitude(), std::abs(upperLength - lowerLength) + kReachMargin,
                                    upperLength + lowerLength - kReachMargin);
    const Vector3 direction = toGoal.Normalized();
    const Vector3 side = BendSide(c - a, b - a, toGoal, bendHint);
    const float atUpper = AngleFromSides(upperLength, reach, lowerLength);
    const Vector3 knee = a + (direction * std::cos(atUpper) + side * std::sin(atUpper)) * upperLength;
    Turn(upper, b - a, knee - a);
    const Vector3 bent = middle.Position();
    Turn(middle, end.Position() - bent, a + direction * reach - bent);
}

void Aim(Transform& bone, Vector3 axis, Vector3 direction, float weight) {
    if (weight <= 0 || axis.SqrMagnitude() == 0 || direction.SqrMagnitude() == 0)
        return;
    const Quaternion turn = Quaternion::FromToRotation(axis, direction);
    bone.SetRotation(Quaternion::Slerp({}, turn, weight) * bone.Rotation());
}

} // namespace Engine
