// A settings (INI) file: read as it stands, written to, and read back from the written text. A
// file comes back byte for byte when nothing changed; a write either is refused for a stated
// reason and changes nothing, or reads back as written and leaves every other value alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/profile_document.h"
#include "core/text/ascii_blanks.h"
#include "core/text/ascii_case.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

constexpr std::size_t kMaxWrites = 8;

// Every (section, key) the file lists, with its value.
using Snapshot = std::vector<std::pair<std::pair<std::string, std::string>, std::string>>;

Snapshot ValuesOf(const ProfileDocument& document)
{
    Snapshot values;
    for (const std::string& section : document.SectionNames()) {
        for (const std::string& key : document.KeyNames(section)) {
            const auto value = document.Value(section, key);
            FUZZ_CHECK(value.has_value());
            FUZZ_CHECK(value->size() <= ProfileDocument::kMaxValueLength);
            values.push_back({{section, key}, *value});
        }
    }
    return values;
}

bool Refusable(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view sectionName = TrimBlanks(section);
    const std::string_view keyName = TrimBlanks(key);
    const auto breaks = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    return sectionName.empty() || keyName.empty() || breaks(sectionName) || breaks(keyName) ||
           breaks(value) || keyName.find('=') != std::string_view::npos || keyName.front() == '[' ||
           keyName.front() == ';';
}

void CheckWrite(ProfileDocument& document, std::string_view section, std::string_view key,
                std::string_view value)
{
    const std::string before = document.Contents();
    const Snapshot others = ValuesOf(document);

    const std::string refusal = document.SetValue(section, key, value);
    if (!refusal.empty()) {
        FUZZ_CHECK(Refusable(section, key, value));
        FUZZ_CHECK(document.Contents() == before);
        return;
    }
    FUZZ_CHECK(!Refusable(section, key, value));

    const std::string expected(value.substr(0, ProfileDocument::kMaxValueLength));
    const ProfileDocument reread(document.Contents());
    FUZZ_CHECK(document.Value(section, key) == expected);
    FUZZ_CHECK(reread.Value(section, key) == expected);
    for (const auto& [names, old] : others) {
        const bool written = EqualsIgnoreAsciiCase(TrimBlanks(names.first), TrimBlanks(section)) &&
                             EqualsIgnoreAsciiCase(TrimBlanks(names.second), TrimBlanks(key));
        if (!written) {
            FUZZ_CHECK(document.Value(names.first, names.second) == old);
            FUZZ_CHECK(reread.Value(names.first, names.second) == old);
        }
    }
}

}  // namespace

// Piece 0 is the file; each later three pieces are a section, a key and a value to write.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts = fuzz::SplitAtNul(fuzz::AsText(data, size));
    ProfileDocument document(parts[0]);
    FUZZ_CHECK(document.Contents() == parts[0]);
    ValuesOf(document);
    for (std::size_t i = 1, writes = 0; i < parts.size() && writes < kMaxWrites; i += 3, ++writes) {
        CheckWrite(document, parts[i], fuzz::PartOr(parts, i + 1), fuzz::PartOr(parts, i + 2));
    }
    return 0;
}
