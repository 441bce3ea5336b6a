#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>

#include "core/schedule/scheduler.h"
#include "core/text/lang_lookup.h"
#include "platform/power_events.h"
#include "ui/main/main_form_services.h"
#include "ui/schedule/task_list_host.h"

class QTimer;

namespace quorvel {

class MissedTaskCatchUp;
class TaskListView;

// Carries out the schedule core decides: the rebuild with its ordered steps, the tick (Timer1),
// the clock watch (Timer5), the wake timer, the resume handling (Timer12) and the shut-down and
// sleep commands that keep a power-on task's wake. The main window shows what it reports; the
// editor, the executor and the reminders change the task list through it.
class ScheduleRunner final : public QObject, public TaskListHost {
    Q_OBJECT

public:
    // `lang` is the main window's section: the schedule's texts are that window's. The clock
    // watch runs and resumes are listened for from here on.
    ScheduleRunner(const MainFormServices& services, const LangLookup& lang, QObject* parent);
    // The window's list, once made: read and moved for the current task only; the window fills it.
    // Until then no task is current.
    void ShowIn(TaskListView& taskList);
    ~ScheduleRunner() override;

    // Reads task.dat anew, dates and orders the tasks, and reports the result: the task list, the
    // tray hint, the screen saver, the wake timer and the tick. Every change of tasks, every show,
    // every execution and every clock jump ends with it.
    void RebuildSchedule() override;
    // Carries out the task at a 1-based position of the schedule, then rebuilds.
    void dodo(std::size_t position);
    // Timer1 (TickCheck): fires the tasks due since the previous tick.
    void Timer1Timer();
    // Timer5 (ClockWatch), aimed at midnight: rebuilds when the date changed.
    void Timer5Timer();
    // The one place a new date, a setting of the clock or a zone change reaches the schedule: it
    // is dated anew at once.
    void ClockChanged();
    // Timer12: holds the machine awake after our wake timer woke it.
    void Timer12Timer();

    // Ends every running process of that name.
    void KillTask(const std::string& name);
    bool EnableDebugPrivilege();
    bool EnabledDebugPrivilege(bool enable);

    // "Shut Down": with a power-on task pending, asks and then sleeps as deep as the clock can
    // wake from; otherwise, or on Cancel, powers off.
    void ShutDownForWake();
    // Sleeps at once, forced, with the shutdown privilege enabled first.
    void SleepForWake(bool hibernate);

    // Before anything fired: the last event is "None".
    void ResetLastEventText();

    const Scheduler& Schedule() const { return m_scheduler; }
    // Whether Timer1 is meant to run: at least one task and no rebuild or execution under way.
    bool TickRunning() const { return m_tickRunning; }
    QString LastEventText() const;

    // The task list as the other windows see it.
    std::vector<std::string> TaskLines() const override;
    const ScheduleTable& Table() const override;
    std::string TaskFileProblem() const override;
    int CurrentRow() const override;
    TaskFileSaveResult SaveTaskLines(const std::vector<std::string>& lines) override;
    void StopTick() override;
    void SelectTaskAt(const std::string& timeText) override;

signals:
    // The schedule's table changed: the list shows it anew.
    void TableChanged();
    void TrayHintChanged(const QString& hint);
    // task.dat could not be read; `reason` says why. Reported once per failure.
    void TaskFileUnreadable(const QString& reason);

private:
    void StartWakeTimer();
    void StartTick();
    void ArmTick();
    void ArmClockWatch();
    void ReportLoadError();
    void PowerResumed(ResumeKind kind);
    void WakeTimerFired();

    MainFormServices m_services;
    const LangLookup& m_lang;
    QPointer<TaskListView> m_taskList;
    QTimer* m_tick = nullptr;            // Timer1
    QTimer* m_clockWatch = nullptr;      // Timer5
    QTimer* m_keepAwakeDelay = nullptr;  // Timer12
    Scheduler m_scheduler;
    bool m_tickRunning = false;
    bool m_inTick = false;
    bool m_shutDownPromptOpen = false;
    // Last, so it goes first: it remembers the moment at the end and reads the schedule.
    std::unique_ptr<MissedTaskCatchUp> m_missedTasks;
};

}  // namespace quorvel
