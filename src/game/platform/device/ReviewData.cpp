/*
 * CountQuery puts one query to a daily, a weekly and a monthly rule, and each updates its own
 * counter.
 */
#include "game/platform/device/ReviewData.h"

#include "base/text/Format.h"
#include "game/core/log/CLogger.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Game {
namespace {

/// The number of earlier queries in the period, this one having been counted.
int Count(int period, int& lastPeriod, int& repeats) {
    // A new period restarts at 0. The limit below keeps the increment from overflowing.
    if (std::exchange(lastPeriod, period) != period)
        repeats = 0;
    else if (repeats < std::numeric_limits<int>::max())
        ++repeats;
    return repeats;
}

bool Allows(bool blocked, const char* rule) {
    if (blocked)
        CLogger::Log(Format("ReviewData:already show flow,{0}", rule));
    return !blocked;
}

} // namespace

bool ReviewData::CountQuery(int day) {
    // All three rules run before they are combined, so a refusal by one never stops the others
    // from counting.
    const bool byDay = Allows(std::exchange(lastDay, day) == day, "today");
    // Counts 0, 1 and 2 pass, so the fourth query is blocked. Day 6 falls in week 0, day 7 in week
    // 1.
    const bool byWeek = Allows(Count(day / 7, lastWeek, weekTime) > 2, "week");
    const bool byMonth = Allows(Count(std::clamp(day / 30, 0, 12), lastMonth, monthTime) > 4, "month");
    return byDay && byWeek && byMonth;
}

} // namespace Game
