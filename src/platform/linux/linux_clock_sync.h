#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/timesync/time_protocol.h"
#include "platform/clock_sync.h"
#include "platform/linux/diagnostic_sink.h"
#include "platform/system_clock.h"

namespace quorvel {

// The start-up synchronisation: one attempt on a thread of its own, so a server that never answers
// holds up nothing. Nobody is at a dialog to answer a password prompt, so the clock is set only
// where no prompt is needed; an attempt that leaves the clock as it was says why in one line.
class LinuxClockSync final : public ClockSync {
public:
    LinuxClockSync(std::shared_ptr<SystemClock> clock, DiagnosticSink diagnostics,
                   std::uint16_t port = kTimeProtocolPort);

    void StartClockSync(const std::string& server) override;

private:
    std::shared_ptr<SystemClock> m_clock;
    DiagnosticSink m_diagnostics;
    std::uint16_t m_port;
};

}  // namespace quorvel
