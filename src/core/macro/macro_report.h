#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// A key report with this code ends the recording (and is still recorded). The recorder library
// reports it for Ctrl+Esc.
inline constexpr int kStopRecordingCode = 122;

// The recorder reports mouse events by window-message number and keys by virtual-key code; these
// codes count as mouse reports.
bool IsMouseReport(int code);

// The kind letter of a mouse line for a reported message number; empty when the table has none.
std::string MouseKindLetter(int message);

// The macro line for one report `elapsedMs` after the recording started. `keyFlags` bit 31 marks
// a released key; `x` and `y` are the pointer position, used by mouse lines.
std::string MacroLineForReport(int code, std::uint32_t keyFlags, int x, int y, long long elapsedMs);

}  // namespace quorvel
