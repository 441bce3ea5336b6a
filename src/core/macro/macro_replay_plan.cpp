/*
 * Builds replay events at absolute offsets by summing each line's positive gap from the line
 * before, stopping at the first line that does not parse.
 */
#include "core/macro/macro_replay_plan.h"

namespace quorvel {

MacroReplayPlan PlanMacroReplay(const std::vector<std::string>& lines)
{
    MacroReplayPlan plan;
    long long previous = 0;
    long long elapsed = 0;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::optional<MacroLine> line = ParseMacroLine(lines[index]);
        if (!line) {
            plan.complete = false;
            break;
        }
        // Times 100, 50, 80 give offsets 100, 100, 130: a step back waits nothing but becomes the
        // base for the next gap.
        if (line->time > previous) {
            elapsed += line->time - previous;
        }
        previous = line->time;
        plan.events.push_back(PlannedMacroEvent{std::chrono::milliseconds(elapsed), *line});
    }
    return plan;
}

}  // namespace quorvel
