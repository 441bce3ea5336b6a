/*
 * Plans the run of a task occurrence that passed unseen, and words the note its reminders show.
 * PlanMissedTaskRun hands a copy of the task without its power and session actions to PlanTaskRun.
 * It then builds one waiting reminder for each such action of the original task and splices those
 * reminders into that plan.
 */
#include "core/executor/missed_task_plan.h"

#include <algorithm>

#include "core/executor/task_actions.h"
#include "core/executor/task_run_plan.h"

namespace quorvel {

bool IsPowerOrSessionEvent(ReminderEvent event)
{
    switch (event) {
        case ReminderEvent::ShutDown:
        case ReminderEvent::Reboot:
        case ReminderEvent::LogOff:
        case ReminderEvent::StandBy:
        case ReminderEvent::Hibernate:
            return true;
        default:
            return false;
    }
}

ExecutorPlan PlanMissedTaskRun(const TaskRecord& record, const LocalMoment& due, const Date& today,
                               const TimeFormat& format, const ExecutorSettings& settings)
{
    // The other actions run through the ordinary plan, with the held ones taken out of the task.
    TaskRecord others = record;
    others.ShutDown.clear();
    others.Reboot.clear();
    others.LogOff.clear();
    others.Standby.clear();
    others.Hibernate.clear();
    ExecutorPlan plan = PlanTaskRun(others, today, format, settings);

    ExecutorPlan held;
    for (const TaskAction& action : TaskActionsInRunOrder(record)) {
        // Events are taken from the original record in TaskActionsInRunOrder's order, so the
        // reminders keep the task's action order.
        if (action.event && IsPowerOrSessionEvent(*action.event)) {
            ExecutorStep step;
            step.kind = StepKind::OpenReminder;
            step.reminder =
                ReminderRequest{*action.event, action.target, action.parameters, record.Title, 0, due};
            held.push_back(std::move(step));
        }
    }
    // Before the closing rebuild, as the ordinary plan places its reminders.
    const auto rebuild = std::find_if(plan.begin(), plan.end(), [](const ExecutorStep& step) {
        return step.kind == StepKind::RebuildSchedule;
    });
    // With no rebuild step, find_if gives end(), and the reminders go last.
    plan.insert(rebuild, held.begin(), held.end());
    return plan;
}

std::string MissedTaskNote(const LocalMoment& due, const TimeFormat& format, const LangLookup& lang)
{
    return lang.Str("Missed", "This scheduled task was missed. It was due:") + " " +
           format.FormatShortDate(due.date) + " " + format.FormatLongTime(due.time);
}

}  // namespace quorvel
