/*
 * Checks how a 32-bit time-server count becomes a UTC time. ServerTimeFromCount takes the count,
 * the request's round trip and the local clock, and returns either a time or nothing for a reply
 * it rejects. TimeProtocolCount reads four bytes into that count. The cases cover zero and
 * pre-2004 counts, the round-trip correction, and the count's wrap in 2036 with local clocks on
 * both sides of it.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "core/timesync/time_protocol.h"

namespace quorvel {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Builds an exact UTC second from a calendar date and a time of day, so each expected value reads
// as a date.
sys_seconds Utc(year_month_day date, int h, int m, int s)
{
    return sys_days{date} + hours{h} + minutes{m} + seconds{s};
}

// The count of 2026-12-13 01:00:00 UTC.
constexpr std::uint32_t kCount2026 = 4'006'112'400u;
// The local time equals the time kCount2026 names, so the plain case needs no correction.
const sys_seconds kNow2026 = Utc(2026y / 12 / 13, 1, 0, 0);

struct ReplyCase {
    std::string name;
    std::uint32_t count;
    milliseconds roundTrip;
    sys_seconds localNow;
    // Empty when the reply must be rejected.
    std::optional<sys_seconds> expected;
};

class ServerTimeTest : public testing::TestWithParam<ReplyCase> {};

TEST_P(ServerTimeTest, ReadsTheReply)
{
    const ReplyCase& c = GetParam();
    EXPECT_EQ(ServerTimeFromCount(c.count, c.roundTrip, c.localNow), c.expected);
}

// Past the wrap, a count is added to 2036-02-07 06:28:16. A count of 100 gives 06:29:56. A count
// of 3'155'760'000 is 36525 days and gives 2136-02-08 06:28:16, because 2100 is no leap year. The
// last lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServerTimeTest,
    testing::Values(
        ReplyCase{"Plain", kCount2026, 0ms, kNow2026, Utc(2026y / 12 / 13, 1, 0, 0)},
        // Half the round trip, rounded down: 1300 ms adds a second, 950 ms none.
        ReplyCase{"SlowRoundTripAddsASecond", kCount2026, 2600ms, kNow2026, Utc(2026y / 12 / 13, 1, 0, 1)},
        ReplyCase{"FastRoundTripAddsNothing", kCount2026, 1900ms, kNow2026, Utc(2026y / 12 / 13, 1, 0, 0)},
        ReplyCase{"ZeroIsFailure", 0, 0ms, kNow2026, std::nullopt},
        // 2003-12-31 23:59:59 and 2004-01-01 00:00:00.
        ReplyCase{"Before2004IsFailure", 3'281'903'999u, 0ms, kNow2026, std::nullopt},
        ReplyCase{"Start2004IsBelieved", 3'281'904'000u, 0ms, kNow2026, Utc(2004y / 1 / 1, 0, 0, 0)},
        // A wrong local clock does not matter before the wrap.
        ReplyCase{"LocalClockFarBehind", kCount2026, 0ms, sys_seconds{}, Utc(2026y / 12 / 13, 1, 0, 0)},
        // After 2036-02-07 06:28:16 the count starts again at 0.
        ReplyCase{"LastSecondBeforeWrap", 0xffff'ffffu, 0ms, Utc(2036y / 2 / 7, 6, 28, 10),
                  Utc(2036y / 2 / 7, 6, 28, 15)},
        ReplyCase{"AfterWrap", 100u, 0ms, Utc(2036y / 2 / 7, 6, 29, 0), Utc(2036y / 2 / 7, 6, 29, 56)},
        ReplyCase{"AfterWrapWithLocalClockStillBefore", 100u, 0ms, Utc(2036y / 2 / 7, 6, 0, 0),
                  Utc(2036y / 2 / 7, 6, 29, 56)},
        ReplyCase{"YearsAfterWrap", 3'155'760'000u, 0ms, Utc(2136y / 1 / 1, 0, 0, 0),
                  Utc(2136y / 2 / 8, 6, 28, 16)}),
    [](const testing::TestParamInfo<ReplyCase>& caseInfo) { return caseInfo.param.name; });

TEST(TimeProtocolCount, IsBigEndian)
{
    // The first byte is the most significant, so EC E8 52 90 reads as 0xECE85290.
    const std::array<unsigned char, 4> bytes{0xec, 0xe8, 0x52, 0x90};
    EXPECT_EQ(TimeProtocolCount(bytes), 0xece85290u);
}

}  // namespace
}  // namespace quorvel
