#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// What a mouse line does after the pointer has been put at its position.
enum class MacroButtonAction {
    None,  // a move, or a kind letter without a button
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    MiddleDown,
    MiddleUp,
};

// One line of a macro file after line 0, as read for replay.
struct MacroLine {
    long long time = 0;  // milliseconds from the start of the recording
    bool mouse = false;  // a mouse line; otherwise a key line
    int x = 0;
    int y = 0;
    MacroButtonAction button = MacroButtonAction::None;
    int virtualKey = 0;
    bool press = false;  // key lines: "K" presses, any other kind releases
};

// Splits a line the way the replay reads it: time, kind, then either x and y or the key code.
// Nothing when a number in it is not a decimal integer; the replay ends there.
std::optional<MacroLine> ParseMacroLine(std::string_view line);

}  // namespace quorvel
