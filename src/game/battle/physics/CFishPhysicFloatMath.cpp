/*
 * Advances the fish in floats: both forces are summed, divided by the mass and applied over the
 * step, then the velocity is damped and the fish moved. The sideways limit follows from the new
 * distance. Both force sizes end at 0, so the caller sets them anew for each step.
 */
#include "game/battle/physics/CFishPhysicFloatMath.h"

#include <utility>

namespace Game {

void CFishPhysicFloatMath::SetFishForce(Vector3 dir, float size) {
    FishForceDir = dir;
    FishForceValue = size;
}

void CFishPhysicFloatMath::SetRodForce(Vector3 dir, float size) {
    RodForceDir = dir;
    RodForceValue = size;
}

void CFishPhysicFloatMath::ResetValue(Vector3 initPos) {
    position = initPos;
    velocity = {};
    PrevFishForceDir = PrevRodForceDir = Vector3::Forward();
    PrevFishForceValue = PrevRodForceValue = 0;
}

void CFishPhysicFloatMath::TickLogic(float deltaTime) {
    PrevAllForce = GetCurrentAllForceSum();
    // With a drag of 1 and a step of 0.03, 0.97 of the velocity remains; once their product
    // reaches 1, nothing does.
    velocity = (velocity + PrevAllForce / mass * deltaTime) * Math::Clamp01(1 - drag * deltaTime);
    position += velocity * deltaTime;

    const float halfWidth = GetMaxXByY(position.z);
    position.x = Math::Clamp(position.x, -halfWidth, halfWidth);

    // The directions stay set, but have no effect while their sizes are 0.
    PrevFishForceDir = FishForceDir;
    PrevRodForceDir = RodForceDir;
    PrevFishForceValue = std::exchange(FishForceValue, 0);
    PrevRodForceValue = std::exchange(RodForceValue, 0);
}

float CFishPhysicFloatMath::GetMaxXByY(float y) const {
    // With the default area, a distance of 12.5 gives 10 * (22.5 / 45) = 5.
    return MaxXValue * ((y - VanishingYValue) / (MaxYValue - VanishingYValue));
}

Vector3 CFishPhysicFloatMath::GetCurrentAllForceSum() const {
    return FishForceDir * FishForceValue + RodForceDir * RodForceValue;
}

bool CFishPhysicFloatMath::IsCurrentForceLargeThen(float force) const {
    return force < GetCurrentAllForceSum().Magnitude();
}

} // namespace Game
