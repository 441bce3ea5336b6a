/*
 * Turns a chosen macro name into the path it is saved under, and a list of lines into the file's
 * bytes.
 */
#include "core/macro/macro_file.h"

#include "core/text/ascii_blanks.h"

namespace quorvel {

std::string MacroSavePath(const std::string& chosen)
{
    // A name under four characters is compared whole, so "x" gains ".mco".
    const std::string_view tail = std::string_view(chosen).substr(chosen.size() < 4 ? 0 : chosen.size() - 4);
    if (TrimBlanks(tail) == ".mco") {
        return chosen;
    }
    return chosen + ".mco";
}

std::string FormatMacroFile(const std::vector<std::string>& lines)
{
    std::string contents;
    for (const std::string& line : lines) {
        contents += line;
        contents += "\r\n";
    }
    return contents;
}

}  // namespace quorvel
