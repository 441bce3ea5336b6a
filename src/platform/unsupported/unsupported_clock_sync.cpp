/*
 * Each sync request only triggers the one-time unsupported notice.
 */
#include "platform/unsupported/unsupported_clock_sync.h"

namespace quorvel {

void UnsupportedClockSync::StartClockSync(const std::string& /*server*/)
{
    m_notice.Note();
}

}  // namespace quorvel
