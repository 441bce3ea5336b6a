#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/macro/macro_line.h"

namespace quorvel {

struct PlannedMacroEvent {
    // When to inject it, counted from the moment the replay starts (after its lead-in).
    std::chrono::milliseconds at{0};
    MacroLine line;
};

struct MacroReplayPlan {
    std::vector<PlannedMacroEvent> events;
    // False when a malformed line ended the plan before the last line.
    bool complete = true;
};

// Lines 1 onward of a macro file (line 0 names a program and is not replayed). Each event waits
// for its time less the previous line's time; a zero or negative gap does not wait. The moments
// are absolute, so a replay that sleeps towards each one never lets late wake-ups add up.
MacroReplayPlan PlanMacroReplay(const std::vector<std::string>& lines);

}  // namespace quorvel
