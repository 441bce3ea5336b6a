#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quorvel {

// Which windows injected input can reach on this desktop.
enum class MacroReach {
    Everything,      // an X11 session
    X11WindowsOnly,  // Wayland with an X server beside it: only X11 programs get the input
    Nothing,         // no X server at all
};

// Called once the replay has ended, on the replay's own thread: `complete` is false when a
// malformed line or a lost display ended it early.
using MacroReplayDone = std::function<void(bool complete)>;

// Injects a recorded keyboard/mouse macro. Runs on a thread of its own and returns at once, so
// the user-interface thread stays free while the input plays.
class MacroReplayer {
public:
    virtual ~MacroReplayer() = default;

    // `lines` are the macro file's lines as the caller loaded them from `file`; line 0 names the
    // program to open first and is not replayed (the caller opens it). The events start after
    // `leadIn`, giving that program time to show its window. `done` may be empty.
    virtual void ReplayMacro(const std::string& file, std::vector<std::string> lines,
                             std::chrono::milliseconds leadIn, MacroReplayDone done) = 0;

    virtual MacroReach Reach() const = 0;
};

}  // namespace quorvel
