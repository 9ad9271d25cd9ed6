#include "base/http/Throttle.h"

#include "base/Error.h"

#include <algorithm>
#include <utility>

namespace Base {
namespace {

// Enough credit to make up for late wake-ups, yet a stall is not followed by a long burst.
constexpr double kMostCreditSeconds = 0.5;

} // namespace

void Throttle::SetLimit(std::int64_t bytesPerSecond) {
    if (bytesPerSecond < 0)
        throw ArgumentError("The maximum number of bytes per second can't be negative.");
    if (std::exchange(m_limit, bytesPerSecond) != bytesPerSecond)
        m_due = -1;
}

double Throttle::Admit(std::int64_t bytes, double now) {
    if (m_limit == 0)
        return 0;
    m_due = (m_due < 0 ? now : std::max(m_due, now - kMostCreditSeconds)) + double(bytes) / double(m_limit);
    return std::max(m_due - now, 0.0);
}

} // namespace Base
