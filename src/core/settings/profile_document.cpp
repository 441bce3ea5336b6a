/*
 * Holds an INI-style profile as lines, each with the exact ending it was read with, so Contents
 * gives back unchanged lines byte for byte. Every lookup parses the lines afresh, matching section
 * and key names regardless of ASCII case and skipping a byte-order mark on the first line.
 * SetValue edits a line in place or inserts new lines, which take the file's first line ending, or
 * CRLF when it has none.
 */
#include "core/settings/profile_document.h"

#include <unordered_set>
#include <utility>

#include "core/settings/profile_line.h"
#include "core/text/ascii_blanks.h"
#include "core/text/ascii_case.h"

namespace quorvel {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string StoredForm(std::string_view value)
{
    // Quotes are added when the value has outer blanks or when UnquoteProfileValue would change
    // it, so reading it back gives the same text. An empty value is stored bare.
    const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                                                UnquoteProfileValue(value) != value);
    if (needsQuotes) {
        return "\"" + std::string(value) + "\"";
    }
    return std::string(value);
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Names as spelt at their first appearance; a set of folded names keeps this linear, since a
// language file may hold hundreds of thousands of keys.
class UniqueNames {
public:
    void Add(std::string_view name)
    {
        // The set insert succeeds only for the first name that folds to a given form, so later
        // spellings of it are dropped.
        if (m_seen.insert(FoldedProfileName(name)).second) {
            m_names.emplace_back(name);
        }
    }
    std::vector<std::string> Take() { return std::move(m_names); }

private:
    std::unordered_set<std::string> m_seen;
    std::vector<std::string> m_names;
};

}  // namespace

ProfileDocument::ProfileDocument(std::string_view contents)
{
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < contents.size()) {
        const char c = contents[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        // A CR followed by LF is one ending, and a lone CR or LF is an ending on its own. For
        // example, "a\r\nb\rc" gives a, b and c with endings CRLF, CR and none.
        const std::size_t endLength =
            (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n') ? 2 : 1;
        m_lines.push_back(
            {std::string(contents.substr(start, i - start)), std::string(contents.substr(i, endLength))});
        if (m_lineEnd.empty()) {
            m_lineEnd = m_lines.back().ending;
        }
        i += endLength;
        start = i;
    }
    if (start < contents.size()) {
        m_lines.push_back({std::string(contents.substr(start)), std::string()});
    }
    if (m_lineEnd.empty()) {
        m_lineEnd = "\r\n";
    }
}

std::size_t ProfileDocument::LeadSkip(std::size_t index) const
{
    // A byte-order mark left by an editor must not hide the first section.
    return index == 0 && m_lines[0].text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const
{
    const std::string_view wantedKey = TrimBlanks(key);
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const ProfileLine line = ParseProfileLine(std::string_view(m_lines[i].text).substr(LeadSkip(i)));
        if (line.kind == ProfileLine::Kind::Section) {
            // Each header resets inSection, so a later section with the same name is searched too,
            // and the first matching key in file order wins.
            inSection = EqualsIgnoreAsciiCase(line.name, TrimBlanks(section));
        } else if (inSection && line.kind == ProfileLine::Kind::Key &&
                   EqualsIgnoreAsciiCase(line.name, wantedKey)) {
            return std::string(UnquoteProfileValue(line.value).substr(0, kMaxValueLength));
        }
    }
    return std::nullopt;
}

std::vector<std::string> ProfileDocument::KeyNames(std::string_view section) const
{
    UniqueNames names;
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const ProfileLine line = ParseProfileLine(std::string_view(m_lines[i].text).substr(LeadSkip(i)));
        if (line.kind == ProfileLine::Kind::Section) {
            inSection = EqualsIgnoreAsciiCase(line.name, TrimBlanks(section));
        } else if (inSection && line.kind == ProfileLine::Kind::Key) {
            names.Add(line.name);
        }
    }
    return names.Take();
}

std::vector<std::string> ProfileDocument::SectionNames() const
{
    UniqueNames names;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const ProfileLine line = ParseProfileLine(std::string_view(m_lines[i].text).substr(LeadSkip(i)));
        if (line.kind == ProfileLine::Kind::Section && !line.name.empty()) {
            names.Add(line.name);
        }
    }
    return names.Take();
}

void ProfileDocument::EnsureEnded(std::size_t index)
{
    // The last line may have no ending, and a line placed after it would otherwise join it.
    if (m_lines[index].ending.empty()) {
        m_lines[index].ending = m_lineEnd;
    }
}

std::string ProfileDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view sectionName = TrimBlanks(section);
    const std::string_view keyName = TrimBlanks(key);
    if (sectionName.empty()) {
        return "the section name is empty";
    }
    if (keyName.empty()) {
        return "the key name is empty";
    }
    if (HasLineBreak(sectionName) || HasLineBreak(keyName) || HasLineBreak(value)) {
        return "a line break cannot be stored";
    }
    // A key containing '=' or starting with '[' or ';' would not be read back as this key, so it
    // is refused. Each refusal returns a message; an empty string means the value was set.
    if (keyName.find('=') != std::string_view::npos || keyName.front() == '[' || keyName.front() == ';') {
        return "the key name '" + std::string(keyName) + "' cannot be stored";
    }

    bool inSection = false;
    bool sectionSeen = false;
    std::size_t insertAfter = 0;  // last non-blank line of the first matching section
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::size_t skip = LeadSkip(i);
        const ProfileLine line = ParseProfileLine(std::string_view(m_lines[i].text).substr(skip));
        if (line.kind == ProfileLine::Kind::Section) {
            if (inSection) {
                // The first section of that name is where a new key goes, so stop tracking it.
                inSection = false;
                sectionSeen = true;
            }
            // A repeated section of the same name is still searched for the key, but insertAfter
            // stays in the first one because sectionSeen is already set.
            if (EqualsIgnoreAsciiCase(line.name, sectionName)) {
                inSection = true;
                if (!sectionSeen) {
                    insertAfter = i;
                }
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (line.kind == ProfileLine::Kind::Key && EqualsIgnoreAsciiCase(line.name, keyName)) {
            m_lines[i].text.replace(skip + line.valueStart, std::string::npos, StoredForm(value));
            return {};
        }
        // Blank lines are passed over, so a new key follows the section's last non-blank line. For
        // example, with "[A]", "x=1", "", "[B]", key y for A goes in at index 2, before the blank
        // line.
        if (line.kind != ProfileLine::Kind::Blank && !sectionSeen) {
            insertAfter = i;
        }
    }
    if (inSection) {
        sectionSeen = true;
    }

    const std::string keyLine = std::string(keyName) + "=" + StoredForm(value);
    if (sectionSeen) {
        EnsureEnded(insertAfter);
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAfter) + 1, {keyLine, m_lineEnd});
        return {};
    }
    // No section of that name exists, so a header and the key are appended at the end of the file.
    if (!m_lines.empty()) {
        EnsureEnded(m_lines.size() - 1);
        // A blank line between sections keeps the file readable by hand.
        if (!TrimBlanks(m_lines.back().text).empty()) {
            m_lines.push_back({std::string(), m_lineEnd});
        }
    }
    m_lines.push_back({"[" + std::string(sectionName) + "]", m_lineEnd});
    m_lines.push_back({keyLine, m_lineEnd});
    return {};
}

std::string ProfileDocument::Contents() const
{
    std::string out;
    for (const auto& line : m_lines) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

}  // namespace quorvel
