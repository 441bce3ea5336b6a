/*
 * Tests LinuxClockSync, which asks a time server for the time on its own thread and sets the clock
 * through timedated. It runs against a mocked timedated on the bus and a scripted server on a
 * local port. LinuxSystemClock gets a function in place of clock_settime that fails the test if
 * called, so any change must go through timedated. The tests then read timedated's changing calls
 * and the diagnostic lines.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/linux/linux_clock_sync.h"
#include "platform/linux/linux_system_clock.h"
#include "support/mocked_timedated.h"
#include "support/scripted_time_server.h"

namespace quorvel {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

// Diagnostic lines written from the sync's own thread.
class Lines {
public:
    // The returned sink keeps a pointer to this object, so Lines must outlive the sync that writes
    // to it.
    DiagnosticSink Sink()
    {
        return [this](const std::string& line) {
            const std::lock_guard lock(m_mutex);
            m_lines.push_back(line);
        };
    }
    std::vector<std::string> Taken() const
    {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    // Mutable so the const Taken can lock it. Locking is needed because the sync's thread writes
    // while the test reads.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

bool WaitFor(const std::function<bool()>& done)
{
    // Polls every 20 ms for up to 20 s and returns the final check, so a condition met at the
    // deadline still counts.
    const QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    return done();
}

class StartUpClockSync : public MockedTimedated {
protected:
    std::shared_ptr<LinuxSystemClock> Clock()
    {
        return std::make_shared<LinuxSystemClock>(SystemBus(), [](const timespec&) {
            ADD_FAILURE() << "clock_settime was called although timedated runs";
            return EPERM;
        });
    }
    Lines lines;
};

TEST_F(StartUpClockSync, SetsTheServersTimeWithoutAsking)
{
    // Whole seconds, since the count carries no fraction.
    const sys_seconds serverTime = floor<seconds>(system_clock::now());
    // One reply, sent at once. Adding 2'208'988'800 turns Unix seconds into the count, whose zero
    // lies that many seconds before the Unix epoch.
    const ScriptedTimeServer server({{0ms, ScriptedTimeServer::CountBytes(std::uint32_t(
                                               serverTime.time_since_epoch().count() + 2'208'988'800))}});
    LinuxClockSync sync(Clock(), lines.Sink(), server.Port());
    sync.StartClockSync("127.0.0.1");
    // Holds only while the local round trip stays under two seconds, whose half rounds down to no
    // added second. The time goes in microseconds with both flags false.
    const Calls expected{"SetTime " + std::to_string(serverTime.time_since_epoch().count()) +
                         "000000 false false"};
    EXPECT_TRUE(WaitFor([this, &expected] { return ChangingCalls() == expected; }));
    EXPECT_EQ(lines.Taken(), std::vector<std::string>{});
}

// No network at start-up: the program goes on, the clock stays as it is, one line says so.
TEST_F(StartUpClockSync, WithoutAServerLeavesTheClockAndSaysSoOnce)
{
    // A closed port, so no reply ever comes.
    LinuxClockSync sync(Clock(), lines.Sink(), ScriptedTimeServer::ClosedPort());
    sync.StartClockSync("127.0.0.1");
    ASSERT_TRUE(WaitFor([this] { return !lines.Taken().empty(); }));
    EXPECT_EQ(lines.Taken(),
              std::vector<std::string>{"clock not set: the time server 127.0.0.1 gave no usable time"});
    EXPECT_EQ(ChangingCalls(), Calls{});
}

class StartUpClockSyncWithNtp : public StartUpClockSync {
protected:
    void SetUp() override
    {
        // Set before the base SetUp runs, so timedated starts with NTP on.
        SetTimedatedParameters(QStringLiteral("{\"NTP\": true}"));
        StartUpClockSync::SetUp();
    }
};

TEST_F(StartUpClockSyncWithNtp, LeavesTheClockToTheSystem)
{
    const sys_seconds serverTime = floor<seconds>(system_clock::now());
    const ScriptedTimeServer server({{0ms, ScriptedTimeServer::CountBytes(std::uint32_t(
                                               serverTime.time_since_epoch().count() + 2'208'988'800))}});
    LinuxClockSync sync(Clock(), lines.Sink(), server.Port());
    sync.StartClockSync("127.0.0.1");
    ASSERT_TRUE(WaitFor([this] { return !lines.Taken().empty(); }));
    EXPECT_EQ(lines.Taken(), std::vector<std::string>{"clock not set from 127.0.0.1: timedated: NTP is on"});
    EXPECT_EQ(ChangingCalls(), Calls{});
}

}  // namespace
}  // namespace quorvel
