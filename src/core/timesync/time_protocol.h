#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace quorvel {

// RFC 868 over TCP: the server sends four bytes, an unsigned big-endian count of seconds since
// 1900-01-01 00:00:00 UTC, and the client sends nothing.
inline constexpr std::uint16_t kTimeProtocolPort = 37;
inline constexpr std::size_t kTimeProtocolReplySize = 4;

// Answers dated before this are taken for a broken server, not for the time.
inline constexpr int kFirstBelievableYear = 2004;

// The first four bytes of a reply as the count they carry.
std::uint32_t TimeProtocolCount(std::span<const unsigned char, kTimeProtocolReplySize> bytes);

// The time a reply names, or nothing for a reply of 0 or one dated before kFirstBelievableYear.
// Half the round trip (rounded down to milliseconds, then to whole seconds) is added for the way
// back. The count wraps on 2036-02-07 06:28:16 UTC; of the two readings either side of that
// moment the one nearer `localNow` is taken, so a server past the wrap is still believed while
// a stale reply from before 2004 is still refused.
std::optional<std::chrono::sys_seconds> ServerTimeFromCount(std::uint32_t count,
                                                            std::chrono::milliseconds roundTrip,
                                                            std::chrono::sys_seconds localNow);

}  // namespace quorvel
