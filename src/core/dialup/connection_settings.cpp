/*
 * Reads and writes the dial-up connection choices through a SettingsStore. A per-entry password is
 * kept in the entry's section under a key made of a fixed prefix and the user name. The last-used
 * entry, user name, password and switches are kept under fixed keys. SaveConnectionChoice writes
 * the entry, user name and auto-connect first. It then either clears the last password or stores
 * the encoded password as the last one and for the entry and user. Stored passwords are read back
 * through DecodeRasPassword.
 */
#include "core/dialup/connection_settings.h"

#include "core/security/ini_name_escape.h"
#include "core/security/ras_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"

namespace quorvel {
namespace {

// The original kept user names in a 100-character buffer; longer keys are cut the same way.
constexpr std::size_t kUserNameLimit = 100;

}  // namespace

// Only keys longer than the prefix count, so a bare prefix key gives no empty name. The name part
// is cut to kUserNameLimit characters while still escaped, then unescaped.
std::vector<std::string> StoredUserNames(const SettingsStore& settings, std::string_view entry)
{
    std::vector<std::string> names;
    const std::string_view prefix = settings::kRasUserKeyPrefix;
    for (const std::string& key : settings.KeyNames(settings::RasEntrySection(entry))) {
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(UnescapeIniName(std::string_view(key).substr(prefix.size(), kUserNameLimit)));
        }
    }
    return names;
}

std::optional<RasPasswordResult> StoredUserPassword(const SettingsStore& settings, std::string_view entry,
                                                    std::string_view userName)
{
    // kRasNoPassword serves as both the default and the stored "none", so a missing key and a
    // stored marker both give nothing.
    const std::string stored = settings.ReadText(settings::RasEntrySection(entry),
                                                 settings::RasUserKey(userName), settings::kRasNoPassword);
    if (stored == settings::kRasNoPassword) {
        return std::nullopt;
    }
    return DecodeRasPassword(stored);
}

std::optional<RasPasswordResult> LastSavedPassword(const SettingsStore& settings)
{
    const std::string stored = settings.Read(settings::kLastPassword);
    if (stored.empty()) {
        return std::nullopt;
    }
    return DecodeRasPassword(stored);
}

ProfileWriteResult SaveConnectionChoice(const SettingsStore& settings, const ConnectionChoice& choice,
                                        std::uint32_t tickCount)
{
    RasPasswordResult encoded;
    // Encoding comes first, so a password that cannot be encoded is refused before any key is
    // written.
    if (choice.savePassword) {
        encoded = EncodeRasPassword(choice.password, tickCount);
        if (!encoded.ok()) {
            return {encoded.error, encoded.error};
        }
    }
    // Each write runs only while the previous one worked; the first failure is returned as it is.
    ProfileWriteResult written = settings.Write(settings::kLastEntryName, choice.entry);
    if (written.ok()) {
        written = settings.Write(settings::kLastUserName, choice.userName);
    }
    if (written.ok()) {
        written = settings.SetSwitch(settings::kLastAutoConnect, choice.autoConnect);
    }
    if (!written.ok()) {
        return written;
    }
    if (!choice.savePassword) {
        // Passwords stored per entry and user stay: they fill the field when that user comes back.
        written = settings.Write(settings::kLastPassword, "");
        return written.ok() ? settings.SetSwitch(settings::kLastSavePassword, false) : written;
    }
    written = settings.Write(settings::kLastPasswordSaved, encoded.text);
    if (written.ok()) {
        written = settings.SetSwitch(settings::kLastSavePassword, true);
    }
    // The per-entry password is skipped when either name escapes to nothing; the successful write
    // result is returned then.
    if (!written.ok() || EscapeIniName(choice.entry).empty() || EscapeIniName(choice.userName).empty()) {
        return written;
    }
    return settings.WriteText(settings::RasEntrySection(choice.entry), settings::RasUserKey(choice.userName),
                              encoded.text);
}

}  // namespace quorvel
