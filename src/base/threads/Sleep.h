#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace Base {

/// Sleeps unless, or until, a stop is requested. False in that case.
inline bool SleepFor(double seconds, std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::duration<double>(seconds),
                                           [] { return false; });
    return !stop.stop_requested();
}

} // namespace Base
