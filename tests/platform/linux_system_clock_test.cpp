#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "platform/linux/linux_system_clock.h"
#include "support/mocked_timedated.h"

namespace quorvel {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Calls = std::vector<std::string>;
using Outcome = ClockSetResult::Outcome;

const sys_seconds kServerTime = sys_days{2026y / 12 / 13} + 1h + 2min + 3s;
const std::string kSetTimeArguments = std::to_string(kServerTime.time_since_epoch().count()) + "000000 false";

// A stand-in for clock_settime that must never be reached while timedated runs.
LinuxSystemClock::SetRealtimeClock UnreachableRealtimeClock()
{
    return [](const timespec&) {
        ADD_FAILURE() << "clock_settime was called although timedated runs";
        return EPERM;
    };
}

class TimedatedClock : public MockedTimedated {};

TEST_F(TimedatedClock, SetsAbsoluteMicrosecondsAskingOnlyForTheDialog)
{
    LinuxSystemClock clock(SystemBus(), UnreachableRealtimeClock());
    EXPECT_EQ(clock.SetSystemTime(kServerTime, ClockAuthorization::Interactive).outcome, Outcome::Set);
    EXPECT_EQ(clock.SetSystemTime(kServerTime, ClockAuthorization::Silent).outcome, Outcome::Set);
    EXPECT_EQ(ChangingCalls(),
              (Calls{"SetTime " + kSetTimeArguments + " true", "SetTime " + kSetTimeArguments + " false"}));
}

struct RefusalCase {
    std::string name;
    QString errorName;
    Outcome outcome;
};

class TimedatedRefusal : public MockedTimedated, public testing::WithParamInterface<RefusalCase> {};

TEST_P(TimedatedRefusal, IsReportedWithItsReason)
{
    MakeSetTimeFail(GetParam().errorName);
    LinuxSystemClock clock(SystemBus(), UnreachableRealtimeClock());
    const ClockSetResult result = clock.SetSystemTime(kServerTime, ClockAuthorization::Interactive);
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_FALSE(result.detail.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TimedatedRefusal,
    testing::Values(
        RefusalCase{"PolkitSaidNo", QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                    Outcome::NotAllowed},
        RefusalCase{"NobodyToAsk",
                    QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"),
                    Outcome::NotAllowed},
        // NTP switched on between our look and the request.
        RefusalCase{"NtpCameOn", QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"),
                    Outcome::AutomaticSyncOn},
        RefusalCase{"OtherError", QStringLiteral("org.freedesktop.DBus.Error.Failed"), Outcome::Failed}),
    [](const testing::TestParamInfo<RefusalCase>& caseInfo) { return caseInfo.param.name; });

class TimedatedWithNtp : public MockedTimedated {
protected:
    void SetUp() override
    {
        SetTimedatedParameters(QStringLiteral("{\"NTP\": true}"));
        MockedTimedated::SetUp();
    }
};

// The user chose automatic time: we neither switch it off nor ask for a password in vain.
TEST_F(TimedatedWithNtp, LeavesTheClockAndNtpAlone)
{
    LinuxSystemClock clock(SystemBus(), UnreachableRealtimeClock());
    const ClockSetResult result = clock.SetSystemTime(kServerTime, ClockAuthorization::Interactive);
    EXPECT_EQ(result.outcome, Outcome::AutomaticSyncOn);
    EXPECT_EQ(ChangingCalls(), Calls{});
}

struct FallbackCase {
    std::string name;
    int error;
    Outcome outcome;
};

class WithoutTimedated : public MockedTimedated, public testing::WithParamInterface<FallbackCase> {};

TEST_P(WithoutTimedated, SetsTheRealtimeClockItself)
{
    std::vector<time_t> set;
    LinuxSystemClock clock(EmptyBus(), [&set](const timespec& time) {
        set.push_back(time.tv_sec);
        return GetParam().error;
    });
    EXPECT_EQ(clock.SetSystemTime(kServerTime, ClockAuthorization::Interactive).outcome, GetParam().outcome);
    EXPECT_EQ(set, std::vector<time_t>{time_t(kServerTime.time_since_epoch().count())});
}

INSTANTIATE_TEST_SUITE_P(Results, WithoutTimedated,
                         testing::Values(FallbackCase{"Set", 0, Outcome::Set},
                                         FallbackCase{"NoCapability", EPERM, Outcome::NotAllowed},
                                         FallbackCase{"Invalid", EINVAL, Outcome::Failed}),
                         [](const testing::TestParamInfo<FallbackCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

}  // namespace
}  // namespace quorvel
