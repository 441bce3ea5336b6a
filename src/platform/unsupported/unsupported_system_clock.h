#pragma once

#include <chrono>
#include <string>

#include "platform/system_clock.h"
#include "platform/unsupported/unsupported_notice.h"

namespace quorvel {

// Stands in where this system offers no way to do it. Leaves the clock alone; a refusal is not reported, so
// the request only leaves a notice.
class UnsupportedSystemClock final : public SystemClock {
public:
    explicit UnsupportedSystemClock(NoticeSink sink) : m_notice("Setting the clock", std::move(sink)) {}

    void SetSystemTime(std::chrono::sys_seconds utc) override;

private:
    UnsupportedNotice m_notice;
};

}  // namespace quorvel
