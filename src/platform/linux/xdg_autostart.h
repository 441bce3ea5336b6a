#pragma once

#include <string>

#include "platform/autostart.h"

namespace quorvel {

// Starting at logon through the XDG autostart folder: our own entry, quorvel.desktop, whose Exec
// is the executable's full path. Off means the entry is gone: systemd's autostart generator does
// not honour a flag that switches an entry off, so only deleting it is sure to work everywhere.
class XdgAutostart final : public Autostart {
public:
    static constexpr const char* kEntryName = "quorvel.desktop";

    // `folder` is the autostart folder itself.
    explicit XdgAutostart(std::string folder) : m_folder(std::move(folder)) {}

    // $XDG_CONFIG_HOME/autostart (default ~/.config/autostart).
    static std::string DefaultFolder();

    // The executable of our entry, when the entry is there, is not Hidden and runs one program
    // without arguments; otherwise empty.
    std::string AutostartCommand() const override;
    std::string SetAutostart(const std::string& executablePath) override;
    std::string ClearAutostart() override;

    std::string EntryPath() const;

private:
    std::string m_folder;
};

}  // namespace quorvel
