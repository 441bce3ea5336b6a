/*
 * Turns a moment into timer delays aimed kTickLeadMilliseconds past a whole local second, counting
 * from the moment's millisecond part.
 */
#include "core/schedule/tick_delay.h"

#include <algorithm>

#include "core/schedule/calendar.h"

namespace quorvel {

int MillisecondsToNextTick(const LocalMoment& now)
{
    return 1000 - now.millisecond + kTickLeadMilliseconds;
}

std::int64_t MillisecondsToSecond(const LocalMoment& now, std::int64_t second)
{
    // For example, at second 100 with 250 ms and a target of 102: 2000 - 250 + 1 = 1751 ms. A
    // target that has already begun clamps to 0.
    const std::int64_t delay = (second - LocalSecondOf(now)) * 1000 - now.millisecond + kTickLeadMilliseconds;
    return std::max<std::int64_t>(0, delay);
}

int MillisecondsToNextDay(const LocalMoment& now)
{
    const std::int64_t midnight = (DayNumber(now.date) + 1) * kSecondsPerDay;
    return static_cast<int>(MillisecondsToSecond(now, midnight));
}

}  // namespace quorvel
