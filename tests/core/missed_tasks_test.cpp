/*
 * Checks FindMissedTasks, which takes task lines, the last moment the program was seen, the
 * present moment and a limit in seconds. It returns each task that fell due in between, once each
 * and dated at its latest occurrence. A BerlinZone defined here serves as the LocalZone so
 * daylight saving can be exercised, and every moment in the cases is a Berlin wall-clock time
 * turned into UTC. Cases cover daily, weekly, one-off, monthly and annual repeats, the limit, a
 * clock set back, and both daylight saving switches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/schedule/calendar.h"
#include "core/schedule/missed_tasks.h"
#include "schedule_fixtures.h"

namespace quorvel {
namespace {

using quorvel::testing::Format24;

// The day's number times seconds per day, plus the hour and minute in seconds; no zone offset is
// applied, so the result is read as UTC.
std::int64_t UtcSecond(int year, int month, int day, int hour, int minute)
{
    return DayNumber(Date{year, month, day}) * kSecondsPerDay + hour * 3600 + minute * 60;
}

// Central European time of 2027: one hour ahead of UTC, two from 28 March 01:00 UTC (the local
// clock jumps from 02:00 to 03:00) to 31 October 01:00 UTC (it goes back from 03:00 to 02:00).
class BerlinZone final : public LocalZone {
public:
    // In the gap of 28 March, 02:30 local first tries 00:30 UTC as summer, but that is before the
    // switch. It then tries 01:30 UTC as winter, but that is after it, so neither fits and no
    // value comes back. On 31 October, 02:30 local gives 00:30 UTC, still inside summer, so the
    // first of the two hours is chosen.
    std::optional<std::int64_t> UtcOf(const LocalMoment& local) const override
    {
        const std::int64_t second = LocalSecondOf(local);
        // The summer reading comes first where both exist (the hour shown twice).
        if (const std::int64_t summer = second - 7200; IsSummer(summer)) {
            return summer;
        }
        if (const std::int64_t winter = second - 3600; !IsSummer(winter)) {
            return winter;
        }
        return std::nullopt;
    }
    LocalMoment LocalOf(std::int64_t utc) const override
    {
        // The offset is chosen from the UTC moment itself, so this direction has exactly one
        // answer.
        const std::int64_t local = utc + (IsSummer(utc) ? 7200 : 3600);
        const std::int64_t day = local / kSecondsPerDay;
        const std::int64_t second = local % kSecondsPerDay;
        return {DateOfDayNumber(day), TimeOfDay{int(second / 3600), int(second / 60 % 60), int(second % 60)},
                0};
    }

private:
    static bool IsSummer(std::int64_t utc)
    {
        // Half-open range: exactly 01:00 UTC on 28 March is already summer, and exactly 01:00 UTC
        // on 31 October is winter again.
        return utc >= UtcSecond(2027, 3, 28, 1, 0) && utc < UtcSecond(2027, 10, 31, 1, 0);
    }
};

// A local wall-clock moment in that zone, as UTC.
std::int64_t Berlin(int year, int month, int day, int hour, int minute)
{
    // Dereferences the result, so callers pass only wall-clock times that exist in the zone.
    return *BerlinZone().UtcOf(LocalMoment{Date{year, month, day}, TimeOfDay{hour, minute, 0}, 0});
}

// `flags`: the seven weekday fields, Monday first, joined by "*".
std::string Weekly(const std::string& start, const std::string& flags)
{
    // The third field, where the other task lines carry a repeat code, stays empty, and the flags
    // fill the seven fields after it.
    return start + "*Enabled**" + flags + "****Run Program:/bin/x************T";
}

// The limit most cases use, in seconds.
constexpr std::int64_t kHours12 = 12 * 3600;

struct MissedCase {
    const char* name;
    std::vector<std::string> lines;
    std::int64_t lastSeen;
    std::int64_t now;
    std::int64_t limit;
    std::vector<MissedTask> expected;
};

LocalMoment Due(int year, int month, int day, int hour, int minute)
{
    return {Date{year, month, day}, TimeOfDay{hour, minute, 0}, 0};
}

TEST(MissedTasks, FoundOncePerTaskWithinTheLimit)
{
    const std::string daily = "22:30:00*Enabled*l1-EveryDay***********Run Program:/bin/x************T";
    // In the weekend case the task fell due on 4, 5 and 6 June at 22:30; from 08:00 on the 7th
    // only the 6th lies within 12 hours, and it is the single result. In "older than the limit",
    // 22:30 on the 4th is 13.5 hours before 12:00 on the 5th, so 12 hours drops it and 24 hours
    // keeps it. The line-order case lists index 0 first although it fell due later.
    const MissedCase cases[] = {
        {"daily, asleep for hours",
         {daily},
         Berlin(2027, 6, 4, 22, 0),
         Berlin(2027, 6, 5, 7, 0),
         kHours12,
         {{0, Due(2027, 6, 4, 22, 30)}}},
        {"daily, off over the weekend: once, the latest inside the limit",
         {daily},
         Berlin(2027, 6, 4, 18, 0),
         Berlin(2027, 6, 7, 8, 0),
         kHours12,
         {{0, Due(2027, 6, 6, 22, 30)}}},
        {"daily, the only occurrence older than the limit",
         {daily},
         Berlin(2027, 6, 4, 18, 0),
         Berlin(2027, 6, 5, 12, 0),
         kHours12,
         {}},
        {"daily, a longer limit reaches it",
         {daily},
         Berlin(2027, 6, 4, 18, 0),
         Berlin(2027, 6, 5, 12, 0),
         24 * 3600,
         {{0, Due(2027, 6, 4, 22, 30)}}},
        {"weekly Mon and Wed, asleep Tuesday to Thursday",
         {Weekly("09:00:00", "Mon**Wed****")},
         Berlin(2027, 6, 8, 10, 0),
         Berlin(2027, 6, 10, 10, 0),
         72 * 3600,
         {{0, Due(2027, 6, 9, 9, 0)}}},
        {"weekly, no flagged day in the gap",
         {Weekly("09:00:00", "Mon******")},
         Berlin(2027, 6, 8, 10, 0),
         Berlin(2027, 6, 10, 10, 0),
         72 * 3600,
         {}},
        {"once inside the gap",
         {"09:00:00*Enabled*l2-2027-6-9***********Run Program:/bin/x************T"},
         Berlin(2027, 6, 9, 8, 0),
         Berlin(2027, 6, 9, 12, 0),
         kHours12,
         {{0, Due(2027, 6, 9, 9, 0)}}},
        {"once outside the gap",
         {"09:00:00*Enabled*l2-2027-6-10***********Run Program:/bin/x************T"},
         Berlin(2027, 6, 9, 8, 0),
         Berlin(2027, 6, 9, 12, 0),
         kHours12,
         {}},
        {"monthly on the 31st falls on 30 April",
         {"09:00:00*Enabled*l4-31***********Run Program:/bin/x************T"},
         Berlin(2027, 4, 30, 8, 0),
         Berlin(2027, 4, 30, 12, 0),
         kHours12,
         {{0, Due(2027, 4, 30, 9, 0)}}},
        {"annually",
         {"09:00:00*Enabled*l3-12-25***********Run Program:/bin/x************T"},
         Berlin(2027, 12, 24, 23, 0),
         Berlin(2027, 12, 25, 10, 0),
         kHours12,
         {{0, Due(2027, 12, 25, 9, 0)}}},
        {"disabled tasks never run",
         {"22:30:00*Disabled*l1-EveryDay***********Run Program:/bin/x************T"},
         Berlin(2027, 6, 4, 22, 0),
         Berlin(2027, 6, 5, 7, 0),
         kHours12,
         {}},
        {"the clock set back misses nothing",
         {daily},
         Berlin(2027, 6, 5, 7, 0),
         Berlin(2027, 6, 4, 22, 0),
         kHours12,
         {}},
        {"due in the very second of now: the tick fires it",
         {daily},
         Berlin(2027, 6, 4, 22, 0),
         Berlin(2027, 6, 4, 22, 30),
         kHours12,
         {}},
        {"each task once, in line order",
         {"07:00:00*Enabled*l1-EveryDay***********Run Program:/bin/y************U", daily},
         Berlin(2027, 6, 4, 20, 0),
         Berlin(2027, 6, 5, 7, 30),
         kHours12,
         {{0, Due(2027, 6, 5, 7, 0)}, {1, Due(2027, 6, 4, 22, 30)}}},
        {"asleep over the night the clocks go back: once",
         {"02:30:00*Enabled*l1-EveryDay***********Run Program:/bin/x************T"},
         Berlin(2027, 10, 30, 23, 0),
         Berlin(2027, 10, 31, 9, 0),
         kHours12,
         {{0, Due(2027, 10, 31, 2, 30)}}},
    };
    for (const MissedCase& c : cases) {
        const std::vector<MissedTask> found =
            FindMissedTasks(c.lines, c.lastSeen, c.now, c.limit, BerlinZone(), Format24());
        // Checks the count first so the element-wise loop below never reads past either vector.
        ASSERT_EQ(found.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].index, c.expected[i].index) << c.name;
            EXPECT_EQ(found[i].due, c.expected[i].due) << c.name;
        }
    }
}

// 02:30 does not exist in Berlin on 28 March 2027: the tick never sees it. The task counts as
// missed once the clock has jumped over the gap, and not before.
TEST(MissedTasks, ATimeTheSpringForwardGapSkipsRunsOnceTheClockHasPassedIt)
{
    const std::vector<std::string> lines = {
        "02:30:00*Enabled*l1-EveryDay***********Run Program:/bin/x************T"};
    // Before the switch Berlin is one hour ahead, so 00:59 UTC reads 01:59; after it, two hours,
    // so 01:01 UTC reads 03:01.
    const std::int64_t beforeGap = UtcSecond(2027, 3, 28, 0, 59);  // 01:59 local
    const std::int64_t afterGap = UtcSecond(2027, 3, 28, 1, 1);    // 03:01 local
    const BerlinZone zone;
    EXPECT_TRUE(FindMissedTasks(lines, beforeGap - 60, beforeGap, kHours12, zone, Format24()).empty());
    // Across the jump the task is reported, dated at the 02:30 that never showed on the clock.
    const std::vector<MissedTask> found =
        FindMissedTasks(lines, beforeGap, afterGap, kHours12, zone, Format24());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].due, Due(2027, 3, 28, 2, 30));
    // Seen again a minute later: already behind the last-seen moment, it does not run twice.
    EXPECT_TRUE(FindMissedTasks(lines, afterGap, afterGap + 60, kHours12, zone, Format24()).empty());
}

}  // namespace
}  // namespace quorvel
