/*
 * Reads the dated table for two things: whether any pending task carries a power-on field, and the
 * earliest pending occurrence whose power-on field is exactly the power-on keyword.
 */
#include "core/schedule/wake_moment.h"

#include <cstdint>

#include "core/schedule/order_tasks.h"
#include "core/tasks/task_fields.h"

namespace quorvel {

bool PowerOnPending(const ScheduleTable& table)
{
    for (const ScheduleRow& row : table.Rows()) {
        // Any non-empty PowerOn field counts here, while WakeMoment requires the exact keyword.
        if (row.IsPending() && !row.Fields().PowerOn.empty()) {
            return true;
        }
    }
    return false;
}

std::optional<LocalMoment> WakeMoment(const ScheduleTable& table, const LocalMoment& now)
{
    const std::string_view keyword = ActionKeyword(ActionKind::PowerOn);
    std::optional<LocalMoment> earliest;
    std::int64_t earliestSeconds = 0;
    for (const ScheduleRow& row : table.Rows()) {
        if (!row.IsPending() || row.Fields().PowerOn != keyword) {
            continue;
        }
        const std::int64_t seconds = SecondsToOccurrence(*row.occurrence, now);
        // The strict comparison keeps the first row among equally early ones.
        if (!earliest || seconds < earliestSeconds) {
            earliest = row.occurrence;
            earliestSeconds = seconds;
        }
    }
    return earliest;
}

}  // namespace quorvel
