#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/schedule/missed_tasks.h"
#include "core/schedule/scheduler.h"
#include "core/tasks/task_record.h"

namespace quorvel {

inline constexpr int kDefaultMissedLimitHours = 12;
inline constexpr int kMaxMissedLimitHours = 720;  // thirty days

// The limit as stored: whole hours from 1 to kMaxMissedLimitHours; anything else is the default.
int MissedLimitHours(std::string_view text);

// When the program last saw the clock run: a UTC second with the monotonic clock's reading
// (milliseconds, not counting sleep) at that moment. The wall clock may be set or jump; the
// monotonic one only runs while the machine does, so the mark carried on by it stays at the
// moment the machine went to sleep, even when the sleep notice is handled only after the resume.
struct SeenMark {
    std::int64_t utc = 0;
    std::int64_t monotonicMs = 0;
};

// The UTC second the mark stands for when the monotonic clock reads `monotonicNowMs`.
std::int64_t SeenUtcAt(const SeenMark& mark, std::int64_t monotonicNowMs);

// The last-seen file's text: the UTC second in decimal.
std::string FormatLastSeen(std::int64_t utc);
std::optional<std::int64_t> ParseLastSeen(std::string_view text);

// A task to run once now, as it stands in the schedule, with its latest missed occurrence.
struct CatchUpTask {
    TaskRecord record;
    LocalMoment due;
};

// The tasks of `schedule` that fell due after `seenUtc` and before `nowUtc`, within the limit,
// each once, in list order; an occurrence the tick fired itself (the window may reach back into
// the last seconds before a sleep or a clock jump) is not run again.
std::vector<CatchUpTask> TasksToCatchUp(const Scheduler& schedule, std::int64_t seenUtc, std::int64_t nowUtc,
                                        int limitHours, const LocalZone& zone, const TimeFormat& format);

}  // namespace quorvel
