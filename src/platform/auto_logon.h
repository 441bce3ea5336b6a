#pragma once

#include <string>

namespace quorvel {

// Whether this program can change the automatic logon, and if not, why not.
enum class AutoLogonSupport {
    Available,
    NoDisplayManager,     // no graphical login manager was found
    OtherDisplayManager,  // one whose settings we do not change; displayManager names it
    NoSettingsFile,       // a login manager we can change, but its settings file is missing
    NoAccountService,     // the system service that changes the setting is not there
};

struct AutoLogonAvailability {
    AutoLogonSupport support = AutoLogonSupport::Available;
    std::string displayManager;  // the login manager's program name, where one was found
};

struct AutoLogonSettings {
    bool enabled = false;
    std::string userName;
    std::string password;  // empty where the platform neither needs nor keeps one
};

// Logs a user on automatically when the computer starts. Changing it needs administrator
// rights, as the login manager's settings are the machine's, not the user's.
class AutoLogon {
public:
    virtual ~AutoLogon() = default;

    // The state the login manager will really act on. Unreadable settings read as off with empty
    // texts.
    virtual AutoLogonSettings ReadAutoLogon() const = 0;

    // Whether the setting can be changed from here at all, asked once at start-up.
    virtual AutoLogonAvailability Availability() const = 0;

    // False when this user may not change the setting, so the caller can say so before the user
    // fills in the fields. Asks without changing anything.
    virtual bool CanChangeAutoLogon() = 0;

    // The caller reads the settings back afterwards: a change the system refused or did not
    // carry out shows there.
    virtual void EnableAutoLogon(const std::string& userName, const std::string& password) = 0;

    // Leaves the stored user name (and password) in place for the next time it is switched on.
    virtual void DisableAutoLogon() = 0;
};

}  // namespace quorvel
