#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/civil_time.h"
#include "core/time/time_format.h"

namespace quorvel {

// The local clock's relation to UTC, for finding what fell due while the program did not look.
// Core reads no zone database: the caller hands the zone in, tests a fixed one.
class LocalZone {
public:
    virtual ~LocalZone() = default;
    // The UTC second (since 1970) of a local wall-clock second; nothing when the clock skips it (the
    // hour a spring-forward day leaves out). Of a second the clock shows twice, the first.
    virtual std::optional<std::int64_t> UtcOf(const LocalMoment& local) const = 0;
    // The wall clock at a UTC second.
    virtual LocalMoment LocalOf(std::int64_t utc) const = 0;
};

// One task that missed at least one of its occurrences.
struct MissedTask {
    std::size_t index = 0;  // 0-based, into the lines given
    LocalMoment due;        // its latest missed occurrence, on the wall clock
};

// Every enabled task with one or more occurrences after `lastSeenUtc` (when the program last saw
// the clock run) and before `nowUtc`, not older than `limitSeconds`: each such task once, however
// many occurrences it missed, in the order of the lines. An occurrence in the very second of `now`
// is not missed: the tick fires it. An occurrence whose local time the clock skipped (a
// spring-forward day) never came by the tick; it counts as due when the clock passed the gap.
// A clock set back (`nowUtc` before `lastSeenUtc`) misses nothing, so nothing runs twice.
std::vector<MissedTask> FindMissedTasks(const std::vector<std::string>& taskLines, std::int64_t lastSeenUtc,
                                        std::int64_t nowUtc, std::int64_t limitSeconds, const LocalZone& zone,
                                        const TimeFormat& format);

}  // namespace quorvel
