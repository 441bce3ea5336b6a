#pragma once

#include <QDBusConnection>
#include <string>

#include "platform/auto_logon.h"
#include "platform/linux/diagnostic_sink.h"
#include "platform/linux/display_manager.h"

namespace quorvel {

// Automatic logon through AccountsService (the user object's SetAutomaticLogin), which writes the
// settings of GDM and LightDM and asks polkit for an administrator. What counts is what the login
// manager's own file says afterwards: the service reports success even where it wrote nothing. No
// password is needed on Linux, so none is taken or stored.
class AccountsServiceAutoLogon final : public AutoLogon {
public:
    struct Setup {
        QDBusConnection systemBus{QString()};
        std::string root = "/";  // where /etc is looked for
        std::string currentUser;
        DiagnosticSink diagnostics;
        // How long a change may wait for an administrator to answer polkit's password prompt.
        int changeTimeoutMs = 120000;
    };

    explicit AccountsServiceAutoLogon(Setup setup);

    static Setup FromEnvironment();

    AutoLogonSettings ReadAutoLogon() const override;
    AutoLogonAvailability Availability() const override;
    bool CanChangeAutoLogon() override;
    void EnableAutoLogon(const std::string& userName, const std::string& password) override;
    void DisableAutoLogon() override;

private:
    bool ServiceThere() const;
    void SetAutomaticLogin(const std::string& userName, bool enabled);
    void Tell(const std::string& line) const;

    Setup m_setup;
};

}  // namespace quorvel
