// The rebuild with its ordered steps, the tick, the clock watch and the wake timer. What to do is
// core's decision (see Scheduler); this only carries it out through the platform services.
#include "ui/schedule/schedule_runner.h"

#include <QFile>
#include <QMetaObject>
#include <QTimer>

#include "core/schedule/start_time_position.h"
#include "core/schedule/tick_delay.h"
#include "core/schedule/tray_hint.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/free_memory.h"
#include "platform/local_to_utc.h"
#include "platform/platform_services.h"
#include "ui/main/task_list_view.h"
#include "ui/schedule/missed_task_catch_up.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {

namespace {

// A separate program whose running copies are ended at every rebuild.
constexpr const char* kCompanionProgram = "Pelmora.exe";

}  // namespace

ScheduleRunner::ScheduleRunner(const MainFormServices& services, const LangLookup& lang, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_lang(lang),
      m_scheduler(QFile::encodeName(m_services.dataDir).toStdString(), m_services.timeFormat)
{
    setObjectName(QStringLiteral("ScheduleRunner"));
    // Aimed anew at each next second, so it never drifts across a second boundary.
    m_tick = new QTimer(this);
    m_tick->setObjectName(QStringLiteral("Timer1"));
    m_tick->setSingleShot(true);
    m_tick->setTimerType(Qt::PreciseTimer);
    connect(m_tick, &QTimer::timeout, this, &ScheduleRunner::Timer1Timer);

    // Aimed at the next midnight only: a setting of the clock is reported as it happens.
    m_clockWatch = new QTimer(this);
    m_clockWatch->setObjectName(QStringLiteral("Timer5"));
    m_clockWatch->setSingleShot(true);
    connect(m_clockWatch, &QTimer::timeout, this, &ScheduleRunner::Timer5Timer);
    ArmClockWatch();

    m_keepAwakeDelay = new QTimer(this);
    m_keepAwakeDelay->setObjectName(QStringLiteral("Timer12"));
    m_keepAwakeDelay->setSingleShot(true);
    m_keepAwakeDelay->setInterval(100);
    connect(m_keepAwakeDelay, &QTimer::timeout, this, &ScheduleRunner::Timer12Timer);

    const PlatformServices& platform = m_services.platform;
    platform.powerEvents->SetResumeHandler([this](ResumeKind kind) { PowerResumed(kind); });
    platform.wakeTimer->SetWakeTimerHandler([this] { WakeTimerFired(); });
    if (m_services.clockChanges) {
        m_services.clockChanges->SetClockChangedHandler([this] { ClockChanged(); });
    }

    // Missed tasks are looked for once the first rebuild has read the list, then after each
    // resume and clock jump.
    m_missedTasks = std::make_unique<MissedTaskCatchUp>(m_services, m_scheduler, m_lang, *this);
    QMetaObject::invokeMethod(m_missedTasks.get(), &MissedTaskCatchUp::CatchUp, Qt::QueuedConnection);
}

ScheduleRunner::~ScheduleRunner()
{
    // The services may outlive the runner; their handlers must not reach a runner that is gone.
    m_services.platform.powerEvents->SetResumeHandler({});
    m_services.platform.wakeTimer->SetWakeTimerHandler({});
    if (m_services.clockChanges) {
        m_services.clockChanges->SetClockChangedHandler({});
    }
}

void ScheduleRunner::RebuildSchedule()
{
    const PlatformServices& platform = m_services.platform;
    // One moment for the whole rebuild, so the clock-watch record and the dating agree.
    const LocalMoment now = m_services.clock();

    platform.screenSaver->SetScreenSaver(true);
    emit TrayHintChanged(DecodeTaskText(TrayHintForDisplay(m_scheduler.NoUpcomingTrayHint(m_lang))));
    EnableDebugPrivilege();
    KillTask(kCompanionProgram);
    StopTick();
    m_scheduler.RecordClockWatch(now);
    m_scheduler.Clear();
    emit TableChanged();
    m_scheduler.Load(now, m_lang);
    emit TableChanged();
    // A macro replays keys and mouse moves; a screen saver in between would swallow them.
    if (m_scheduler.KeepScreenSaverOff()) {
        platform.screenSaver->SetScreenSaver(false);
    }
    if (m_scheduler.HasTasks()) {
        StartWakeTimer();
        emit TrayHintChanged(DecodeTaskText(TrayHintForDisplay(m_scheduler.TrayHint())));
    } else {
        platform.wakeTimer->CancelWakeTimer();
    }
    if (!m_scheduler.LoadError().empty()) {
        // Told once the rebuild is over: a box opened in the middle would let the timers run
        // against a half-built schedule.
        QMetaObject::invokeMethod(this, &ScheduleRunner::ReportLoadError, Qt::QueuedConnection);
    }
    ArmClockWatch();
    // The old table's memory goes back to the system once the events of this rebuild are done.
    QMetaObject::invokeMethod(
        this, [] { ReturnFreeMemoryToSystem(); }, Qt::QueuedConnection);
}

void ScheduleRunner::StartWakeTimer()
{
    EnableDebugPrivilege();
    KillTask(kCompanionProgram);
    WakeTimer& wakeTimer = *m_services.platform.wakeTimer;
    // Arming replaces whatever was armed before, by us or by another copy of the program.
    if (const std::optional<LocalMoment>& wake = m_scheduler.WakeMoment()) {
        wakeTimer.ArmWakeTimer(LocalToUtc(*wake));
    } else {
        wakeTimer.CancelWakeTimer();
    }
    StartTick();
}

void ScheduleRunner::ReportLoadError()
{
    if (const std::optional<std::string> error = m_scheduler.TakeUnreportedLoadError()) {
        emit TaskFileUnreadable(DecodeTaskText(*error));
    }
}

void ScheduleRunner::StartTick()
{
    m_tickRunning = true;
    ArmTick();
}

void ScheduleRunner::StopTick()
{
    m_tickRunning = false;
    m_tick->stop();
}

void ScheduleRunner::ArmTick()
{
    m_tick->start(m_scheduler.MillisecondsToNextTick(m_services.clock()));
}

void ScheduleRunner::ArmClockWatch()
{
    m_clockWatch->start(MillisecondsToNextDay(m_services.clock()));
}

void ScheduleRunner::Timer1Timer()
{
    // A task's own dialog may run the event loop while it is carried out; a tick arriving then
    // leaves the seconds to the tick after the outer one, which examines them all.
    if (m_inTick || !m_tickRunning) {
        return;
    }
    m_inTick = true;
    if (m_scheduler.HasTasks()) {
        m_scheduler.BeginTick(m_services.clock());
        while (const std::optional<std::size_t> position = m_scheduler.NextDue(m_lang)) {
            dodo(*position);
        }
    }
    m_inTick = false;
    // Stopped when the rebuild after a firing found no task left.
    if (m_tickRunning) {
        ArmTick();
    }
}

void ScheduleRunner::dodo(std::size_t position)
{
    StopTick();
    if (m_services.hooks.executeTask) {
        m_services.hooks.executeTask(position);
    }
    RebuildSchedule();
}

void ScheduleRunner::Timer5Timer()
{
    if (m_scheduler.ClockNeedsRebuild(m_services.clock())) {
        ClockChanged();
    } else {
        // Early by a hair: the date has not changed yet.
        ReturnFreeMemoryToSystem();
        ArmClockWatch();
    }
}

void ScheduleRunner::ClockChanged()
{
    RebuildSchedule();
    // A jump forward may have passed over tasks.
    m_missedTasks->CatchUp();
}

void ScheduleRunner::KillTask(const std::string& name)
{
    m_services.platform.processControl->KillTask(name);
}

bool ScheduleRunner::EnableDebugPrivilege()
{
    return m_services.platform.privileges->EnableDebugPrivilege();
}

bool ScheduleRunner::EnabledDebugPrivilege(bool enable)
{
    return m_services.platform.privileges->EnabledDebugPrivilege(enable);
}

void ScheduleRunner::ResetLastEventText()
{
    m_scheduler.ResetLastEventText(m_lang);
}

QString ScheduleRunner::LastEventText() const
{
    return DecodeTaskText(m_scheduler.LastEventText());
}

std::vector<std::string> ScheduleRunner::TaskLines() const
{
    return m_scheduler.TaskLines();
}

const ScheduleTable& ScheduleRunner::Table() const
{
    return m_scheduler.Table();
}

std::string ScheduleRunner::TaskFileProblem() const
{
    return m_scheduler.LoadError();
}

void ScheduleRunner::ShowIn(TaskListView& taskList)
{
    m_taskList = &taskList;
}

int ScheduleRunner::CurrentRow() const
{
    if (!m_scheduler.HasTasks() || m_taskList == nullptr) {
        return -1;
    }
    return m_taskList->currentRow();
}

TaskFileSaveResult ScheduleRunner::SaveTaskLines(const std::vector<std::string>& lines)
{
    // Refused while task.dat could not be read: saving would replace tasks nobody has seen.
    return m_scheduler.SaveTaskLines(lines);
}

void ScheduleRunner::SelectTaskAt(const std::string& timeText)
{
    if (const std::optional<std::size_t> position = PositionOfStartTime(m_scheduler.Table(), timeText)) {
        if (m_taskList != nullptr) {
            m_taskList->setCurrentRow(static_cast<int>(*position) - 1);
        }
    }
}

void ScheduleRunner::PowerResumed(ResumeKind kind)
{
    if (kind == ResumeKind::WithUserInput) {
        // Someone is at the machine: it may sleep again by its own rules.
        m_services.platform.keepAwake->ClearKeepAwake();
        return;
    }
    m_services.platform.keepAwake->KeepAwake();
    // The rebuild also aims the wake timer at the next power-on task.
    RebuildSchedule();
    if (m_services.settings.IsOn(settings::kLockDesktopWhileRunning)) {
        m_services.platform.desktopLock->LockDesktop();
    }
    m_missedTasks->CatchUp();
}

void ScheduleRunner::WakeTimerFired()
{
    // Only a wake nobody has touched yet needs holding awake; a person at the machine decides.
    if (m_services.platform.powerEvents->IsSystemResumeAutomatic()) {
        m_keepAwakeDelay->start();
    }
}

void ScheduleRunner::Timer12Timer()
{
    m_keepAwakeDelay->stop();
    m_services.platform.keepAwake->KeepAwake();
}

}  // namespace quorvel
