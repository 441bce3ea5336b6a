#include "core/executor/countdown_field.h"

#include <optional>

#include "core/text/ascii_blanks.h"

namespace quorvel {
namespace {

// The seconds a field of decimal digits names, up to kMaxCountdown + 1 (anything larger stops
// there, so no number of digits overflows); nothing for a field that is not all digits.
std::optional<int> DigitsValue(std::string_view field)
{
    const std::string_view digits = TrimBlanks(field);
    if (digits.empty()) {
        return std::nullopt;
    }
    int seconds = 0;
    for (const char c : digits) {
        // A leading "-" is as damaged as letters.
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (seconds <= kMaxCountdown) {
            seconds = seconds * 10 + (c - '0');
        }
    }
    return seconds > kMaxCountdown ? kMaxCountdown + 1 : seconds;
}

}  // namespace

int ReadCountdown(std::string_view field)
{
    if (field.empty()) {
        return kNoCountdown;
    }
    const std::optional<int> seconds = DigitsValue(field);
    if (!seconds) {
        return 0;
    }
    return *seconds > kMaxCountdown ? kMaxCountdown : *seconds;
}

bool CountdownBeyondMax(std::string_view field)
{
    const std::optional<int> seconds = DigitsValue(field);
    return seconds && *seconds > kMaxCountdown;
}

}  // namespace quorvel
