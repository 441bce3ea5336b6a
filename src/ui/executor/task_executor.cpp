/*
 * Turns due tasks into plans and carries out their steps. A row is read from the schedule table,
 * PlanTaskRun or PlanMissedTaskRun builds the plan, and Carry routes each step in order. Tick and
 * rebuild steps go to the TaskListHost, messages go to the lazily made message window, and
 * reminder requests open new TReminder windows. Every other kind goes to ActionRunner. Reminders
 * are held through QPointer, so deleted ones read as null. Each count change or finish rebuilds
 * the tray hint, and the hint is emitted only when its text differs.
 */
#include "ui/executor/task_executor.h"

#include "core/executor/hidden_reminder_hint.h"
#include "core/executor/missed_task_plan.h"
#include "core/executor/task_run_plan.h"
#include "core/schedule/schedule_table.h"
#include "ui/executor/action_runner.h"
#include "ui/lang/lang_file_lookup.h"
#include "ui/message/message_form.h"
#include "ui/reminder/reminder_form.h"

namespace quorvel {

TaskExecutor::TaskExecutor(ExecutorContext context, LazyWindow<TMessageForm>& messageForm, QObject* parent)
    : QObject(parent), m_context(std::move(context)), m_messageForm(messageForm)
{
    setObjectName(QStringLiteral("TaskExecutor"));
}

TaskExecutor::~TaskExecutor()
{
    // Reminders are windows of their own, without a parent to take them along.
    for (const QPointer<TReminder>& reminder : m_reminders) {
        // A reminder already deleted reads as null here, and deleting null does nothing.
        delete reminder.data();
    }
}

void TaskExecutor::dodo(int row)
{
    // Rows are 1-based, so 0 or a negative row names no task.
    if (row < 1) {
        return;
    }
    if (const std::optional<ExecutorPlan> plan = PlanRow(static_cast<std::size_t>(row))) {
        Carry(*plan);
    }
}

void TaskExecutor::ExecuteTask(std::size_t row)
{
    std::optional<ExecutorPlan> plan = PlanRow(row);
    if (!plan) {
        return;
    }
    // Only the tick and rebuild steps go; every other step keeps its place in the order, because
    // the caller handles those two itself.
    std::erase_if(*plan, [](const ExecutorStep& step) {
        return step.kind == StepKind::StopTick || step.kind == StepKind::RebuildSchedule;
    });
    Carry(*plan);
}

void TaskExecutor::ExecuteMissedTask(const TaskRecord& record, const LocalMoment& due)
{
    // The missed run is planned against today's date from the clock, not the date it was due.
    ExecutorPlan plan = PlanMissedTaskRun(record, due, m_context.clock().date, m_context.format,
                                          m_context.actions.Settings());
    std::erase_if(plan, [](const ExecutorStep& step) {
        return step.kind == StepKind::StopTick || step.kind == StepKind::RebuildSchedule;
    });
    Carry(plan);
}

std::optional<ExecutorPlan> TaskExecutor::PlanRow(std::size_t row) const
{
    const ScheduleTable& table = m_context.schedule.Table();
    // A row outside 1..Size gives no plan; in a table of 4 rows, row 5 runs nothing.
    if (row < 1 || row > table.Size()) {
        return std::nullopt;
    }
    // A copy: the rebuild at the end of the run replaces the table the row stands in.
    const TaskRecord record = table.At(row).Record();
    return PlanTaskRun(record, m_context.clock().date, m_context.format, m_context.actions.Settings());
}

void TaskExecutor::Carry(const ExecutorPlan& plan)
{
    for (const ExecutorStep& step : plan) {
        switch (step.kind) {
            case StepKind::StopTick:
                m_context.schedule.StopTick();
                break;
            case StepKind::ShowMessage:
                m_messageForm.Get().AddEntry(step.text);
                break;
            case StepKind::OpenReminder:
                OpenReminder(step.reminder);
                break;
            case StepKind::RebuildSchedule:
                m_context.schedule.RebuildSchedule();
                break;
            default:
                // Run's result can be ignored, because the four kinds it refuses are all handled
                // above.
                m_context.actions.Run(step);
                break;
        }
    }
}

void TaskExecutor::OpenReminder(const ReminderRequest& request)
{
    // Entries whose windows are already gone are dropped here, so the list does not grow with
    // every reminder.
    m_reminders.removeAll(nullptr);
    // The reminder has no parent; the destructor deletes it if it still exists.
    auto* reminder = new TReminder(request, m_context);
    m_reminders.append(reminder);
    connect(reminder, &TReminder::CountChanged, this, &TaskExecutor::UpdateRemindersHint);
    // Emitted before the window goes; the list below leaves finished ones out already.
    connect(reminder, &TReminder::Finished, this, &TaskExecutor::UpdateRemindersHint);
    reminder->show();
}

QList<TReminder*> TaskExecutor::OpenReminders() const
{
    QList<TReminder*> open;
    for (const QPointer<TReminder>& reminder : m_reminders) {
        // A finished reminder can still exist until its window goes, so both the null check and
        // IsFinished are needed.
        if (reminder && !reminder->IsFinished()) {
            open.append(reminder.data());
        }
    }
    return open;
}

void TaskExecutor::ShowHiddenReminders()
{
    for (TReminder* reminder : OpenReminders()) {
        reminder->ShowAgain();
    }
}

void TaskExecutor::UpdateRemindersHint()
{
    std::vector<ReminderHintSource> sources;
    for (const TReminder* reminder : OpenReminders()) {
        sources.push_back({reminder->Countdown(), reminder->EventLine()});
    }
    const QString hint = QString::fromStdString(
        HiddenRemindersHint(sources, LangFileLookup(m_context.langMgr, QStringLiteral("TReminder"))));
    // When the text is unchanged, no signal is sent; listeners hear only of a real change.
    if (hint != m_remindersHint) {
        m_remindersHint = hint;
        emit RemindersHintChanged(hint);
    }
}

}  // namespace quorvel
