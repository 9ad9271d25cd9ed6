#pragma once

#include <cstdint>
#include <vector>

namespace Game {

/// The system's vibration service. Main thread only.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    /// Connects to the service ahead of the first effect; the others do so when they need to.
    virtual void Init() = 0;
    virtual bool HasVibrator() = 0;
    virtual int ApiLevel() = 0;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// Milliseconds off and on by turns. The pattern repeats from the index, or not at all for -1.
    virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

} // namespace Game
