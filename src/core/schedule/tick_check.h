#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/schedule/schedule_table.h"
#include "core/tasks/task_record.h"
#include "core/time/civil_time.h"

namespace quorvel {

// The state the one-second tick keeps between its runs, so that each occurrence fires exactly
// once: seconds a late tick skipped are examined by the next one (see kMaxTickGapSeconds), no
// second is examined twice while the clock runs forward, and an occurrence that fired does not
// fire again when the clock is set back over it.
//
// Each tick:
//     tick.Begin(now, table);
//     while (auto position = tick.Next(table)) { ... fire *position, which rebuilds table ... }
class TickCheck {
public:
    // Starts the tick at `now`: notes the tasks of `table` that fell due in the seconds this tick
    // covers and have not fired yet. Anything left over from the previous tick is dropped.
    void Begin(const LocalMoment& now, const ScheduleTable& table);

    // The position (1-based) in `table` of the next task this tick fires, which from then on
    // counts as fired. `table` may have been rebuilt since Begin (firing rebuilds it): the task is
    // found again by its fields; one that was changed or deleted meanwhile is skipped. Nothing
    // once this tick has fired everything.
    std::optional<std::size_t> Next(const ScheduleTable& table);

    // The second the next tick is aimed at: the earliest second not examined yet in which a task
    // of `table` still to come falls due, none when no task is. Nothing can be due before it, so
    // the seconds up to it count as examined: a tick that lands late there still bridges back.
    std::optional<std::int64_t> Aim(const LocalMoment& now, const ScheduleTable& table);

    // The moment a rebuild at `now` dates the tasks at: the start of the earliest second a late
    // tick would still examine, so a task due in it is not moved on before that tick fires it.
    LocalMoment DatingMoment(const LocalMoment& now) const;

    // Whether the task `record` fired at the local second `second` (see LocalSecondOf) within the
    // memory kept against clock corrections, so a late catch-up does not run it a second time.
    bool HasFired(std::int64_t second, const TaskRecord& record) const;
    // Counts the occurrence as fired, as when a late catch-up carried it out, so neither the tick
    // nor a later catch-up runs it again when the clock is set back over it.
    void RecordFired(std::int64_t second, const TaskRecord& record);

private:
    struct Occurrence {
        std::int64_t second = 0;
        TaskRecord record;
        std::size_t twin = 0;  // rows with the same fields before it, for duplicated lines
    };

    struct Fired {
        std::int64_t second = 0;
        std::uint64_t fingerprint = 0;  // of the task's fields
    };

    void Forget(std::int64_t nowSecond);

    std::optional<std::int64_t> m_lastSecond;
    std::deque<Occurrence> m_due;
    std::deque<Fired> m_fired;
};

}  // namespace quorvel
