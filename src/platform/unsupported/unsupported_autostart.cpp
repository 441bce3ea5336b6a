/*
 * Reads as no command; setting leaves the one-time notice and returns an error text, while
 * clearing reports success silently.
 */
#include "platform/unsupported/unsupported_autostart.h"

namespace quorvel {

std::string UnsupportedAutostart::AutostartCommand() const
{
    return {};
}

std::string UnsupportedAutostart::SetAutostart(const std::string& /*executablePath*/)
{
    m_notice.Note();
    return "this system has no way to start programs at logon";
}

std::string UnsupportedAutostart::ClearAutostart()
{
    return {};
}

}  // namespace quorvel
