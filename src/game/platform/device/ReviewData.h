#pragma once

#include "game/platform/records/JsonField.h"

namespace Game {

/// The counters that allow one request for a review a day, three in a week and five in a month. Weeks and
/// months are stretches of 7 and 30 days from the start of the year.
struct ReviewData {
    /// Counts a query on that day of the year, from 1, against all three rules. False if any of them blocks
    /// it.
    bool CountQuery(int day);

    int lastDay = -1;
    int lastWeek = -1;
    int lastMonth = -1;
    /// Queries after the first of that week, and of that month.
    int weekTime = 0;
    int monthTime = 0;

    static constexpr std::tuple kFields{
        JsonField("lastDay", &ReviewData::lastDay), JsonField("lastWeek", &ReviewData::lastWeek),
        JsonField("lastMonth", &ReviewData::lastMonth), JsonField("weekTime", &ReviewData::weekTime),
        JsonField("monthTime", &ReviewData::monthTime)};
};

} // namespace Game
