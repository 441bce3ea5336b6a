/*
 * Logs each clock setting with the UTC time as text and always reports Set; the authorization mode
 * is ignored, so no prompt can arise.
 */
#include "platform/recording/recording_system_clock.h"

#include "platform/recording/utc_text.h"

namespace quorvel {

RecordingSystemClock::RecordingSystemClock(std::shared_ptr<RequestLog> log) : m_log(std::move(log)) {}

ClockSetResult RecordingSystemClock::SetSystemTime(std::chrono::sys_seconds utc,
                                                   ClockAuthorization /*authorization*/)
{
    m_log->Record("SetSystemTime", {FormatUtc(utc)});
    return {};
}

}  // namespace quorvel
