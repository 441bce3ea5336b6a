/*
 * Checks AutoShutdown's two modes by feeding Tick one time of day per second. A count-down of n
 * minutes confirms once, on tick n*60+1, and reports the minutes left until then; a time-of-day
 * arm confirms on a tick that equals that second exactly. Disarming stops confirmation, and
 * ParseCountDownMinutes takes plain decimal digits up to the limit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/shutdown/auto_shutdown.h"

namespace quorvel {
namespace {

constexpr TimeOfDay kNoon{12, 0, 0};

// The clock for tick n: n seconds after noon, wrapped at midnight; e.g. 1801 gives 45001 seconds
// into the day, which is 12:30:01.
TimeOfDay SecondsAfterNoon(long long seconds)
{
    const long long inDay = (12 * 3600 + seconds) % 86400;
    return TimeOfDay{int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60)};
}

struct CountDownCase {
    std::string name;
    long long minutes;
    long long confirmTick;        // 1-based tick that brings the confirmation
    long long firstMinutesShown;  // the status on the first tick
    long long lastMinutesShown;   // the status on the tick before the confirmation
};

class AutoShutdownCountDownTest : public testing::TestWithParam<CountDownCase> {};

TEST_P(AutoShutdownCountDownTest, ConfirmsOnceOnTheTickAfterTheTotal)
{
    const CountDownCase& c = GetParam();
    AutoShutdown tool;
    tool.ArmCountDown(c.minutes);
    std::vector<long long> confirmTicks;
    std::vector<long long> shown;
    // Ticks run up to and including the expected confirmation tick; each confirming tick is noted,
    // so an early or repeated confirmation also fails the check.
    for (long long tick = 1; tick <= c.confirmTick; ++tick) {
        const AutoShutdownTick result = tool.Tick(SecondsAfterNoon(tick));
        shown.push_back(result.minutesShown);
        if (result.confirm) {
            confirmTicks.push_back(tick);
        }
    }
    EXPECT_EQ(confirmTicks, std::vector<long long>{c.confirmTick});
    EXPECT_EQ(shown.front(), c.firstMinutesShown);
    // With a single tick there is no tick before the confirmation to check.
    if (c.confirmTick > 1) {
        EXPECT_EQ(shown[shown.size() - 2], c.lastMinutesShown);
    }
}

INSTANTIATE_TEST_SUITE_P(Minutes, AutoShutdownCountDownTest,
                         testing::Values(CountDownCase{"ThirtyMinutes", 30, 1801, 30, 1},
                                         CountDownCase{"OneMinute", 1, 61, 1, 1},
                                         CountDownCase{"ZeroMinutesOnFirstTick", 0, 1, 1, 1}),
                         [](const testing::TestParamInfo<CountDownCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

TEST(AutoShutdownCountDown, MinutesShownStepDownOnceAMinute)
{
    AutoShutdown tool;
    tool.ArmCountDown(2);
    std::vector<long long> shown;
    for (long long tick = 1; tick <= 120; ++tick) {
        shown.push_back(tool.Tick(SecondsAfterNoon(tick)).minutesShown);
    }
    // Two minutes: 2 is shown until a full minute is counted at tick 60, and 1 from tick 61
    // through tick 120.
    EXPECT_EQ(shown[0], 2);
    EXPECT_EQ(shown[59], 2);  // 60 s counted, 60 left
    EXPECT_EQ(shown[60], 1);  // 61 s counted, 59 left
    EXPECT_EQ(shown[119], 1);
}

struct AtTimeCase {
    std::string name;
    TimeOfDay shutdownTime;
    std::vector<TimeOfDay> ticks;
    std::vector<bool> confirms;
};

class AutoShutdownAtTimeTest : public testing::TestWithParam<AtTimeCase> {};

TEST_P(AutoShutdownAtTimeTest, ConfirmsOnlyOnTheExactSecond)
{
    const AtTimeCase& c = GetParam();
    AutoShutdown tool;
    tool.ArmAtTime(c.shutdownTime);
    std::vector<bool> confirms;
    for (const TimeOfDay& now : c.ticks) {
        confirms.push_back(tool.Tick(now).confirm);
    }
    EXPECT_EQ(confirms, c.confirms);
}

// Ticks are given as times rather than seconds, so a case can cross midnight or skip a second.
INSTANTIATE_TEST_SUITE_P(
    Times, AutoShutdownAtTimeTest,
    testing::Values(AtTimeCase{"Matches", {12, 0, 2}, {{12, 0, 1}, {12, 0, 2}}, {false, true}},
                    // A time already past today: nothing until the same second comes round the next day.
                    AtTimeCase{"PastTodayComesTomorrow",
                               {11, 0, 0},
                               {kNoon, {23, 59, 59}, {0, 0, 0}, {10, 59, 59}, {11, 0, 0}},
                               {false, false, false, false, true}},
                    // A tick that skips the second is not made up for.
                    AtTimeCase{"MissedSecondIsNotCaughtUp",
                               {12, 0, 1},
                               {kNoon, {12, 0, 2}, {12, 0, 3}},
                               {false, false, false}}),
    [](const testing::TestParamInfo<AtTimeCase>& caseInfo) { return caseInfo.param.name; });

TEST(AutoShutdown, DisarmedToolNeverConfirms)
{
    AutoShutdown tool;
    // A zero-minute count-down would confirm on the first tick, so the quiet tick comes from
    // Disarm alone.
    tool.ArmCountDown(0);
    tool.Disarm();
    EXPECT_FALSE(tool.Tick(kNoon).confirm);
    EXPECT_FALSE(tool.Armed());
}

struct MinutesCase {
    std::string text;
    std::optional<long long> minutes;
};

class CountDownMinutesTest : public testing::TestWithParam<MinutesCase> {};

TEST_P(CountDownMinutesTest, ReadsOnlyDecimalIntegers)
{
    // This suite keeps gtest's numbered names, so the text is streamed into the failure.
    EXPECT_EQ(ParseCountDownMinutes(GetParam().text), GetParam().minutes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Fields, CountDownMinutesTest,
                         testing::Values(MinutesCase{"30", 30}, MinutesCase{"0", 0}, MinutesCase{"007", 7},
                                         MinutesCase{"1000000", kMaxCountDownMinutes},
                                         MinutesCase{"1000001", std::nullopt},
                                         MinutesCase{"99999999999999999999999", std::nullopt},
                                         MinutesCase{"", std::nullopt}, MinutesCase{" 5", std::nullopt},
                                         MinutesCase{"-5", std::nullopt}, MinutesCase{"+5", std::nullopt},
                                         MinutesCase{"1.5", std::nullopt}, MinutesCase{"0x1F", std::nullopt},
                                         MinutesCase{"\xd9\xa3", std::nullopt}));

}  // namespace
}  // namespace quorvel
