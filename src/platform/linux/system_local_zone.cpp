#include "platform/linux/system_local_zone.h"

#include <ctime>

namespace quorvel {
namespace {

// mktime with a daylight-saving guess; the result only when the wall clock really shows `local`
// at that moment (mktime moves a skipped time out of the gap and takes a wrong guess either way).
std::optional<std::int64_t> TryWith(const LocalMoment& local, int isDst)
{
    std::tm fields{};
    fields.tm_year = local.date.year - 1900;
    fields.tm_mon = local.date.month - 1;
    fields.tm_mday = local.date.day;
    fields.tm_hour = local.time.hour;
    fields.tm_min = local.time.minute;
    fields.tm_sec = local.time.second;
    fields.tm_isdst = isDst;
    const std::time_t utc = std::mktime(&fields);
    std::tm shown{};
    if (utc == std::time_t(-1) || localtime_r(&utc, &shown) == nullptr) {
        return std::nullopt;
    }
    const bool same = shown.tm_year == local.date.year - 1900 && shown.tm_mon == local.date.month - 1 &&
                      shown.tm_mday == local.date.day && shown.tm_hour == local.time.hour &&
                      shown.tm_min == local.time.minute && shown.tm_sec == local.time.second;
    return same ? std::optional<std::int64_t>(utc) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> SystemLocalZone::UtcOf(const LocalMoment& local) const
{
    // Of an hour shown twice the first, the one still in daylight-saving time.
    const std::optional<std::int64_t> summer = TryWith(local, 1);
    const std::optional<std::int64_t> winter = TryWith(local, 0);
    if (summer && winter) {
        return *summer < *winter ? summer : winter;
    }
    return summer ? summer : winter;
}

LocalMoment SystemLocalZone::LocalOf(std::int64_t utc) const
{
    const std::time_t seconds = std::time_t(utc);
    std::tm shown{};
    localtime_r(&seconds, &shown);
    return {Date{shown.tm_year + 1900, shown.tm_mon + 1, shown.tm_mday},
            TimeOfDay{shown.tm_hour, shown.tm_min, shown.tm_sec > 59 ? 59 : shown.tm_sec}, 0};
}

}  // namespace quorvel
