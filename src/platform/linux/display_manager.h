#pragma once

#include <string>

namespace quorvel {

enum class DisplayManagerKind { None, Gdm, LightDm, Sddm, Other };

// The graphical login manager the machine starts: the one systemd's display-manager.service
// points at, else the one Debian's /etc/X11/default-display-manager names. `root` stands for "/"
// so tests can use a tree of their own.
struct DisplayManager {
    DisplayManagerKind kind = DisplayManagerKind::None;
    std::string name;  // its program or unit name ("gdm3", "lightdm", "sddm", ...)
};

DisplayManager FindDisplayManager(const std::string& root);

// Who the login manager logs on by itself, as its own configuration says.
struct DisplayManagerAutoLogin {
    bool enabled = false;
    std::string userName;
};

// GDM: [daemon] AutomaticLoginEnable and AutomaticLogin of /etc/gdm3/daemon.conf (or
// /etc/gdm/custom.conf). LightDM: autologin-user of [Seat:*] (or [SeatDefaults]) in
// /etc/lightdm/lightdm.conf. SDDM: [Autologin] User of /etc/sddm.conf.d/*.conf and /etc/sddm.conf,
// the later file winning. Anything else reads as off.
DisplayManagerAutoLogin ReadDisplayManagerAutoLogin(const std::string& root, DisplayManagerKind kind);

// True when the account service can write the login manager's settings: its configuration file
// exists. The service answers success but writes nothing when the file is missing.
bool DisplayManagerFileExists(const std::string& root, DisplayManagerKind kind);

}  // namespace quorvel
