#pragma once

#include "engine/scene/Time.h"
#include "game/core/Prelude.h"

namespace Game {

/// A countdown on the scaled game time, in seconds. Ended until it is first reset.
class SimpleCounter {
public:
    void Start(float seconds) {
        duration = seconds;
        maxTime = 0;
    }
    void Reset() { maxTime = static_cast<float>(Time::Now()) + duration; }
    bool Ended() const { return Time::Now() > maxTime; }

    float duration = 0;
    float maxTime = 0;
};

} // namespace Game
