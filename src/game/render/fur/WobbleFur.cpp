/*
 * Turns an object's movement and rotation into a decaying sine sway written to a material. Each
 * update first fades and writes the wobble gathered so far, then measures the motion since the
 * last update and adds it, so a jolt shows from the following update on. lastPos and lastRot carry
 * the pose from one update to the next.
 */
#include "game/render/fur/WobbleFur.h"

#include "engine/graphics/shading/Material.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

#include <numbers>

namespace Game {
namespace {

const RegisterType<WobbleFur, Behaviour> registered("WobbleFur");

const PropertyId kWobbleX("_WobbleX"), kWobbleZ("_WobbleZ");

float Towards(float value, float target, float share) {
    return value + (target - value) * share;
}

// Angles are kept in [0, 360): a turn across 0 is the small step it is, not nearly a whole circle.
Vector3 Turned(const Vector3& from, const Vector3& to) {
    // From 350 to 10 degrees gives 20, not -340.
    return {Math::DeltaAngle(from.x, to.x), Math::DeltaAngle(from.y, to.y), Math::DeltaAngle(from.z, to.z)};
}

} // namespace

void WobbleFur::Describe(TypeBuilder<WobbleFur>& type) {
    type.Field<&WobbleFur::mat>("mat")
        .Field<&WobbleFur::MaxWobble>("MaxWobble")
        .Field<&WobbleFur::WobbleSpeed>("WobbleSpeed")
        .Field<&WobbleFur::Recovery>("Recovery");
}

void WobbleFur::OnEnable() {
    // Without this, a move made while disabled would count as one huge jolt.
    m_measured = false;
}

void WobbleFur::OnUpdate() {
    if (!mat)
        return;
    const auto dt = static_cast<float>(Time::Delta());
    time += dt;
    // The clamp keeps a long frame from overshooting zero and flipping the sway. With a Recovery
    // of 0.89, a frame of 0.02 s takes off 0.0178 of the amount, and one of 2 s takes off all of
    // it.
    const float recovery = std::clamp(dt * Recovery, 0.0f, 1.0f);
    wobbleAmountToAddX = Towards(wobbleAmountToAddX, 0, recovery);
    wobbleAmountToAddZ = Towards(wobbleAmountToAddZ, 0, recovery);

    // Radians per second: a WobbleSpeed of 1.08 gives about 6.79.
    pulse = 2 * std::numbers::pi_v<float> * WobbleSpeed;
    const float swing = std::sin(pulse * time);
    wobbleAmountX = wobbleAmountToAddX * swing;
    wobbleAmountZ = wobbleAmountToAddZ * swing;
    mat->SetFloat(kWobbleX, wobbleAmountX);
    mat->SetFloat(kWobbleZ, wobbleAmountZ);

    // A paused clock has no motion to measure, and dividing by it would leave NaN in the wobble for good.
    if (dt == 0)
        return;
    const Vector3 position = GetTransform().Position(), angles = GetTransform().EulerAngles();
    if (!std::exchange(m_measured, true)) {
        lastPos = position;
        lastRot = angles;
    }
    // Points against the motion, so the fur lags behind: moving 1 unit per second along +x gives
    // -1, which adds -0.05 at a MaxWobble of 0.05.
    velocity = (lastPos - position) / dt;
    angularVelocity = Turned(lastRot, angles);
    const auto limit = [&](float value) { return std::clamp(value, -MaxWobble, MaxWobble); };
    // Vertical motion and turning about y feed both axes. As each part is limited by itself, one
    // update adds at most twice MaxWobble to an axis.
    const float vertical = limit(MaxWobble * (angularVelocity.y * 0.2f + velocity.y));
    wobbleAmountToAddX += limit((angularVelocity.z * 0.2f + velocity.x) * MaxWobble) + vertical;
    wobbleAmountToAddZ += limit(MaxWobble * (angularVelocity.x * 0.2f + velocity.z)) + vertical;
    lastPos = position;
    lastRot = angles;
}

} // namespace Game
