/*
 * Turns a four-byte RFC 868 reply into a count, then the count into a server time. The 32-bit wrap
 * is resolved against the local clock, and implausible answers are refused.
 */
#include "core/timesync/time_protocol.h"

namespace quorvel {
namespace {

using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// 1900-01-01 00:00:00 UTC, where every count starts.
constexpr sys_seconds kCountEpoch = sys_days{std::chrono::year{1900} / 1 / 1};
constexpr seconds kCountSpan{std::int64_t{1} << 32};

seconds Distance(sys_seconds a, sys_seconds b)
{
    return a > b ? a - b : b - a;
}

}  // namespace

std::uint32_t TimeProtocolCount(std::span<const unsigned char, kTimeProtocolReplySize> bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

std::optional<sys_seconds> ServerTimeFromCount(std::uint32_t count, std::chrono::milliseconds roundTrip,
                                               sys_seconds localNow)
{
    if (count == 0) {
        return std::nullopt;
    }
    const sys_seconds beforeWrap = kCountEpoch + seconds{count};
    const sys_seconds afterWrap = beforeWrap + kCountSpan;
    // With localNow in 2040, a count of 100 reads as 100 s past the wrap rather than as 1900.
    const sys_seconds read =
        Distance(afterWrap, localNow) < Distance(beforeWrap, localNow) ? afterWrap : beforeWrap;
    // Halving truncates, and so does duration_cast: a 1999 ms round trip adds 999 ms, which
    // becomes 0 s.
    const std::chrono::milliseconds oneWay{roundTrip.count() / 2};
    const sys_seconds result = read + std::chrono::duration_cast<seconds>(oneWay);
    if (result < sys_days{std::chrono::year{kFirstBelievableYear} / 1 / 1}) {
        return std::nullopt;
    }
    return result;
}

}  // namespace quorvel
