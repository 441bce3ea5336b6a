#pragma once

#include <string>

namespace quorvel::test {

// A task line: a daily message task starting at `start` (HH:MM:SS) with the title `title`.
std::string DailyMessageTask(const std::string& start, const std::string& title);

}  // namespace quorvel::test
