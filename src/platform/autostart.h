#pragma once

#include <string>

namespace quorvel {

// Whether the program starts when the user logs on.
class Autostart {
public:
    virtual ~Autostart() = default;

    // The full executable path that starts at logon; empty when autostart is off. The caller
    // compares it exactly with its own path, so a moved copy shows as off.
    virtual std::string AutostartCommand() const = 0;
    // Both return why the change failed, or an empty text when it was made. The caller reads
    // AutostartCommand afterwards to show what is really there.
    virtual std::string SetAutostart(const std::string& executablePath) = 0;
    virtual std::string ClearAutostart() = 0;
};

}  // namespace quorvel
