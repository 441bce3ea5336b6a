#pragma once

#include <string>

#include "platform/clock_sync.h"
#include "platform/unsupported/unsupported_notice.h"

namespace quorvel {

// Stands in where this system offers no way to do it. Leaves the clock alone; the outcome of a sync is never
// reported, so only a notice says so.
class UnsupportedClockSync final : public ClockSync {
public:
    explicit UnsupportedClockSync(NoticeSink sink)
        : m_notice("Setting the clock from a time server", std::move(sink))
    {
    }

    void StartClockSync(const std::string& server) override;

private:
    UnsupportedNotice m_notice;
};

}  // namespace quorvel
