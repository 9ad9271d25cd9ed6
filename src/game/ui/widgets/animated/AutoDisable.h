#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Deactivates its object, or destroys it, delayTime seconds of game time after it is enabled, or at once
/// when it is disabled before then.
class AutoDisable : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoDisable>& type);

    float delayTime = 0;
    bool destroy = false;

private:
    void OnEnable() override { _timer = delayTime; }
    void OnUpdate() override;
    void OnDisable() override;

    void TurnOff();

    float _timer = 0;
};

} // namespace Game
