#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/editor/action_box.h"
#include "core/editor/task_draft.h"

namespace quorvel {

// A new task as the command line gives it: every value still the text that was typed, so that
// the editor's own rules decide what may be stored (see DraftFromRequest).
struct NewTaskRequest {
    std::string time;  // a time of day, e.g. "22:30" or "22:30:15"
    Repetition repetition = Repetition::Daily;
    std::string repetitionValue;  // Once: "YYYY-MM-DD"; Monthly: a day; Annually: "MM-DD"; Weekly: days
    // Each action with its target (empty for an action without one), in the order given.
    std::vector<std::pair<ActionBox, std::string>> actions;
    std::string programParameters;  // Launch Program's parameters
    std::optional<std::string> countdown;
    std::string title;
    bool disabled = false;
};

}  // namespace quorvel
