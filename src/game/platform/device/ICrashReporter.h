#pragma once

#include <string>

namespace Game {

/// Collects the errors that nobody handled. The facade makes these calls in this order. Main thread only.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void Init(const std::string& appId) = 0;
    virtual void EnableExceptionHandler() = 0;
};

} // namespace Game
