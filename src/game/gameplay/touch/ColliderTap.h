#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

class INotification;

/// A behaviour that hears taps outside the user interface, while enabled, and tells of those whose ray from
/// the main camera meets its own collider. Main thread only.
class ColliderTap : public Behaviour {
public:
    /// The ray's length, in world units.
    float CastMaxDist = 1000;
    /// The only collider that taps are tested against; without it taps are ignored.
    Handle<Collider> collider;
    bool EnableClick = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnTapped() = 0;

private:
    void OnClick(const INotification& noti);
};

} // namespace Game
