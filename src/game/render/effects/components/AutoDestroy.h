#pragma once

#include "engine/scene/Behaviour.h"
#include "game/filesystem/assets/AssetLease.h"

namespace Game {

/// Destroys its object, a lingering part of a stopped effect, after a time that stands still while the game
/// is paused.
class AutoDestroy : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoDestroy>& type);

    float remainTime = 0;
    /// The effect's.
    float speed = 0;
    /// Keeps the part's materials loaded, should the effect be released first.
    AssetLease effectTemplate;

protected:
    /// Destroys the object if the part is gone or the time is up. Gives this frame's scaled seconds.
    float CountDown(bool partExists);

private:
    void OnDestroy() override { effectTemplate = {}; }

    float _timer = 0;
};

} // namespace Game
