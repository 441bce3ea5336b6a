/*
 * Builds a task line of 25 fields, each followed by '*' and then by the title; only fields 0, 1, 2
 * and 14 are filled, and all the others stay empty.
 */
#include "daily_message_task.h"

#include <vector>

namespace quorvel::test {

std::string DailyMessageTask(const std::string& start, const std::string& title)
{
    std::vector<std::string> fields(25);
    fields[0] = start;
    fields[1] = "Enabled";
    fields[2] = "l1-EveryDay";
    fields[14] = "Show Message:hello";
    std::string line;
    for (const std::string& field : fields) {
        line += field + '*';
    }
    return line + title;
}

}  // namespace quorvel::test
