#include "ui/schedule/missed_task_catch_up.h"

#include <QTimer>

#include "core/schedule/scheduler.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/platform_services.h"
#include "ui/schedule/task_list_host.h"

namespace quorvel {

namespace {

// Often enough that a crash or a power cut loses little, rarely enough to leave the disk alone.
constexpr int kRememberIntervalMs = 60000;

}  // namespace

MissedTaskCatchUp::MissedTaskCatchUp(const MainFormServices& services, Scheduler& schedule,
                                     const LangLookup& lang, TaskListHost& taskList)
    : m_services(services), m_schedule(schedule), m_lang(lang), m_taskList(taskList), m_file(services.dataDir)
{
    setObjectName(QStringLiteral("MissedTaskCatchUp"));
    m_minute = new QTimer(this);
    m_minute->setObjectName(QStringLiteral("MissedTaskMinute"));
    m_minute->setInterval(kRememberIntervalMs);
    connect(m_minute, &QTimer::timeout, this, &MissedTaskCatchUp::Remember);
    m_minute->start();
    m_services.platform.powerEvents->SetSleepHandler([this] { Remember(); });
}

MissedTaskCatchUp::~MissedTaskCatchUp()
{
    m_services.platform.powerEvents->SetSleepHandler({});
    Remember();
}

bool MissedTaskCatchUp::Enabled() const
{
    return m_services.settings.IsOn(settings::kRunMissedTasks);
}

std::optional<std::int64_t> MissedTaskCatchUp::NowUtc() const
{
    return m_services.localZone->UtcOf(m_services.clock());
}

void MissedTaskCatchUp::Forget()
{
    // A moment kept from before the option was switched off would bring back tasks that were
    // meant to be left alone.
    m_mark.reset();
    m_file.Remove();
}

void MissedTaskCatchUp::Keep(const SeenMark& mark)
{
    m_mark = mark;
    (void)m_file.Write(mark.utc);
}

void MissedTaskCatchUp::Remember()
{
    if (!Enabled()) {
        Forget();
        return;
    }
    const std::int64_t monotonic = m_services.monotonicMs();
    if (m_mark) {
        // Carried on by the clock that stops during sleep: a sleep notice handled only after the
        // resume still keeps the moment the machine went to sleep.
        Keep(SeenMark{SeenUtcAt(*m_mark, monotonic), monotonic});
    } else if (const std::optional<std::int64_t> now = NowUtc()) {
        Keep(SeenMark{*now, monotonic});
    }
}

void MissedTaskCatchUp::CatchUp()
{
    // A task run below may open a dialog whose event loop lets a clock watch call in again.
    if (m_running) {
        return;
    }
    if (!Enabled()) {
        Forget();
        return;
    }
    const std::optional<std::int64_t> now = NowUtc();
    if (!now) {
        return;
    }
    const std::int64_t monotonic = m_services.monotonicMs();
    const std::optional<std::int64_t> seen = m_mark ? SeenUtcAt(*m_mark, monotonic) : m_file.Read();
    // From here on the clock counts as seen, whatever the tasks below do.
    Keep(SeenMark{*now, monotonic});
    if (!seen || !m_services.hooks.runMissedTask) {
        return;
    }
    const int limitHours = MissedLimitHours(m_services.settings.Read(settings::kMissedTaskLimitHours));
    const std::vector<CatchUpTask> tasks =
        TasksToCatchUp(m_schedule, *seen, *now, limitHours, *m_services.localZone, m_services.timeFormat);
    if (tasks.empty()) {
        return;
    }
    m_running = true;
    m_taskList.StopTick();
    for (const CatchUpTask& task : tasks) {
        m_services.hooks.runMissedTask(task.record, task.due);
        m_schedule.NoteLateRun(task.record, task.due, m_lang);
    }
    m_running = false;
    m_taskList.RebuildSchedule();
}

}  // namespace quorvel
