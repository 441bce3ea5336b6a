#include "core/schedule/missed_tasks.h"

#include <algorithm>

#include "core/schedule/calendar.h"
#include "core/schedule/schedule_texts.h"
#include "core/tasks/repeat_code.h"
#include "core/tasks/task_line.h"

namespace quorvel {
namespace {

// A spring-forward gap is an hour almost everywhere; none is longer than this.
constexpr std::int64_t kLongestGap = 4 * 3600;

LocalMoment LocalAtSecond(std::int64_t localSecond)
{
    const std::int64_t day =
        localSecond >= 0 ? localSecond / kSecondsPerDay : (localSecond - kSecondsPerDay + 1) / kSecondsPerDay;
    const std::int64_t second = localSecond - day * kSecondsPerDay;
    return {DateOfDayNumber(day), TimeOfDay{int(second / 3600), int(second / 60 % 60), int(second % 60)}, 0};
}

// When an occurrence at `local` came by: its own UTC second, or for a local time the clock
// skipped, the moment the clock jumped over it (the first local second after it that exists).
std::optional<std::int64_t> ComingOf(const LocalMoment& local, const LocalZone& zone)
{
    if (const std::optional<std::int64_t> utc = zone.UtcOf(local)) {
        return utc;
    }
    const std::int64_t base = LocalSecondOf(local);
    std::int64_t low = 1;  // skipped: inside the gap
    std::int64_t high = kLongestGap;
    if (!zone.UtcOf(LocalAtSecond(base + high))) {
        return std::nullopt;
    }
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        if (zone.UtcOf(LocalAtSecond(base + middle))) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return zone.UtcOf(LocalAtSecond(base + high));
}

// Whether a task of these parts and weekday flags falls on `date`, as the dating would date it.
bool FallsOn(const TaskRecord& record, const RepeatParts& parts, const Date& date)
{
    switch (parts.kind) {
        case RecurrenceKind::Daily:
            return true;
        case RecurrenceKind::Weekly:
            return !record.WeekdayFlags[static_cast<std::size_t>(WeekdayOf(date))].empty();
        case RecurrenceKind::Once:
            return parts.year && parts.month && parts.day &&
                   Date{*parts.year, *parts.month, *parts.day} == date;
        case RecurrenceKind::Monthly:
            // A day the month lacks falls on its last day.
            return parts.day && *parts.day >= 1 && *parts.day <= 31 &&
                   ClampedDate(date.year, date.month, *parts.day) == date;
        case RecurrenceKind::Annually:
            // 29 February falls on the 28th in a common year.
            return parts.month && parts.day && *parts.month == date.month && *parts.day >= 1 &&
                   *parts.day <= 31 && ClampedDate(date.year, date.month, *parts.day) == date;
        case RecurrenceKind::Unknown:
            break;
    }
    return false;
}

}  // namespace

std::vector<MissedTask> FindMissedTasks(const std::vector<std::string>& taskLines, std::int64_t lastSeenUtc,
                                        std::int64_t nowUtc, std::int64_t limitSeconds, const LocalZone& zone,
                                        const TimeFormat& format)
{
    std::vector<MissedTask> missed;
    const std::int64_t from = std::max(lastSeenUtc, nowUtc - limitSeconds);
    if (from >= nowUtc) {
        return missed;
    }
    // Every local date the window touches, a day either side for zone offsets.
    const std::int64_t firstDay = DayNumber(zone.LocalOf(from).date) - 1;
    const std::int64_t lastDay = DayNumber(zone.LocalOf(nowUtc).date) + 1;
    for (std::size_t index = 0; index < taskLines.size(); ++index) {
        const TaskRecord record = ParseTaskLine(taskLines[index]);
        if (record.State != kStateEnabled) {
            continue;
        }
        const std::optional<TimeOfDay> start = format.ParseTime(record.StartTime);
        if (!start) {
            continue;
        }
        const RepeatParts parts = DecodeRepeatCode(record.RepeatCode);
        std::optional<LocalMoment> latest;
        for (std::int64_t day = firstDay; day <= lastDay; ++day) {
            const LocalMoment occurrence{DateOfDayNumber(day), *start, 0};
            if (!FallsOn(record, parts, occurrence.date)) {
                continue;
            }
            const std::optional<std::int64_t> came = ComingOf(occurrence, zone);
            if (came && *came > from && *came < nowUtc) {
                latest = occurrence;
            }
        }
        if (latest) {
            missed.push_back({index, *latest});
        }
    }
    return missed;
}

}  // namespace quorvel
