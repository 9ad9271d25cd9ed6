#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
}

namespace Game {

/// Sways fur with the object's motion: a jolt adds to the wobble, which then swings at `WobbleSpeed` times a
/// second and dies away at a rate set by `Recovery`, through the material's "_WobbleX" and "_WobbleZ".
class WobbleFur final : public Behaviour {
public:
    static void Describe(TypeBuilder<WobbleFur>& type);

    Handle<Material> mat;
    float MaxWobble = 0.05f;
    float WobbleSpeed = 1.08f;
    float Recovery = 0.89f;
    Vector3 lastPos;
    /// Per second.
    Vector3 velocity;
    /// Euler angles in degrees, from 0 to 360.
    Vector3 lastRot;
    /// Degrees per frame.
    Vector3 angularVelocity;
    float wobbleAmountX = 0;
    float wobbleAmountZ = 0;
    float wobbleAmountToAddX = 0;
    float wobbleAmountToAddZ = 0;
    float pulse = 0;
    float time = 0.5f;

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// Whether lastPos and lastRot hold where the object was: until its first update after enabling, the
    /// object has no motion to measure, wherever it stands.
    bool m_measured = false;
};

} // namespace Game
