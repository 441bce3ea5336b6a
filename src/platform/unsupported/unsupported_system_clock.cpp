/*
 * Each request to set the clock only leaves the one-time notice.
 */
#include "platform/unsupported/unsupported_system_clock.h"

namespace quorvel {

void UnsupportedSystemClock::SetSystemTime(std::chrono::sys_seconds /*utc*/)
{
    m_notice.Note();
}

}  // namespace quorvel
