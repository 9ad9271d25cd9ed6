#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Destroys its object, a lingering part of a stopped effect, after a time that stands still while the game
/// is paused.
class AutoDestroy : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoDestroy>& type);

    float remainTime = 0;
    /// The effect's.
    float speed = 0;

protected:
    /// Destroys the object if the part is gone or the time is up. Gives this frame's scaled seconds.
    float CountDown(bool partExists);

private:
    float m_timer = 0;
};

} // namespace Game
