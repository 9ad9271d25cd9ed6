#pragma once

#include "base/Clock.h"

#include <thread>

namespace Testing {

/// Polls for something that another thread or process brings about. The time-out only bounds a failing test.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition condition, double seconds = 60) {
    const double deadline = Base::SteadySeconds() + seconds;
    while (!condition()) {
        if (Base::SteadySeconds() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

} // namespace Testing
