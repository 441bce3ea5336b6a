#pragma once

#include <optional>
#include <string>

#include "core/commands/new_task_request.h"
#include "core/editor/action_rules.h"
#include "core/editor/task_draft.h"
#include "core/time/civil_time.h"

namespace quorvel {

struct DraftFromRequestResult {
    std::optional<TaskDraft> draft;
    std::string error;  // why there is no draft, for the user
};

// The task a command-line request describes, checked by the editor's own rules: the action boxes
// are ticked through ActionRules (so only what the editor could hold together stays ticked, and
// Power on asks `environment` whether the clock can wake the machine), targets and the title must
// fit in a task line, dates and days must exist, and a count-down needs an action that counts
// down. Dates not given default as in a new task at `now`. Any fault gives no draft and a message.
DraftFromRequestResult DraftFromRequest(const NewTaskRequest& request, const LocalMoment& now,
                                        ActionRulesEnvironment environment);

}  // namespace quorvel
