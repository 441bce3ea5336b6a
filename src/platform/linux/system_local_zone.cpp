/*
 * Converts between UTC seconds and the process's local wall-clock time through the C library.
 */
#include "platform/linux/system_local_zone.h"

#include <ctime>

#include "platform/local_to_utc.h"

namespace quorvel {
std::optional<std::int64_t> SystemLocalZone::UtcOf(const LocalMoment& local) const
{
    const std::optional<std::chrono::sys_seconds> utc = ExactLocalToUtc(local);
    return utc ? std::optional<std::int64_t>(utc->time_since_epoch().count()) : std::nullopt;
}

LocalMoment SystemLocalZone::LocalOf(std::int64_t utc) const
{
    const std::time_t seconds = std::time_t(utc);
    std::tm shown{};
    localtime_r(&seconds, &shown);
    // tm_year counts from 1900 and tm_mon from 0; a leap second of 60 is clamped to 59.
    return {Date{shown.tm_year + 1900, shown.tm_mon + 1, shown.tm_mday},
            TimeOfDay{shown.tm_hour, shown.tm_min, shown.tm_sec > 59 ? 59 : shown.tm_sec}, 0};
}

}  // namespace quorvel
