/*
 * Does for quaternions what CVector3Tools does for vectors: reads angles within a frame, blends,
 * limits, matches and mirrors rotations. Angle readings turn the direction into the frame and
 * leave the rest to CVector3Tools, while the versions that take a rotation first derive its
 * forward and up. Products apply from right to left, so the order of the factors matters
 * throughout.
 */
#include "game/gameplay/geometry/QuatTools.h"

#include "game/gameplay/geometry/CVector3Tools.h"
#include "game/gameplay/geometry/ClampBlend.h"

namespace Game::QuatTools {

float GetYaw(Quaternion space, Vector3 forward) {
    return CVector3Tools::GetYaw(space.Inverse() * forward);
}

float GetPitch(Quaternion space, Vector3 forward) {
    // The one-argument pitch normalises, so `forward` may have any length but zero.
    return CVector3Tools::GetPitch(space.Inverse() * forward);
}

float GetBank(Quaternion space, Vector3 forward, Vector3 up) {
    return CVector3Tools::GetYaw(space * Vector3::Up(), space.Inverse() * forward, space.Inverse() * up);
}

float GetYaw(Quaternion space, Quaternion rotation) {
    return GetYaw(space, rotation * Vector3::Forward());
}

float GetPitch(Quaternion space, Quaternion rotation) {
    return GetPitch(space, rotation * Vector3::Forward());
}

float GetBank(Quaternion space, Quaternion rotation) {
    return GetBank(space, rotation * Vector3::Forward(), rotation * Vector3::Up());
}

Quaternion Lerp(Quaternion from, Quaternion to, float weight) {
    return weight <= 0 ? from : weight >= 1 ? to : Quaternion::Lerp(from, to, weight);
}

Quaternion Slerp(Quaternion from, Quaternion to, float weight) {
    return weight <= 0 ? from : weight >= 1 ? to : Quaternion::Slerp(from, to, weight);
}

Quaternion LinearBlend(Quaternion q, float weight) {
    return Lerp({}, q, weight);
}

Quaternion SphericalBlend(Quaternion q, float weight) {
    return Slerp({}, q, weight);
}

// Takes the angle of the shortest turn and only its side from the free axis. From +z to +x is 90
// about up and -90 about down, which is the same turn.
Quaternion FromToAroundAxis(Vector3 fromDirection, Vector3 toDirection, Vector3 axis) {
    float angle = 0;
    Vector3 freeAxis;
    Quaternion::FromToRotation(fromDirection, toDirection).ToAngleAxis(angle, freeAxis);
    return Quaternion::AngleAxis(Vector3::Dot(freeAxis, axis) < 0 ? -angle : angle, axis);
}

Quaternion RotationToLocalSpace(Quaternion space, Quaternion rotation) {
    // The inverse of the product equals rotation.Inverse() * space.
    return (space.Inverse() * rotation).Inverse();
}

Quaternion FromToRotation(Quaternion from, Quaternion to) {
    return from == to ? Quaternion() : to * from.Inverse();
}

Vector3 GetAxis(Vector3 v) {
    int nearest = 0;
    for (const int other : {1, 2}) {
        // The strict comparison keeps the earlier axis on a tie: (-3, 2, 3) gives (-1, 0, 0). A
        // zero vector gives +x.
        if (std::abs(v[other]) > std::abs(v[nearest]))
            nearest = other;
    }
    Vector3 axis;
    axis[nearest] = v[nearest] < 0 ? -1 : 1;
    return axis;
}

Quaternion ClampRotation(Quaternion rotation, float clampWeight, int clampSmoothing) {
    if (clampWeight >= 1)
        return {};
    if (clampWeight <= 0)
        return rotation;
    const float closeness = Closeness(Quaternion::Angle({}, rotation));
    // Inside the free range ClampBlend gives 1 and the turn stays whole. With a weight of 0.5 and
    // no smoothing, 120 degrees has a closeness of 1/3, and 0.75 * 2/3 keeps half of it: 60
    // degrees.
    return Quaternion::Slerp({}, rotation, ClampBlend(closeness, clampWeight, clampSmoothing));
}

float ClampAngle(float angle, float clampWeight, int clampSmoothing) {
    if (clampWeight >= 1)
        return 0;
    if (clampWeight <= 0)
        return angle;
    // Only the size decides the share, so the sign survives: -120 becomes -60 where 120 becomes
    // 60. Beyond 180 degrees the closeness is negative and the result is 0.
    return angle * Math::Clamp01(ClampBlend(Closeness(std::abs(angle)), clampWeight, clampSmoothing));
}

Quaternion MatchRotation(Quaternion targetRotation, Vector3 targetAxis1, Vector3 targetAxis2, Vector3 axis1,
                         Vector3 axis2) {
    // Read from the right: the object's axes go onto +z and +y, from there onto the target's axes,
    // and then turn with the target.
    return targetRotation * Quaternion::LookRotation(targetAxis1, targetAxis2) *
           Quaternion::LookRotation(axis1, axis2).Inverse();
}

float ToBiPolar(float angle) {
    // The remainder keeps the sign of `angle`, so one correction by 360 is enough: -190 becomes
    // 170, and 540 leaves 180, which becomes -180.
    const float rest = std::fmod(angle, 360.0f);
    return rest >= 180 ? rest - 360 : rest <= -180 ? rest + 360 : rest;
}

Vector3 ToBiPolar(Vector3 euler) {
    return {ToBiPolar(euler.x), ToBiPolar(euler.y), ToBiPolar(euler.z)};
}

Quaternion MirrorYZ(Quaternion r, Quaternion space) {
    return space * MirrorYZ(space.Inverse() * r);
}

// Mirrors the forward and up axes and rebuilds a proper rotation from them; a yaw of 30 becomes
// -30.
Quaternion MirrorYZ(Quaternion r) {
    constexpr Vector3 kFlip(-1, 1, 1);
    return Quaternion::LookRotation(Vector3::Scale(r * Vector3::Forward(), kFlip),
                                    Vector3::Scale(r * Vector3::Up(), kFlip));
}

} // namespace Game::QuatTools
