#pragma once

#include <string_view>

namespace quorvel {

// Marks a task without a count-down: its actions run at once.
inline constexpr int kNoCountdown = -1;

// The longest count-down in seconds: one day. The editor takes no more, and a longer stored one
// (another copy's task file, a hand edit) is read as this.
inline constexpr int kMaxCountdown = 86400;

// Reads a task's Countdown field. Empty: kNoCountdown. A decimal number of seconds (blanks
// around it allowed): that number, or kMaxCountdown for a larger one however many digits it
// has. Anything else (letters, a sign) is a damaged field and reads as 0, a reminder that waits
// for the user: acting at once on it could power the machine off without warning.
int ReadCountdown(std::string_view field);

// True when the field holds a number of seconds larger than kMaxCountdown, which ReadCountdown
// reads as kMaxCountdown.
bool CountdownBeyondMax(std::string_view field);

}  // namespace quorvel
