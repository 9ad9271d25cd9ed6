#pragma once

#include "game/platform/bridge/PlinthCallBack.h"

#include <optional>

namespace Game {

/// A result of the platform SDK that a script polls for. Main thread only.
class AggregationSDKRequest {
public:
    AggregationSDKRequest();

    /// A result that comes after the time-out is still stored.
    void SetResult(int resultCode, std::optional<std::string> text);

    /// Whether there is a result, or the time-out has passed.
    bool isDone() const;

    /// Milliseconds since the creation; 0 or less for none.
    int timeout = -1;
    int code = kSdkFailure;
    std::optional<std::string> resultStr;

private:
    bool m_IsDone = false;
    /// Seconds of real time, which setting the device's clock does not move.
    double m_CreateTime;
};

using SdkRequest = std::shared_ptr<AggregationSDKRequest>;

} // namespace Game
