/*
 * Gives the fish one fixed-point interface over two integrators held in a variant. Setters convert
 * through For, whose overload follows from the integrator's type, and getters convert back by
 * constructing an FInt or FInt3. InitMode belongs before any other setup, because it replaces the
 * integrator and with it the position, mass, drag, area and forces.
 */
#include "game/battle/physics/CFishEntity.h"

#include "base/Log.h"

namespace Game {
namespace {

/// A value in the kind of numbers that an integrator computes with.
template <class Fixed>
Fixed For(const CFishPhysicFixedMath&, Fixed value) {
    // The integrator argument serves only to select the overload, which lets one generic lambda
    // compile for both alternatives.
    return value;
}

float For(const CFishPhysicFloatMath&, FInt value) {
    return value.scalar();
}

Vector3 For(const CFishPhysicFloatMath&, FInt3 value) {
    return value.vec3();
}

} // namespace

void CFishEntity::InitMode(bool fixedMath, std::int32_t fixedTime) {
    if (fixedMath)
        m_integrator = CFishPhysicFixedMath();
    else
        m_integrator = CFishPhysicFloatMath();
    // Kept in either mode, but read only by the fixed integrator's step.
    m_FixedTime = fixedTime;
}

// The fixed integrator gets m_FixedTime whatever the caller measured, so an uneven frame time
// cannot change its result.
void CFishEntity::TickPhysic(float deltaTime) {
    if (auto* body = std::get_if<CFishPhysicFixedMath>(&m_integrator))
        body->TickLogic(m_FixedTime);
    else
        std::get<CFishPhysicFloatMath>(m_integrator).TickLogic(deltaTime);
}

void CFishEntity::Logic_ResetValue(FInt3 initPos) {
    std::visit([&](auto& body) { body.ResetValue(For(body, initPos)); }, m_integrator);
}

void CFishEntity::Logic_SetMass(FInt mass) {
    // Both integrators divide by the mass, so it must not be 0.
    std::visit([&](auto& body) { body.mass = For(body, mass); }, m_integrator);
}

void CFishEntity::Logic_SetDrag(FInt drag) {
    std::visit([&](auto& body) { body.drag = For(body, drag); }, m_integrator);
}

void CFishEntity::Logic_SetFishForce(FInt3 dir, FInt size) {
    // This lasts for one physics step and has to be repeated to keep the fish swimming.
    std::visit([&](auto& body) { body.SetFishForce(For(body, dir), For(body, size)); }, m_integrator);
}

void CFishEntity::Logic_SetRodForce(FInt3 dir, FInt size) {
    std::visit([&](auto& body) { body.SetRodForce(For(body, dir), For(body, size)); }, m_integrator);
}

void CFishEntity::Logic_SetMinMaxXPos(std::int32_t min, std::int32_t max, std::int32_t v, std::int32_t near,
                                      std::int32_t far) {
    // The far and the vanishing distance must differ, since the half-width is divided by their
    // difference. The limits take effect at the next step; setting them does not move the fish.
    const auto setArea = [&](auto& body) {
        body.MinXValue = For(body, FInt(min));
        body.MaxXValue = For(body, FInt(max));
        body.VanishingYValue = For(body, FInt(v));
        body.MinYValue = For(body, FInt(near));
        body.MaxYValue = For(body, FInt(far));
    };
    std::visit(setArea, m_integrator);
}

FInt3 CFishEntity::Logic_GetPos() const {
    return std::visit([](const auto& body) { return FInt3(body.position); }, m_integrator);
}

FInt3 CFishEntity::Logic_GetVelocity() const {
    return std::visit([](const auto& body) { return FInt3(body.velocity); }, m_integrator);
}

FInt3 CFishEntity::Logic_GetPrevAllForce() const {
    // The meaning depends on the mode: the fixed integrator stores the fish's force alone, the
    // float one the sum of fish and rod.
    return std::visit([](const auto& body) { return FInt3(body.PrevAllForce); }, m_integrator);
}

FInt3 CFishEntity::Logic_GetRodForceDir() const {
    return std::visit([](const auto& body) { return FInt3(body.RodForceDir); }, m_integrator);
}

FInt3 CFishEntity::Logic_GetFishForceDir() const {
    return std::visit([](const auto& body) { return FInt3(body.FishForceDir); }, m_integrator);
}

FInt3 CFishEntity::Logic_GetPrevFishForceDir() const {
    return std::visit([](const auto& body) { return FInt3(body.PrevFishForceDir); }, m_integrator);
}

FInt CFishEntity::Logic_GetRodForceValue() const {
    return std::visit([](const auto& body) { return FInt(body.RodForceValue); }, m_integrator);
}

FInt CFishEntity::Logic_GetFishForceValue() const {
    // Reads 0 between a physics step and the next Logic_SetFishForce; the Prev getters hold what
    // that step used.
    return std::visit([](const auto& body) { return FInt(body.FishForceValue); }, m_integrator);
}

FInt CFishEntity::Logic_GetPrevFishForceValue() const {
    return std::visit([](const auto& body) { return FInt(body.PrevFishForceValue); }, m_integrator);
}

RodPull CFishEntity::Logic_GetRodForceByAngle(std::int32_t rodAngle) const {
    // The pull is worked out from the fish's position and the given angle; the rod force set on
    // the body plays no part.
    if (useFixedMath())
        return CBattleHelper::GetRodForceByPosAngle(Logic_GetPos(), rodAngle);
    Log::Warning("Logic_GetRodForceByAngle Only Fixed Math");
    return {};
}

std::int64_t CFishEntity::Logic_GetMaxXByY() const {
    const auto* body = std::get_if<CFishPhysicFixedMath>(&m_integrator);
    if (!body)
        return 0;
    // MaxXByY is 0 until the first step, so the width is then computed from the current distance.
    // After a step the stored width is returned, and Logic_ResetValue does not clear it.
    return body->MaxXByY != 0 ? body->MaxXByY : body->GetMaxXByY(body->position.z);
}

} // namespace Game
