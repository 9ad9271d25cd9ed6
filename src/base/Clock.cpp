/*
 * Keeps the first call's moment in a static and measures from it.
 */
#include "base/Clock.h"

#include <chrono>

namespace Base {

double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Base
