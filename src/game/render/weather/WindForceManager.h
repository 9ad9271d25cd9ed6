#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

class WindForceZone;

/// The scene's wind: the sum of the zones that have joined it. There is one at a time, `current`; a second
/// one destroys its own object as it is created, which scenes that each carry a manager rely on. Main thread
/// only.
class WindForceManager final : public Behaviour {
public:
    /// A new object named "WindForceManager" that carries one; empty if another is already current.
    static Handle<WindForceManager> Create();

    /// Only while this is enabled on an active object; marks the zone managed.
    void AddZone(WindForceZone& zone);
    /// Marks the zone unmanaged, whether it was held or not.
    void RemoveZone(WindForceZone& zone);

    /// The wind in world space in x, y and z and the turbulence in w, summed over the zones that still exist,
    /// at the time since the scene loaded. Zero while this is disabled or inactive.
    Vector4 CalculateWindForce(Vector3 position) const;

    /// Cleared when the current one is destroyed.
    static inline Handle<WindForceManager> current;

    std::vector<Handle<WindForceZone>> _windZones;
    /// Set when it becomes current.
    bool _isValid = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Game
