#include "platform/linux/linux_clock_sync.h"

#include <thread>

#include "platform/linux/time_server_fetch.h"

namespace quorvel {
namespace {

void SyncOnce(const std::string& server, std::uint16_t port, SystemClock& clock,
              const DiagnosticSink& diagnostics)
{
    const std::optional<std::chrono::sys_seconds> serverTime = FetchServerTime(server, port);
    if (!serverTime) {
        diagnostics("clock not set: the time server " + server + " gave no usable time");
        return;
    }
    const ClockSetResult result = clock.SetSystemTime(*serverTime, ClockAuthorization::Silent);
    if (result.outcome != ClockSetResult::Outcome::Set) {
        diagnostics("clock not set from " + server + ": " + result.detail);
    }
}

}  // namespace

LinuxClockSync::LinuxClockSync(std::shared_ptr<SystemClock> clock, DiagnosticSink diagnostics,
                               std::uint16_t port)
    : m_clock(std::move(clock)), m_diagnostics(std::move(diagnostics)), m_port(port)
{
}

void LinuxClockSync::StartClockSync(const std::string& server)
{
    // Detached: a connect that waits for the system's time-out must not hold up the program's end.
    // The thread owns what it uses.
    std::thread([server, port = m_port, clock = m_clock, diagnostics = m_diagnostics] {
        SyncOnce(server, port, *clock, diagnostics);
    }).detach();
}

}  // namespace quorvel
