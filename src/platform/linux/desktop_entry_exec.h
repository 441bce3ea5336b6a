#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The Exec key of a desktop entry, both layers of its escaping: an argument is quoted when it
// holds a reserved character (inside the quotes `"`, `` ` ``, `$` and `\` take a backslash) and
// `%` is doubled so it is not read as a field code; the value as a whole then escapes `\` and
// line breaks as every string value of the file does.
std::string DesktopEntryExecValue(const std::vector<std::string>& arguments);

// The arguments an Exec value names, or nothing when it cannot be read (an open quote, a stray
// field code). Field codes such as %U stand for what a launcher passes; they are dropped.
std::optional<std::vector<std::string>> ParseDesktopEntryExec(std::string_view value);

}  // namespace quorvel
