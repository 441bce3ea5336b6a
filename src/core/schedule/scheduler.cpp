/*
 * Ties the task file to the running tick. Load rebuilds the dated table, and BeginTick, NextDue
 * and MillisecondsToNextTick drive firing from it. Late runs found on catch-up are recorded in the
 * same tick, so FiredByTick sees both kinds of run. It also keeps the last-event text for the tray
 * hint, the records that ran late so the list can mark them, the clock watch that notices
 * wall-clock jumps, and the load error, which is reported once and blocks saving.
 */
#include "core/schedule/scheduler.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/schedule/calendar.h"
#include "core/schedule/clock_watch.h"
#include "core/schedule/schedule_texts.h"
#include "core/schedule/tick_delay.h"
#include "core/schedule/tray_hint.h"
#include "core/tasks/task_file.h"

namespace quorvel {

Scheduler::Scheduler(std::string dataDir, TimeFormat format)
    : m_dataDir(std::move(dataDir)), m_format(std::move(format))
{
}

void Scheduler::RecordClockWatch(const LocalMoment& now)
{
    m_clockWatch = ClockWatchRecordAt(now, m_format);
}

void Scheduler::Clear()
{
    // The load error stays: it belongs to the file, which Clear does not look at.
    std::string loadError = std::move(m_build.loadError);
    m_build = ScheduleBuild{};
    m_build.loadError = std::move(loadError);
}

void Scheduler::Load(const LocalMoment& now, const LangLookup& lang)
{
    // A second a late tick has still to examine is not over yet for its tasks.
    m_build = BuildScheduleFromFile(m_dataDir, m_tick.DatingMoment(now), m_format, lang, m_lastEventText);
    // A successful load forgets the reported error, so the same error coming back later is
    // reported again.
    if (m_build.loadError.empty()) {
        m_reportedLoadError.clear();
    }
}

std::string Scheduler::NoUpcomingTrayHint(const LangLookup& lang) const
{
    return UpcomingText(ScheduleTable{}, ScheduleTexts(lang)) + m_lastEventText;
}

void Scheduler::ResetLastEventText(const LangLookup& lang)
{
    m_lastEventText = InitialLastEventText(ScheduleTexts(lang));
}

void Scheduler::BeginTick(const LocalMoment& now)
{
    m_tick.Begin(now, m_build.table);
}

bool Scheduler::FiredByTick(const TaskRecord& record, const LocalMoment& due) const
{
    return m_tick.HasFired(LocalSecondOf(due), record);
}

void Scheduler::NoteLateRun(const TaskRecord& record, const LocalMoment& due, const LangLookup& lang)
{
    m_tick.RecordFired(LocalSecondOf(due), record);
    // Each record is listed once, however often it runs late.
    if (std::find(m_lateRuns.begin(), m_lateRuns.end(), record) == m_lateRuns.end()) {
        m_lateRuns.push_back(record);
    }
    // The last-event text names the first row whose record equals the late one; with no such row
    // it stays as it was.
    for (const ScheduleRow& row : m_build.table.Rows()) {
        if (row.Record() == record) {
            m_lastEventText = quorvel::LastEventText(row, ScheduleTexts(lang)) + LateRunMark(lang);
            return;
        }
    }
}

std::string Scheduler::LateMark(const ScheduleRow& row, const LangLookup& lang) const
{
    const bool late = std::any_of(m_lateRuns.begin(), m_lateRuns.end(),
                                  [&](const TaskRecord& record) { return row.Record() == record; });
    return late ? LateRunMark(lang) : std::string();
}

std::optional<std::size_t> Scheduler::NextDue(const LangLookup& lang)
{
    const std::optional<std::size_t> position = m_tick.Next(m_build.table);
    if (position) {
        const ScheduleRow& row = m_build.table.At(*position);
        m_lastEventText = quorvel::LastEventText(row, ScheduleTexts(lang));
        // On time again: the list no longer says it ran late.
        std::erase_if(m_lateRuns, [&](const TaskRecord& record) { return row.Record() == record; });
    }
    return position;
}

int Scheduler::MillisecondsToNextTick(const LocalMoment& now)
{
    const int toNextDay = MillisecondsToNextDay(now);
    const std::optional<std::int64_t> due = m_tick.Aim(now, m_build.table);
    if (!due) {
        return toNextDay;
    }
    // The wait lasts until the tick's aim or the next day, whichever comes sooner; with nothing
    // aimed at, the day boundary alone sets it.
    return static_cast<int>(std::min<std::int64_t>(MillisecondsToSecond(now, *due), toNextDay));
}

bool Scheduler::ClockNeedsRebuild(const LocalMoment& now)
{
    const ClockWatchDecision decision = WatchClock(m_clockWatch, now, m_format);
    // The record moves on only when no rebuild is needed, so a jump keeps being reported against
    // the old record until RecordClockWatch replaces it.
    if (!decision.rebuild) {
        m_clockWatch = decision.record;
    }
    return decision.rebuild;
}

std::optional<std::string> Scheduler::TakeUnreportedLoadError()
{
    // An error equal to the one already handed out yields nothing, so the same failure is shown
    // once.
    if (m_build.loadError.empty() || m_build.loadError == m_reportedLoadError) {
        return std::nullopt;
    }
    m_reportedLoadError = m_build.loadError;
    return m_reportedLoadError;
}

TaskFileSaveResult Scheduler::SaveTaskLines(const std::vector<std::string>& taskLines) const
{
    if (!m_build.loadError.empty()) {
        return {"task.dat is not saved over, because it could not be read: " + m_build.loadError};
    }
    return SaveTaskFile(m_dataDir, taskLines);
}

}  // namespace quorvel
