/*
 * Advances the fish in integer arithmetic, so equal inputs give equal battles. A step turns the
 * swimming force into velocity, damps it, adds the rod's pull, moves the fish, limits the position
 * and finally clears both forces. Forces therefore have to be set before each step; without them
 * the fish only coasts.
 */
#include "game/battle/physics/CFishPhysicFixedMath.h"

#include <algorithm>
#include <utility>

namespace Game {

// A second call before the step replaces the first; forces do not add up.
void CFishPhysicFixedMath::SetFishForce(FInt3 dir, FInt size) {
    FishForceDir = dir;
    FishForceValue = size;
}

void CFishPhysicFixedMath::SetRodForce(FInt3 dir, FInt size) {
    RodForceDir = dir;
    RodForceValue = size;
}

void CFishPhysicFixedMath::ResetValue(FInt3 initPos) {
    position = initPos;
    velocity = FInt3::zero;
    PrevFishForceDir = PrevRodForceDir = FInt3::forward;
    PrevFishForceValue = PrevRodForceValue = 0;
}

// Each quotient rounds on its own, so the order of the operations is part of every recorded battle.
void CFishPhysicFixedMath::TickLogic(std::int32_t deltaTime) {
    const FFactor seconds(deltaTime, 1000);
    // With a raw drag of 2 and a step of 30 ms, 1000 - 60 leaves 940/1000 of the velocity. The
    // clamp keeps a large drag from reversing the motion.
    const FFactor damping((1000 - drag * deltaTime).Clamp(0, 1000).i, 1000);
    const FInt3 acceleration = FishForceDir * FishForceValue / mass.i;

    velocity = (velocity + acceleration * seconds) * damping;
    // The scripts' battles are tuned to a pull that knows neither the mass nor the step's length.
    velocity = velocity + RodForceDir * RodForceValue;
    position = position + velocity * seconds;

    KeepInsideArea();
    UseUpForces();
}

std::int64_t CFishPhysicFixedMath::GetMaxXByY(std::int64_t y) const {
    // With the default area, a distance of 12500 gives 10000 * 22500 / 45000 = 5000.
    return (MaxXValue * FFactor((y - VanishingYValue).i, (MaxYValue - VanishingYValue).i)).i;
}

FInt3 CFishPhysicFixedMath::GetCurrentAllForceSum() const {
    return FishForceDir * FishForceValue + RodForceDir * RodForceValue;
}

bool CFishPhysicFixedMath::IsCurrentForceLargeThen(FInt force) const {
    return force < GetCurrentAllForceSum().magnitude();
}

void CFishPhysicFixedMath::KeepInsideArea() {
    MaxXByY = GetMaxXByY(position.z);
    // Only the position is limited; the velocity keeps its value at an edge.
    position.x = FixedMath::Clamp(position.x, WrapNegate(MaxXByY), MaxXByY);
    position.z = std::max(position.z, MinYValue.i);
}

void CFishPhysicFixedMath::UseUpForces() {
    // Must come before the exchanges below, which set the sizes to 0.
    PrevAllForce = FishForceDir * FishForceValue;
    PrevFishForceDir = FishForceDir;
    PrevRodForceDir = RodForceDir;
    PrevFishForceValue = std::exchange(FishForceValue, 0);
    PrevRodForceValue = std::exchange(RodForceValue, 0);
}

} // namespace Game
