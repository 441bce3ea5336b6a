#pragma once

#include <string>

#include "core/executor/executor_settings.h"
#include "core/executor/executor_step.h"
#include "core/tasks/task_record.h"
#include "core/text/lang_lookup.h"
#include "core/time/civil_time.h"
#include "core/time/time_format.h"

namespace quorvel {

// True for the actions that end the session or put the machine away: shut down, restart, log
// off, stand by and hibernate.
bool IsPowerOrSessionEvent(ReminderEvent event);

// What carrying out a task whose occurrence `due` passed unseen does. Nobody chose to have the
// machine go down at this later moment, so each power or session action becomes a reminder that
// waits for confirmation, whatever the task's count-down; every other action runs as the task
// says (PlanTaskRun). Like PlanTaskRun it starts by stopping the tick and ends with the rebuild.
ExecutorPlan PlanMissedTaskRun(const TaskRecord& record, const LocalMoment& due, const Date& today,
                               const TimeFormat& format, const ExecutorSettings& settings);

// The line a reminder of a missed task shows: that it was missed and when it was due, in the
// user's short date and long time formats. `lang` is the reminder's section.
std::string MissedTaskNote(const LocalMoment& due, const TimeFormat& format, const LangLookup& lang);

}  // namespace quorvel
