#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/security/ras_password_result.h"
#include "core/settings/profile_write_result.h"

namespace quorvel {

class SettingsStore;

// What "Save settings" of the connection window stores: the entry and user shown, the password
// typed and the two check boxes.
struct ConnectionChoice {
    std::string entry;
    std::string userName;
    std::string password;
    bool savePassword = false;
    bool autoConnect = false;
};

// The user names that have a password stored for `entry`, in file order, as the user typed them.
std::vector<std::string> StoredUserNames(const SettingsStore& settings, std::string_view entry);

// The password stored for `userName` of `entry`: nothing when none is ("*"), else its decoding,
// which fails for a damaged value.
std::optional<RasPasswordResult> StoredUserPassword(const SettingsStore& settings, std::string_view entry,
                                                    std::string_view userName);

// The last password saved: nothing when none is, else its decoding.
std::optional<RasPasswordResult> LastSavedPassword(const SettingsStore& settings);

// Writes the choice key by key; the per-entry password only with "Save Password" and when both
// names are more than blanks. `tickCount` fills an empty password's encoding. Stops at the first
// write that fails and returns it; a password too long to encode is refused before anything is
// written.
ProfileWriteResult SaveConnectionChoice(const SettingsStore& settings, const ConnectionChoice& choice,
                                        std::uint32_t tickCount);

}  // namespace quorvel
