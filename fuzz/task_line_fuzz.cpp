// A task.dat line: the block-wise separator search must find the same fields as a plain split, and
// what is written must read back as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tasks/storable_text.h"
#include "core/tasks/task_fields.h"
#include "core/tasks/task_line.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

// The fields the plain way: a piece per "*" up to the 25th, the rest is the title, and the fields
// a short line lacks stay empty.
TaskRecord SplitPlainly(std::string_view line)
{
    TaskRecord record;
    std::size_t number = 1;
    while (number < kTaskFieldCount) {
        const std::size_t star = line.find('*');
        if (star == std::string_view::npos) {
            break;
        }
        TaskFieldAt(record, number++) = std::string(line.substr(0, star));
        line.remove_prefix(star + 1);
    }
    record.Title = std::string(line);
    return record;
}

std::size_t CountSeparators(std::string_view line)
{
    std::size_t count = 0;
    for (const char c : line) {
        count += c == '*' ? 1 : 0;
    }
    return count;
}

// The input as one line.
void CheckLine(std::string_view line)
{
    const TaskRecord record = ParseTaskLine(line);
    FUZZ_CHECK(record == SplitPlainly(line));
    FUZZ_CHECK(ViewTaskLine(line) == record);

    const std::string written = FormatTaskLine(record);
    FUZZ_CHECK(ParseTaskLine(written) == record);
    // A line with every separator in place comes back byte for byte.
    if (CountSeparators(line) >= kTaskFieldCount - 1) {
        FUZZ_CHECK(written == line);
    }
}

// The input as the 26 fields of a record, cut at NUL bytes: a record the writers would store
// must read back the same.
void CheckRecord(const std::vector<std::string_view>& parts)
{
    TaskRecord record;
    for (std::size_t number = 1; number <= kTaskFieldCount; ++number) {
        TaskFieldAt(record, number) = std::string(fuzz::PartOr(parts, number - 1));
    }
    const std::string line = FormatTaskLine(record);
    if (FirstUnstorableField(record)) {
        return;
    }
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(ParseTaskLine(line) == record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    CheckLine(text);
    CheckRecord(fuzz::SplitAtNul(text));
    return 0;
}
