#include "platform/unsupported/unsupported_autostart.h"

namespace quorvel {

std::string UnsupportedAutostart::AutostartCommand() const
{
    return {};
}

void UnsupportedAutostart::SetAutostart(const std::string& /*executablePath*/)
{
    m_notice.Note();
}

void UnsupportedAutostart::ClearAutostart() {}

}  // namespace quorvel
