#include "core/settings/profile_index.h"

#include "core/settings/profile_document.h"
#include "core/settings/profile_line.h"
#include "core/text/ascii_blanks.h"

namespace quorvel {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string EntryName(std::string_view foldedSection, std::string_view key)
{
    std::string name(foldedSection);
    name += '\n';  // no name holds a line break
    name += FoldedProfileName(key);
    return name;
}

}  // namespace

ProfileIndex::ProfileIndex(std::string_view contents)
{
    // A byte-order mark left by an editor must not hide the first section.
    if (contents.starts_with(kUtf8Mark)) {
        contents.remove_prefix(kUtf8Mark.size());
    }
    std::string section;
    bool sectionSeen = false;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = contents.size();
        }
        const ProfileLine line = ParseProfileLine(contents.substr(start, end - start));
        if (line.kind == ProfileLine::Kind::Section) {
            section = FoldedProfileName(line.name);
            sectionSeen = true;
        } else if (sectionSeen && line.kind == ProfileLine::Kind::Key) {
            m_sectionsWithKeys.insert(section);
            // emplace keeps the first of repeated keys, as a reader from the top finds it.
            m_values.emplace(EntryName(section, line.name),
                             UnquoteProfileValue(line.value).substr(0, ProfileDocument::kMaxValueLength));
        }
        start = end + 1;  // an empty line between CR and LF means nothing
    }
}

std::optional<std::string> ProfileIndex::Value(std::string_view section, std::string_view key) const
{
    const auto found = m_values.find(EntryName(FoldedProfileName(TrimBlanks(section)), TrimBlanks(key)));
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool ProfileIndex::HasKeys(std::string_view section) const
{
    return m_sectionsWithKeys.contains(FoldedProfileName(TrimBlanks(section)));
}

}  // namespace quorvel
