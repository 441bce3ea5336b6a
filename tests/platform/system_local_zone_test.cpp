/*
 * Checks that SystemLocalZone converts local wall-clock moments to UTC seconds and back, using the
 * zone the process's TZ variable names, including the skipped spring hour and the repeated autumn
 * hour. ZoneScope switches TZ for one test and restores it when destroyed; Utc and Local build the
 * expected values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/schedule/calendar.h"
#include "platform/linux/system_local_zone.h"

namespace quorvel {
namespace {

// Runs the test in a zone of its own and puts the process's zone back after.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        // Keeps the old value so the destructor can restore it; when there was none, TZ is unset
        // afterwards rather than set to an empty value.
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope()
    {
        if (m_old) {
            ::setenv("TZ", m_old->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> m_old;
};

// Builds UTC seconds as the day's number times the seconds per day, plus the time: 10:00 adds
// 36000 seconds to the start of the day.
std::int64_t Utc(int year, int month, int day, int hour, int minute)
{
    return DayNumber(Date{year, month, day}) * kSecondsPerDay + hour * 3600 + minute * 60;
}

LocalMoment Local(int year, int month, int day, int hour, int minute)
{
    return {Date{year, month, day}, TimeOfDay{hour, minute, 0}, 0};
}

TEST(SystemLocalZone, KnowsTheSkippedAndTheRepeatedHour)
{
    const ZoneScope berlin("Europe/Berlin");
    const SystemLocalZone zone;
    EXPECT_EQ(zone.UtcOf(Local(2027, 6, 1, 12, 0)), Utc(2027, 6, 1, 10, 0));
    EXPECT_EQ(zone.UtcOf(Local(2027, 1, 1, 12, 0)), Utc(2027, 1, 1, 11, 0));
    // 02:30 on 28 March 2027 is skipped; 02:30 on 31 October comes twice, first in summer time.
    EXPECT_EQ(zone.UtcOf(Local(2027, 3, 28, 2, 30)), std::nullopt);
    EXPECT_EQ(zone.UtcOf(Local(2027, 3, 28, 3, 0)), Utc(2027, 3, 28, 1, 0));
    // The earlier reading is at UTC+2 and gives 00:30 UTC; the later standard-time 02:30 is 01:30
    // UTC, which LocalOf maps back to 02:30 on the next line.
    EXPECT_EQ(zone.UtcOf(Local(2027, 10, 31, 2, 30)), Utc(2027, 10, 31, 0, 30));
    EXPECT_EQ(zone.LocalOf(Utc(2027, 10, 31, 1, 30)), Local(2027, 10, 31, 2, 30));
    EXPECT_EQ(zone.LocalOf(Utc(2027, 3, 28, 1, 0)), Local(2027, 3, 28, 3, 0));
}

}  // namespace
}  // namespace quorvel
