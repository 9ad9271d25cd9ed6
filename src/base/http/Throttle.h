#pragma once

#include <cstdint>

namespace Base {

/// The arithmetic of a speed limit: how long a reader must pause to keep its average rate at or below it.
class Throttle {
public:
    /// Bytes per second; 0 for no limit. A new limit starts a new average. Throws ArgumentError when
    /// negative.
    void SetLimit(std::int64_t bytesPerSecond);

    /// Counts bytes that are ready at that time, and gives the seconds to wait before they may be passed on.
    double Admit(std::int64_t bytes, double now);

private:
    std::int64_t m_limit = 0;
    /// When the bytes counted so far are paid for; negative before the first.
    double m_due = -1;
};

} // namespace Base
