/*
 * Drives FetchServerTime against a ScriptedTimeServer on localhost, with one parameterised case
 * per server behaviour. Each case's script receives the four count bytes for the current second
 * and decides what the server sends and after what wait. The test then expects either the server's
 * time plus a given number of seconds, or no result at all. A closed port and a name that cannot
 * resolve cover the connection failures.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/time_server_fetch.h"
#include "support/scripted_time_server.h"

namespace quorvel {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Step = ScriptedTimeServer::Step;

// Offset between the time protocol's 1900 epoch and the Unix epoch: 25567 days of 86400 seconds.
constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;

// Adds the epoch offset and keeps the low 32 bits, the width of the count the server sends.
std::uint32_t CountOf(sys_seconds time)
{
    return std::uint32_t(time.time_since_epoch().count() + kSecondsFrom1900To1970);
}

struct FetchCase {
    std::string name;
    // The server's script, given the four bytes of a good reply.
    std::function<std::vector<Step>(const std::string& reply)> script;
    // Seconds the result lies after the server's count; nothing: the fetch fails.
    std::optional<int> addedSeconds;
    // When set, script is ignored and the fetch goes to a closed port; the Refused case leaves
    // script null.
    bool refused = false;
};

class FetchServerTimeTest : public testing::TestWithParam<FetchCase> {};

TEST_P(FetchServerTimeTest, ReadsTheServer)
{
    const FetchCase& c = GetParam();
    // Cut to whole seconds, so the expected result compares exactly with the fetched sys_seconds.
    const sys_seconds serverTime = floor<seconds>(system_clock::now());
    const std::string reply = ScriptedTimeServer::CountBytes(CountOf(serverTime));
    std::optional<sys_seconds> fetched;
    if (c.refused) {
        fetched = FetchServerTime("127.0.0.1", ScriptedTimeServer::ClosedPort());
    } else {
        // The server lives only for this fetch and is destroyed when the block ends.
        const ScriptedTimeServer server(c.script(reply));
        fetched = FetchServerTime("127.0.0.1", server.Port());
    }
    if (c.addedSeconds) {
        ASSERT_TRUE(fetched);
        EXPECT_EQ(*fetched, serverTime + seconds{*c.addedSeconds});
    } else {
        EXPECT_FALSE(fetched);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, FetchServerTimeTest,
    testing::Values(FetchCase{"WholeReply",
                              [](const std::string& r) {
                                  return std::vector<Step>{{0ms, r}};
                              },
                              0},
                    // The count is read only once all four bytes are there.
                    FetchCase{"ReplyInTwoPieces",
                              [](const std::string& r) {
                                  return std::vector<Step>{{0ms, r.substr(0, 2)}, {400ms, r.substr(2)}};
                              },
                              0},
                    FetchCase{"ThreeBytesThenClose",
                              [](const std::string& r) {
                                  return std::vector<Step>{{0ms, r.substr(0, 3)}};
                              },
                              std::nullopt},
                    FetchCase{"NothingThenClose", [](const std::string&) { return std::vector<Step>{}; },
                              std::nullopt},
                    FetchCase{"NothingFor2600ms",
                              [](const std::string&) {
                                  // A single step that sends nothing after 2600 ms, a silence
                                  // longer than any wait in the cases that succeed, so the fetch
                                  // has to give up.
                                  return std::vector<Step>{{2600ms, ""}};
                              },
                              std::nullopt},
                    FetchCase{"ReplyOfZero",
                              [](const std::string&) {
                                  // A count of zero is well formed but stands for 1900, and the
                                  // fetch is expected to refuse it.
                                  return std::vector<Step>{{0ms, ScriptedTimeServer::CountBytes(0)}};
                              },
                              std::nullopt},
                    FetchCase{"YearBefore2004",
                              [](const std::string&) {
                                  return std::vector<Step>{{0ms, ScriptedTimeServer::CountBytes(
                                                                     CountOf(sys_days{2003y / 6 / 1}))}};
                              },
                              std::nullopt},
                    // Each wait stays under 2500 ms; half the round trip is added, in whole seconds.
                    FetchCase{"RoundTrip2600msAddsASecond",
                              [](const std::string& r) {
                                  // Two 1300 ms waits make a 2600 ms round trip; half of it is
                                  // 1300 ms, and dropping the fraction leaves one second to add.
                                  return std::vector<Step>{{1300ms, r.substr(0, 2)}, {1300ms, r.substr(2)}};
                              },
                              1},
                    FetchCase{"RoundTrip1900msAddsNone",
                              [](const std::string& r) {
                                  // Half of 1900 ms is 950 ms; the fraction is dropped, so nothing
                                  // is added, which shows the half is truncated rather than
                                  // rounded.
                                  return std::vector<Step>{{950ms, r.substr(0, 2)}, {950ms, r.substr(2)}};
                              },
                              0},
                    FetchCase{"Refused", nullptr, std::nullopt, true}),
    [](const testing::TestParamInfo<FetchCase>& caseInfo) { return caseInfo.param.name; });

TEST(FetchServerTime, NameThatDoesNotResolveFails)
{
    // Names under .invalid never resolve, so the lookup fails before any connection is tried.
    EXPECT_FALSE(FetchServerTime("no-such-host.invalid", 37));
}

}  // namespace
}  // namespace quorvel
