#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

namespace Game {

/// The single-precision twin of CFishPhysicFixedMath, for fish that no other machine must follow. Here the
/// rod's pull is a force like the fish's own, and nothing keeps the fish from coming nearer than MinYValue.
class CFishPhysicFloatMath {
public:
    /// A force lasts for the next step only.
    void SetFishForce(Vector3 dir, float size);
    void SetRodForce(Vector3 dir, float size);

    /// Puts the fish at rest and forgets the last step's two forces, but not those set for the next.
    void ResetValue(Vector3 initPos);

    /// One step, in the caller's unit of time.
    void TickLogic(float deltaTime);

    Vector3 GetPos(bool xzPlane) const { return {position.x, xzPlane ? 0 : position.y, position.z}; }

    /// The area's half-width at a distance.
    float GetMaxXByY(float y) const;

    Vector3 GetCurrentAllForceSum() const;
    bool IsCurrentForceLargeThen(float force) const;

    Vector3 position;
    Vector3 velocity;
    float mass = 1;
    float drag = 1;

    Vector3 FishForceDir = Vector3::Forward();
    float FishForceValue = 0;
    Vector3 RodForceDir = Vector3::Forward();
    float RodForceValue = 0;

    Vector3 PrevFishForceDir = Vector3::Forward();
    float PrevFishForceValue = 0;
    Vector3 PrevRodForceDir = Vector3::Forward();
    float PrevRodForceValue = 0;
    /// The sum of the last step's two forces.
    Vector3 PrevAllForce = Vector3::Forward();

    float MinXValue = -10;
    float MaxXValue = 10;
    float MaxYValue = 35;
    float MinYValue = 5;
    float VanishingYValue = -10;
};

} // namespace Game
