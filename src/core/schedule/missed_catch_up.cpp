/*
 * Supports running tasks that fell due while the program was not looking. It reads the stored hour
 * limit and the last-seen second, and carries a seen mark forward by the monotonic clock. It then
 * turns the missed tasks found in the schedule's lines into records to run, skipping those the
 * tick already fired.
 */
#include "core/schedule/missed_catch_up.h"

#include <charconv>
#include <string>

namespace quorvel {

namespace {

std::optional<std::int64_t> ReadInteger(std::string_view text)
{
    // Leading spaces and tabs are dropped, and trailing ones together with line ends, so the "\n"
    // that FormatLastSeen writes reads back.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int MissedLimitHours(std::string_view text)
{
    const std::optional<std::int64_t> hours = ReadInteger(text);
    // A limit of 0, 721, a negative number or text that is not a number all give 12 hours.
    if (!hours || *hours < 1 || *hours > kMaxMissedLimitHours) {
        return kDefaultMissedLimitHours;
    }
    return static_cast<int>(*hours);
}

std::int64_t SeenUtcAt(const SeenMark& mark, std::int64_t monotonicNowMs)
{
    // A monotonic clock never runs back; should a caller's reading do so, stay at the mark.
    const std::int64_t ranMs = monotonicNowMs > mark.monotonicMs ? monotonicNowMs - mark.monotonicMs : 0;
    // Only whole seconds are counted: a mark at utc 100 with 1500 ms run since gives 101.
    return mark.utc + ranMs / 1000;
}

std::string FormatLastSeen(std::int64_t utc)
{
    return std::to_string(utc) + "\n";
}

std::optional<std::int64_t> ParseLastSeen(std::string_view text)
{
    return ReadInteger(text);
}

std::vector<CatchUpTask> TasksToCatchUp(const Scheduler& schedule, std::int64_t seenUtc, std::int64_t nowUtc,
                                        int limitHours, const LocalZone& zone, const TimeFormat& format)
{
    std::vector<CatchUpTask> tasks;
    // The hours are widened before multiplying, so the product is formed in 64 bits; 720 hours
    // gives 2592000 seconds.
    const std::int64_t limitSeconds = std::int64_t{limitHours} * 3600;
    for (const MissedTask& missed :
         FindMissedTasks(schedule.TaskLines(), seenUtc, nowUtc, limitSeconds, zone, format)) {
        // The schedule's rows stand in the order of its lines.
        const TaskRecord record = schedule.Table().At(missed.index + 1).Record();
        if (!schedule.FiredByTick(record, missed.due)) {
            tasks.push_back({record, missed.due});
        }
    }
    return tasks;
}

}  // namespace quorvel
