#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/timesync/time_protocol.h"

namespace quorvel {

// How long each wait for more of a time server's reply lasts before the attempt is given up.
inline constexpr std::chrono::milliseconds kTimeServerWait{2500};

// Four bytes from a time server and how long they took to arrive after the connection stood.
struct TimeServerReply {
    std::uint32_t count = 0;
    std::chrono::milliseconds roundTrip{0};
};

// Connects to `server` over TCP and reads an RFC 868 reply. Nothing on any failure: a name that
// does not resolve, a refused or broken connection, or a wait of kTimeServerWait without new data.
// Blocks for as long as the system's connect time-out and the waits take: call it off the user
// interface thread.
std::optional<TimeServerReply> ReadTimeServer(const std::string& server, std::uint16_t port);

// The server's time as UTC, or nothing on failure (also for a reply of 0 or from before 2004).
std::optional<std::chrono::sys_seconds> FetchServerTime(const std::string& server,
                                                        std::uint16_t port = kTimeProtocolPort);

}  // namespace quorvel
