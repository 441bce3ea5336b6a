#include "platform/linux/macro_session.h"

#include <QString>

namespace quorvel {

MacroSession MacroSession::FromEnvironment()
{
    return MacroSession{qEnvironmentVariable("XDG_SESSION_TYPE").toStdString(),
                        qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                        qEnvironmentVariable("DISPLAY").toStdString()};
}

bool MacroSession::IsWayland() const
{
    if (!sessionType.empty()) {
        return sessionType == "wayland";
    }
    return !waylandDisplay.empty();
}

bool MacroSession::CanRecord() const
{
    // On Wayland the X server is Xwayland: it would record an all but empty macro.
    return !x11Display.empty() && !IsWayland();
}

MacroReach MacroSession::Reach() const
{
    if (x11Display.empty()) {
        return MacroReach::Nothing;
    }
    return IsWayland() ? MacroReach::X11WindowsOnly : MacroReach::Everything;
}

}  // namespace quorvel
