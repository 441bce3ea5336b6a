/*
 * Returns the 1-based position of the first row whose blank-trimmed start time equals `timeText`,
 * or nothing when no row matches.
 */
#include "core/schedule/start_time_position.h"

#include "core/schedule/blank_trim.h"

namespace quorvel {

std::optional<std::size_t> PositionOfStartTime(const ScheduleTable& table, std::string_view timeText)
{
    std::size_t position = 0;
    for (const ScheduleRow& row : table.Rows()) {
        ++position;
        if (TrimDisplayBlanks(row.Fields().StartTime) == timeText) {
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
