#pragma once

#include "engine/scene/Time.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// Keeps a routine's long loop from freezing the screen: `if (slice.IsOver()) co_await slice.Next();`
class TimeSlice {
public:
    bool IsOver() const { return Time::Real() - m_begin > kSeconds; }

    Routine Next() {
        co_await NextFrame();
        m_begin = Time::Real();
    }

private:
    static constexpr double kSeconds = 0.02;

    double m_begin = Time::Real();
};

} // namespace Game
