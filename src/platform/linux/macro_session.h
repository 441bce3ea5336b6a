#pragma once

#include <string>

#include "platform/macro_replayer.h"

namespace quorvel {

// What the desktop session lets macros see and reach: RECORD watches and XTest injects only what
// passes through an X server, which on Wayland carries the X11 programs alone.
struct MacroSession {
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string x11Display;      // DISPLAY

    static MacroSession FromEnvironment();

    bool IsWayland() const;
    // Recording sees the user's whole input only on an X11 session.
    bool CanRecord() const;
    MacroReach Reach() const;
};

}  // namespace quorvel
