#pragma once

#include "game/core/fixed/FInt3.h"

namespace Game {

/// A hooked fish as a point that its own swimming and the rod move, in exact integers. A step allocates
/// nothing.
///
/// The fish stays inside a trapezoid whose sides run from the vanishing point through (±MaxXValue,
/// MaxYValue). The limits call the distance axis Y; in the vectors it is z.
class CFishPhysicFixedMath {
public:
    /// A force lasts for the next step only.
    void SetFishForce(FInt3 dir, FInt size);
    void SetRodForce(FInt3 dir, FInt size);

    /// Puts the fish at rest and forgets the last step's two forces, but not those set for the next.
    void ResetValue(FInt3 initPos);

    /// One step of so many milliseconds.
    void TickLogic(std::int32_t deltaTime);

    FInt3 GetPos(bool xzPlane) const { return {position.x, xzPlane ? 0 : position.y, position.z}; }

    /// The area's half-width at a raw distance.
    std::int64_t GetMaxXByY(std::int64_t y) const;

    /// Both forces of the next step, as raw products of direction and size.
    FInt3 GetCurrentAllForceSum() const;
    bool IsCurrentForceLargeThen(FInt force) const;

    FInt3 position;
    /// Raw units a second.
    FInt3 velocity;
    FInt mass = 1000;
    /// The share of the velocity that each millisecond removes.
    FInt drag = 1000;

    FInt3 FishForceDir = FInt3::forward;
    FInt FishForceValue;
    FInt3 RodForceDir = FInt3::forward;
    FInt RodForceValue;

    FInt3 PrevFishForceDir = FInt3::forward;
    FInt PrevFishForceValue;
    FInt3 PrevRodForceDir = FInt3::forward;
    FInt PrevRodForceValue;
    /// The last step's fish force alone, without the rod.
    FInt3 PrevAllForce = FInt3::forward;
    /// The half-width that the last step applied.
    std::int64_t MaxXByY = 0;

    /// The area is symmetric, so a step does not read this edge.
    FInt MinXValue = -10000;
    FInt MaxXValue = 10000;
    FInt MaxYValue = 35000;
    /// The fish comes no nearer than this.
    FInt MinYValue = 5000;
    FInt VanishingYValue = -10000;

private:
    void KeepInsideArea();
    void UseUpForces();
};

} // namespace Game
