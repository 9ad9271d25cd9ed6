#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/types/Codec.h"
#include "game/core/Prelude.h"

namespace Game {

enum class WIND_FORCE_ZONE_MODE { DIRECTIONAL = 0, SPHERICAL = 1 };
std::vector<EnumName> EnumNames(WIND_FORCE_ZONE_MODE);

/// A source of wind that the current WindForceManager sums. A directional zone blows along its forward axis
/// everywhere; a spherical one blows outwards from its position and fades to nothing at `radius`. Either
/// pulses with time and with the position across the ground. Main thread only.
class WindForceZone final : public Behaviour {
public:
    static void Describe(TypeBuilder<WindForceZone>& type);

    /// The wind vector in world space in x, y and z, the turbulence in w, at `time` seconds into the scene.
    Vector4 CalculateWindForce(float time, Vector3 position) const;

    /// Whether the manager holds it; only the manager changes this.
    bool IsManaged() const { return _isManaged; }
    void SetManaged(bool managed) { _isManaged = managed; }

    WIND_FORCE_ZONE_MODE mode = WIND_FORCE_ZONE_MODE::DIRECTIONAL;
    /// Of a spherical zone, in metres.
    float radius = 3;
    /// Metres per second along the wind's direction.
    float windMain = 0;
    float windTurbulence = 0;
    float windPulseMagnitude = 0;
    /// Half-cycles per second of the pulse's fastest part.
    float windPulseFrequency = 0;

private:
    void OnEnable() override;
    /// Keeps asking until a manager takes it, so a manager that comes later still finds it.
    void OnUpdate() override;
    void OnDisable() override;

    void JoinCurrentManager();

    bool _isManaged = false;
};

} // namespace Game
