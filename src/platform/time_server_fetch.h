#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// Reads an internet time server's clock as UTC; nothing on failure. It blocks for seconds, so it
// is called off the window's thread.
using TimeServerFetch = std::function<std::optional<std::chrono::sys_seconds>(const std::string& server)>;

}  // namespace quorvel
