// The names the connection window stores a password under: a dial-up entry becomes a settings
// section and a user a key. Any name without a line break must be stored, come back from the file
// as the same name (bar blanks at its ends) and never reach another entry's or user's value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/security/ini_name_escape.h"
#include "core/settings/profile_document.h"
#include "core/settings/settings_register.h"
#include "core/text/ascii_blanks.h"
#include "core/text/ascii_case.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

bool HoldsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string_view WithoutPrefix(std::string_view name, std::string_view prefix)
{
    FUZZ_CHECK(name.starts_with(prefix));
    return name.substr(prefix.size());
}

// The name as the window would list it again from the file: the one section and the one key.
void CheckReadBack(const ProfileDocument& document, std::string_view entry, std::string_view user)
{
    const auto sections = document.SectionNames();
    FUZZ_CHECK(sections.size() == 1);
    FUZZ_CHECK(UnescapeIniName(WithoutPrefix(sections[0], settings::kRasEntrySectionPrefix)) ==
               TrimBlanks(entry));
    const auto keys = document.KeyNames(sections[0]);
    FUZZ_CHECK(keys.size() == 1);
    FUZZ_CHECK(UnescapeIniName(WithoutPrefix(keys[0], settings::kRasUserKeyPrefix)) == TrimBlanks(user));
}

}  // namespace

// Pieces 0 and 1 are an entry and a user name, pieces 2 and 3 another pair.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts = fuzz::SplitAtNul(fuzz::AsText(data, size));
    const std::string_view entry = parts[0];
    const std::string_view user = fuzz::PartOr(parts, 1);

    const std::string escapedEntry = EscapeIniName(entry);
    const std::string escapedUser = EscapeIniName(user);
    FUZZ_CHECK(UnescapeIniName(escapedEntry) == TrimBlanks(entry));
    FUZZ_CHECK(UnescapeIniName(escapedUser) == TrimBlanks(user));
    FUZZ_CHECK(escapedUser.find('=') == std::string::npos);
    UnescapeIniName(entry);  // a hand-edited key

    if (HoldsLineBreak(entry) || HoldsLineBreak(user)) {
        return 0;
    }
    const std::string section = settings::RasEntrySection(entry);
    const std::string key = settings::RasUserKey(user);
    ProfileDocument document("");
    FUZZ_CHECK(document.SetValue(section, key, "31337").empty());
    FUZZ_CHECK(document.Value(section, key) == "31337");
    const ProfileDocument reread(document.Contents());
    FUZZ_CHECK(reread.Value(section, key) == "31337");
    CheckReadBack(reread, entry, user);

    // A second pair whose names differ must not overwrite the first.
    const std::string_view otherEntry = fuzz::PartOr(parts, 2);
    const std::string_view otherUser = fuzz::PartOr(parts, 3);
    if (parts.size() < 4 || HoldsLineBreak(otherEntry) || HoldsLineBreak(otherUser)) {
        return 0;
    }
    const std::string otherSection = settings::RasEntrySection(otherEntry);
    const std::string otherKey = settings::RasUserKey(otherUser);
    FUZZ_CHECK(document.SetValue(otherSection, otherKey, "*").empty());
    if (TrimBlanks(entry) != TrimBlanks(otherEntry) || TrimBlanks(user) != TrimBlanks(otherUser)) {
        // Names differing only in letter case share a section or key: the settings file cannot
        // tell them apart.
        const bool sameEntry = EqualsIgnoreAsciiCase(section, otherSection);
        const bool sameUser = EqualsIgnoreAsciiCase(key, otherKey);
        if (!(sameEntry && sameUser)) {
            FUZZ_CHECK(document.Value(section, key) == "31337");
        }
    }
    return 0;
}
