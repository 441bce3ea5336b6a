/*
 * Keeps the one-second tick firing each occurrence once. Begin turns the seconds since the last
 * tick into a queue of due occurrences, leaving out those whose second and field fingerprint are
 * in the fired memory. Next hands the queued occurrences out one at a time, finding each again in
 * a table that may have been rebuilt. Aim and DatingMoment move or read the last examined second
 * between ticks, and HasFired and RecordFired let a late catch-up share the same memory.
 */
#include "core/schedule/tick_check.h"

#include <algorithm>
#include <utility>

#include "core/schedule/calendar.h"
#include "core/schedule/due_positions.h"
#include "core/tasks/task_fields.h"

namespace quorvel {

namespace {

// How long a fired occurrence is remembered: long enough for any clock correction, and bounded so
// the memory stays small.
constexpr std::int64_t kFiredMemorySeconds = 2 * kSecondsPerDay;
// Caps the memory even when many firings fall within the two days; the oldest entry is dropped
// first.
constexpr std::size_t kFiredMemoryEntries = 512;

// Ranks a row among the earlier rows with identical fields, so copies of one line stay apart. For
// example, with equal lines at positions 2, 5 and 7, position 7 gets 2.
std::size_t TwinsBefore(const ScheduleTable& table, std::size_t position)
{
    const TaskRecordView record = table.At(position).Fields();
    std::size_t twins = 0;
    for (std::size_t before = 1; before < position; ++before) {
        if (table.At(before).Fields() == record) {
            ++twins;
        }
    }
    return twins;
}

// Stands for the task's fields in the memory of firings, which then stays a few bytes an entry
// whatever the tasks hold. FNV-1a over every field, each ended by a byte no text field holds.
std::uint64_t Fingerprint(const TaskRecord& record)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (std::size_t number = 1; number <= kTaskFieldCount; ++number) {
        for (const char c : TaskFieldAt(record, number)) {
            add(static_cast<unsigned char>(c));
        }
        // Without the separator, fields "ab","c" and "a","bc" would feed the same bytes.
        add(0xFF);
    }
    return hash;
}

// Undoes TwinsBefore in the current table: it returns the position of the twin-th (0-based) row
// with these fields. The count advances only on matching rows, because && skips seen++ otherwise.
// If fewer copies remain after a rebuild, nothing is returned.
std::optional<std::size_t> FindTwin(const ScheduleTable& table, const TaskRecord& record, std::size_t twin)
{
    std::size_t seen = 0;
    for (std::size_t position = 1; position <= table.Size(); ++position) {
        if (table.At(position).Fields() == record && seen++ == twin) {
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace

void TickCheck::Begin(const LocalMoment& now, const ScheduleTable& table)
{
    const std::int64_t nowSecond = LocalSecondOf(now);
    const std::optional<TickSpan> span = TickSpanFor(m_lastSecond, nowSecond);
    // This second becomes the base for the next tick even when no span is returned.
    m_lastSecond = nowSecond;
    m_due.clear();
    Forget(nowSecond);
    if (!span) {
        return;
    }
    // Each remembered firing accounts for one due row only, so duplicated lines still all fire.
    std::vector<bool> accounted(m_fired.size(), false);
    for (const std::size_t position : DuePositions(table, *span)) {
        const ScheduleRow& row = table.At(position);
        const std::int64_t second = *OccurrenceSecond(row);
        TaskRecord record = row.Record();
        const std::uint64_t fingerprint = Fingerprint(record);
        bool firedBefore = false;
        for (std::size_t i = 0; i < m_fired.size() && !firedBefore; ++i) {
            if (!accounted[i] && m_fired[i].second == second && m_fired[i].fingerprint == fingerprint) {
                accounted[i] = true;
                firedBefore = true;
            }
        }
        // The record is copied rather than the position, because Next must find the task in a
        // table that firing rebuilds.
        if (!firedBefore) {
            m_due.push_back(Occurrence{second, std::move(record), TwinsBefore(table, position)});
        }
    }
}

std::optional<std::size_t> TickCheck::Next(const ScheduleTable& table)
{
    while (!m_due.empty()) {
        Occurrence occurrence = std::move(m_due.front());
        m_due.pop_front();
        const std::optional<std::size_t> position = FindTwin(table, occurrence.record, occurrence.twin);
        // A task changed or deleted since Begin no longer matches, so it is dropped and the loop
        // takes the next queued one.
        if (!position) {
            continue;
        }
        m_fired.push_back(Fired{occurrence.second, Fingerprint(occurrence.record)});
        if (m_fired.size() > kFiredMemoryEntries) {
            m_fired.pop_front();
        }
        return position;
    }
    return std::nullopt;
}

std::optional<std::int64_t> TickCheck::Aim(const LocalMoment& now, const ScheduleTable& table)
{
    const std::int64_t nowSecond = LocalSecondOf(now);
    const std::optional<TickSpan> span = TickSpanFor(m_lastSecond, nowSecond);
    const std::int64_t from = span ? span->first : nowSecond + 1;
    std::optional<std::int64_t> next;
    for (const ScheduleRow& row : table.Rows()) {
        if (!row.IsPending()) {
            continue;
        }
        const std::int64_t second = *OccurrenceSecond(row);
        // Only pending rows count, and only from the first unexamined second on; when there is no
        // span, that is the second after now.
        if (second >= from && (!next || second < *next)) {
            next = second;
        }
    }
    if (next) {
        // Setting the base just before the target marks every earlier second as examined. For
        // example, with a target of 1000 the base becomes 999, so a tick landing at 1003 examines
        // 1000 to 1003 and no second twice.
        m_lastSecond = *next - 1;
    }
    return next;
}

LocalMoment TickCheck::DatingMoment(const LocalMoment& now) const
{
    const std::int64_t nowSecond = LocalSecondOf(now);
    // With no base, a clock that stood still or went back, or a gap beyond kMaxTickGapSeconds, the
    // next tick will not bridge back, so tasks are dated at now.
    if (!m_lastSecond || nowSecond - *m_lastSecond < 1 || nowSecond - *m_lastSecond > kMaxTickGapSeconds) {
        return now;
    }
    const std::int64_t first = *m_lastSecond + 1;
    // The double modulo keeps the second of day within 0 to 86399 even for negative counts. For
    // example, first = -1 gives 86399 on day -1.
    const std::int64_t secondOfDay = ((first % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    const std::int64_t day = (first - secondOfDay) / kSecondsPerDay;
    return LocalMoment{DateOfDayNumber(day),
                       TimeOfDay{int(secondOfDay / 3600), int(secondOfDay / 60 % 60), int(secondOfDay % 60)},
                       0};
}

bool TickCheck::HasFired(std::int64_t second, const TaskRecord& record) const
{
    const std::uint64_t fingerprint = Fingerprint(record);
    return std::any_of(m_fired.begin(), m_fired.end(), [&](const Fired& fired) {
        return fired.second == second && fired.fingerprint == fingerprint;
    });
}

void TickCheck::RecordFired(std::int64_t second, const TaskRecord& record)
{
    m_fired.push_back(Fired{second, Fingerprint(record)});
    if (m_fired.size() > kFiredMemoryEntries) {
        m_fired.pop_front();
    }
}

void TickCheck::Forget(std::int64_t nowSecond)
{
    // Protection against a repeat after the clock is set back reaches only kMaxFiredMemorySeconds
    // before now.
    std::erase_if(m_fired,
                  [&](const Fired& fired) { return fired.second < nowSecond - kFiredMemorySeconds; });
}

}  // namespace quorvel
