#pragma once

#include <string>
#include <vector>

namespace quorvel {

// The name a macro is saved under: ".mco" is appended unless the name's last four characters,
// blanks trimmed, are exactly ".mco" (so "a.MCO" becomes "a.MCO.mco").
std::string MacroSavePath(const std::string& chosen);

// The bytes of a macro file: every line followed by carriage return and line feed.
std::string FormatMacroFile(const std::vector<std::string>& lines);

}  // namespace quorvel
