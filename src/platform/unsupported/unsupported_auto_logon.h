#pragma once

#include <string>

#include "platform/auto_logon.h"
#include "platform/unsupported/unsupported_notice.h"

namespace quorvel {

// Stands in where this system offers no way to do it. Reads as off and may not be changed, so the caller says
// so before the user fills anything in.
class UnsupportedAutoLogon final : public AutoLogon {
public:
    explicit UnsupportedAutoLogon(NoticeSink sink) : m_notice("Automatic logon", std::move(sink)) {}

    AutoLogonSettings ReadAutoLogon() const override;
    AutoLogonAvailability Availability() const override;
    bool CanChangeAutoLogon() override;
    void EnableAutoLogon(const std::string& userName, const std::string& password) override;
    void DisableAutoLogon() override;

private:
    UnsupportedNotice m_notice;
};

}  // namespace quorvel
