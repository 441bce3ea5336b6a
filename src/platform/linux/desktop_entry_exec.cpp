#include "platform/linux/desktop_entry_exec.h"

namespace quorvel {
namespace {

constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string QuotedArgument(const std::string& argument)
{
    std::string percentDoubled;
    for (const char c : argument) {
        percentDoubled += c;
        if (c == '%') {
            percentDoubled += '%';
        }
    }
    const bool needsQuotes =
        percentDoubled.empty() || percentDoubled.find_first_of(kReserved) != std::string::npos;
    if (!needsQuotes) {
        return percentDoubled;
    }
    std::string quoted = "\"";
    for (const char c : percentDoubled) {
        if (kEscapedInQuotes.find(c) != std::string_view::npos) {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// The string-value layer: what a file reader gives back before Exec's own rules apply.
std::string EscapedString(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string UnescapedString(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        switch (text[++i]) {
            case 's':
                plain += ' ';
                break;
            case 'n':
                plain += '\n';
                break;
            case 't':
                plain += '\t';
                break;
            case 'r':
                plain += '\r';
                break;
            case '\\':
                plain += '\\';
                break;
            default:
                plain += '\\';
                plain += text[i];
        }
    }
    return plain;
}

}  // namespace

std::string DesktopEntryExecValue(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += QuotedArgument(argument);
    }
    return EscapedString(line);
}

std::optional<std::vector<std::string>> ParseDesktopEntryExec(std::string_view value)
{
    const std::string line = UnescapedString(value);
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool fieldCode = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (inArgument && !fieldCode) {
                arguments.push_back(current);
            }
            current.clear();
            inArgument = false;
            fieldCode = false;
            continue;
        }
        inArgument = true;
        if (c == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                const bool pair =
                    i + 1 < line.size() &&
                    ((line[i] == '\\' && kEscapedInQuotes.find(line[i + 1]) != std::string_view::npos) ||
                     (line[i] == '%' && line[i + 1] == '%'));
                if (pair) {
                    ++i;
                }
                current += line[i];
            }
            if (i >= line.size()) {
                return std::nullopt;  // the quote never closes
            }
            continue;
        }
        if (c == '%') {
            if (i + 1 == line.size()) {
                return std::nullopt;
            }
            if (line[++i] == '%') {
                current += '%';
            } else {
                fieldCode = true;
            }
            continue;
        }
        current += c;
    }
    if (inArgument && !fieldCode) {
        arguments.push_back(current);
    }
    return arguments;
}

}  // namespace quorvel
