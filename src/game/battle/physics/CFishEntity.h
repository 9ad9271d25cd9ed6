#pragma once

#include "game/battle/CBattleHelper.h"
#include "game/battle/physics/CFishPhysicFixedMath.h"
#include "game/battle/physics/CFishPhysicFloatMath.h"

#include <variant>

namespace Game {

/// A fish's body: one of the two integrators behind a fixed-point interface. In float mode, which a new body
/// is in, values are converted on their way in and out.
class CFishEntity {
public:
    /// Starts over with a new integrator. The fixed one always steps by `fixedTime` milliseconds.
    void InitMode(bool fixedMath, std::int32_t fixedTime);
    bool useFixedMath() const { return std::holds_alternative<CFishPhysicFixedMath>(m_integrator); }

    /// Only the float integrator reads `deltaTime`.
    void TickPhysic(float deltaTime);

    void Logic_ResetValue(FInt3 initPos);
    void Logic_SetMass(FInt mass);
    void Logic_SetDrag(FInt drag);
    void Logic_SetFishForce(FInt3 dir, FInt size);
    void Logic_SetRodForce(FInt3 dir, FInt size);
    /// Raw values: the two edges, then the vanishing, the nearest and the far distance.
    void Logic_SetMinMaxXPos(std::int32_t min, std::int32_t max, std::int32_t v, std::int32_t near,
                             std::int32_t far);

    FInt3 Logic_GetPos() const;
    FInt3 Logic_GetVelocity() const;
    FInt3 Logic_GetPrevAllForce() const;
    FInt3 Logic_GetRodForceDir() const;
    FInt3 Logic_GetFishForceDir() const;
    FInt3 Logic_GetPrevFishForceDir() const;
    FInt Logic_GetRodForceValue() const;
    FInt Logic_GetFishForceValue() const;
    FInt Logic_GetPrevFishForceValue() const;

    /// In float mode this logs a warning and gives no pull.
    RodPull Logic_GetRodForceByAngle(std::int32_t rodAngle) const;
    /// The area's half-width where the fish is; 0 in float mode.
    std::int64_t Logic_GetMaxXByY() const;

    /// Calls `read` with the integrator, for a value in its own kind of numbers.
    template <class Read>
    auto Visit(Read read) const {
        return std::visit(read, m_integrator);
    }

private:
    std::variant<CFishPhysicFloatMath, CFishPhysicFixedMath> m_integrator;
    std::int32_t m_FixedTime = 30;
};

} // namespace Game
