#include "platform/unsupported/unsupported_auto_logon.h"

namespace quorvel {

AutoLogonSettings UnsupportedAutoLogon::ReadAutoLogon() const
{
    return {};
}

AutoLogonAvailability UnsupportedAutoLogon::Availability() const
{
    return {AutoLogonSupport::NoAccountService, {}};
}

bool UnsupportedAutoLogon::CanChangeAutoLogon()
{
    return false;
}

void UnsupportedAutoLogon::EnableAutoLogon(const std::string& /*userName*/, const std::string& /*password*/)
{
    m_notice.Note();
}

void UnsupportedAutoLogon::DisableAutoLogon() {}

}  // namespace quorvel
