#pragma once

#include <memory>

#include "platform/recording/request_log.h"
#include "platform/system_clock.h"

namespace quorvel {

class RecordingSystemClock final : public SystemClock {
public:
    explicit RecordingSystemClock(std::shared_ptr<RequestLog> log);

    ClockSetResult SetSystemTime(std::chrono::sys_seconds utc, ClockAuthorization authorization) override;

private:
    std::shared_ptr<RequestLog> m_log;
};

}  // namespace quorvel
