#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Deactivates its object some time after each activation.
class DelayDisable final : public Behaviour {
public:
    static void Describe(TypeBuilder<DelayDisable>& type);

    /// Seconds.
    float time = 0;

private:
    void OnEnable() override { _timer = 0; }
    void OnUpdate() override;

    float _timer = 0;
};

} // namespace Game
