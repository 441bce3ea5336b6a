/*
 * Splits one profile line into its kind, name and value without copying; the views point into the
 * caller's text. A first non-blank "[" makes a section line before anything else is checked, then
 * ";" a comment. A key needs a non-blank name before the first "=". Stored values and names are
 * then unquoted or case-folded for lookups.
 */
#include "core/settings/profile_line.h"

#include "core/text/ascii_blanks.h"
#include "core/text/ascii_case.h"

namespace quorvel {

ProfileLine ParseProfileLine(std::string_view text)
{
    ProfileLine line;
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) {
        return line;
    }
    if (trimmed.front() == '[') {
        // Up to the last "]" so that a name holding "]" still reads back whole.
        std::string_view inner = trimmed.substr(1);
        // The last "]" closes the name: "[a]b]" gives "a]b". A line such as "[abc" with no "]" is
        // still a section, named "abc".
        const auto close = inner.rfind(']');
        if (close != std::string_view::npos) {
            inner = inner.substr(0, close);
        }
        line.kind = ProfileLine::Kind::Section;
        line.name = TrimBlanks(inner);
        return line;
    }
    if (trimmed.front() == ';') {
        line.kind = ProfileLine::Kind::Comment;
        return line;
    }
    // Searched in the untrimmed text so valueStart is an offset into the original line: "  k = v"
    // has "=" at 4 and the value starts at 6.
    const auto equals = text.find('=');
    const std::string_view name =
        equals == std::string_view::npos ? std::string_view() : TrimBlanks(text.substr(0, equals));
    if (name.empty()) {
        line.kind = ProfileLine::Kind::Other;
        return line;
    }
    // Reached only when an "=" was found, since a missing one left the name empty and returned
    // above.
    std::size_t start = equals + 1;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    line.kind = ProfileLine::Kind::Key;
    line.name = name;
    line.value = TrimBlanks(text.substr(start));
    line.valueStart = start;
    return line;
}

namespace {

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

}  // namespace

std::string_view UnquoteProfileValue(std::string_view value)
{
    // Both ends must be the same quote: "'a\"" stays as it is, and a lone quote is too short to
    // unwrap.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string FoldedProfileName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) {
        c = FoldAsciiCase(c);
    }
    return folded;
}

}  // namespace quorvel
