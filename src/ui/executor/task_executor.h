#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <optional>

#include "core/executor/executor_step.h"
#include "core/tasks/task_record.h"
#include "core/time/civil_time.h"
#include "ui/executor/executor_context.h"
#include "ui/modal/lazy_window.h"

class QWidget;

namespace quorvel {

class TMessageForm;
class TReminder;

// Carries out fired tasks in the window layer: dodo reads the task's row, core plans the run, and
// each step goes to its place: the tick and the rebuild to the main window, messages to the
// message window, announced actions to new reminder windows, everything else to the platform.
class TaskExecutor final : public QObject {
    Q_OBJECT

public:
    // The message window is made when the first message comes.
    TaskExecutor(ExecutorContext context, LazyWindow<TMessageForm>& messageForm, QObject* parent = nullptr);
    ~TaskExecutor() override;

    // The task at 1-based `row` of the ScheduleTable has fallen due: stop the tick, carry out its
    // actions, rebuild.
    void dodo(int row);
    // The same without stopping the tick and rebuilding, for a main window that does both itself
    // around this call.
    void ExecuteTask(std::size_t row);
    // Carries out a task whose occurrence `due` passed unseen, without stopping the tick and
    // rebuilding: its power and session actions wait for confirmation, the rest runs as usual.
    void ExecuteMissedTask(const TaskRecord& record, const LocalMoment& due);

    // Carries out a plan from first step to last.
    void Carry(const ExecutorPlan& plan);

    // The reminder windows opened here that have not finished yet, oldest first.
    QList<TReminder*> OpenReminders() const;

    // Brings back every reminder that its title bar hid while its count goes on.
    void ShowHiddenReminders();
    // What the tray hint says of reminders counting out of sight; empty while none does.
    QString RemindersHint() const { return m_remindersHint; }

signals:
    // RemindersHint changed.
    void RemindersHintChanged(const QString& hint);

private:
    std::optional<ExecutorPlan> PlanRow(std::size_t row) const;
    void OpenReminder(const ReminderRequest& request);
    void UpdateRemindersHint();

    ExecutorContext m_context;
    LazyWindow<TMessageForm>& m_messageForm;
    QList<QPointer<TReminder>> m_reminders;
    QString m_remindersHint;
};

}  // namespace quorvel
