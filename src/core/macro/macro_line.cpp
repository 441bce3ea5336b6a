/*
 * Reads one replayed macro line. The time and the kind are split off at single spaces; the rest is
 * a mouse x and y when it holds another space, otherwise a key code. Every number must be a whole
 * decimal integer, and any failure yields nothing.
 */
#include "core/macro/macro_line.h"

#include <charconv>
#include <limits>

namespace quorvel {
namespace {

// The text before the first blank, and the rest after it; all of it when there is no blank.
std::pair<std::string_view, std::string_view> SplitAtBlank(std::string_view text)
{
    // Only one space separates, so two spaces in a row leave an empty part, and an empty part that
    // must hold a number is rejected.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, blank), text.substr(blank + 1)};
}

template <typename Number>
std::optional<Number> Decimal(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars must use up the whole text, so "12a", a leading '+' or a leading blank fails, and
    // so does a value out of range.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

MacroButtonAction ButtonOf(std::string_view kind)
{
    // Only a one-letter kind names a button; "M", an empty kind and unknown letters give a plain
    // move.
    if (kind.size() != 1) {
        return MacroButtonAction::None;
    }
    switch (kind.front()) {
        case 'L':
            return MacroButtonAction::LeftDown;
        case 'P':
            return MacroButtonAction::LeftUp;
        case 'R':
            return MacroButtonAction::RightDown;
        case 'H':
            return MacroButtonAction::RightUp;
        case 'D':
            return MacroButtonAction::MiddleDown;
        case 'E':
            return MacroButtonAction::MiddleUp;
        default:
            return MacroButtonAction::None;
    }
}

}  // namespace

std::optional<MacroLine> ParseMacroLine(std::string_view line)
{
    const auto [timeText, afterTime] = SplitAtBlank(line);
    const auto [kind, rest] = SplitAtBlank(afterTime);
    MacroLine parsed;
    const auto time = Decimal<long long>(timeText);
    if (!time) {
        return std::nullopt;
    }
    parsed.time = *time;
    // x and y are split at the rest's first space, so a third number makes y fail to parse.
    const std::size_t blank = rest.find(' ');
    if (blank != std::string_view::npos) {
        const auto x = Decimal<int>(rest.substr(0, blank));
        const auto y = Decimal<int>(rest.substr(blank + 1));
        if (!x || !y) {
            return std::nullopt;
        }
        parsed.mouse = true;
        parsed.x = *x;
        parsed.y = *y;
        parsed.button = ButtonOf(kind);
        return parsed;
    }
    const auto code = Decimal<int>(rest);
    if (!code) {
        return std::nullopt;
    }
    parsed.virtualKey = *code;
    parsed.press = kind == "K";
    return parsed;
}

}  // namespace quorvel
