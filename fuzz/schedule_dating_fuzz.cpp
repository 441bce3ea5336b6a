// Dating task lines as they come from task.dat, however damaged: every date given must be a real
// one, a task said to be waiting must lie ahead, and a rebuild must keep every line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/schedule/calendar.h"
#include "core/schedule/schedule_build.h"
#include "core/schedule/schedule_texts.h"
#include "core/schedule/task_dating.h"
#include "core/tasks/repeat_code.h"
#include "core/tasks/repeat_part_views.h"
#include "core/tasks/task_line.h"
#include "core/time/moment_text.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

// Piece 1 chooses the user's formats.
TimeFormat FormatFor(std::string_view choice)
{
    switch (fuzz::ByteOf(choice) % 3) {
        case 0:
            return TimeFormat("%H:%M:%S", "%H:%M", "%A %d %B %Y", "%d/%m/%Y");
        case 1:
            return TimeFormat("%I:%M:%S %p", "%I:%M %p", "%A, %B %d, %Y", "%m/%d/%Y");
        default:
            return TimeFormatFromLangInfo("%H.%M.%S", "%I.%M.%S %p", "%Y-%m-%d");
    }
}

bool IsValidTime(const TimeOfDay& time)
{
    return time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59 && time.second >= 0 &&
           time.second <= 59;
}

// The parts the rebuild reads in place must be the ones the editor decodes.
void CheckRepeatCode(std::string_view code)
{
    const RepeatParts decoded = DecodeRepeatCode(code);
    const RepeatPartViews viewed = ViewRepeatCode(code);
    FUZZ_CHECK(decoded.kind == viewed.kind);
    FUZZ_CHECK(decoded.yearText == viewed.yearText);
    FUZZ_CHECK(decoded.monthText == viewed.monthText);
    FUZZ_CHECK(decoded.dayText == viewed.dayText);
    FUZZ_CHECK(decoded.year == viewed.year);
    FUZZ_CHECK(decoded.month == viewed.month);
    FUZZ_CHECK(decoded.day == viewed.day);
}

void CheckRow(const ScheduleRow& row, const LocalMoment& now)
{
    const TaskRecordView fields = row.Fields();
    if (fields.State != kStateEnabled) {
        FUZZ_CHECK(!row.occurrence);
        FUZZ_CHECK(row.taskStatus == std::string(fields.State));
        return;
    }
    FUZZ_CHECK(row.taskStatus == kStatusWaiting || row.taskStatus == kStatusPassed);
    if (!row.occurrence) {
        FUZZ_CHECK(row.taskStatus == kStatusPassed);
        return;
    }
    const LocalMoment& when = *row.occurrence;
    FUZZ_CHECK(IsValidDate(when.date));
    FUZZ_CHECK(IsValidTime(when.time));
    FUZZ_CHECK(when.millisecond == 0);
    FUZZ_CHECK(row.nextDate == DateText(when.date));
    FUZZ_CHECK((row.taskStatus == kStatusWaiting) == (when >= now));
    // These come round again, so once dated they never stand in the past.
    if (row.kind == RecurrenceKind::Daily || row.kind == RecurrenceKind::Annually) {
        FUZZ_CHECK(row.taskStatus == kStatusWaiting);
    }
}

}  // namespace

// Piece 0 is the moment ("YYYY-MM-DD HH:MM:SS[.mmm]", a fixed one when unreadable), piece 1 the
// format choice, every later piece one task line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts = fuzz::SplitAtNul(fuzz::AsText(data, size));
    const LocalMoment now =
        ParseMomentText(parts[0]).value_or(LocalMoment{Date{2024, 5, 14}, TimeOfDay{10, 30, 0}, 250});
    FUZZ_CHECK(IsValidDate(now.date) && IsValidTime(now.time));
    const TimeFormat format = FormatFor(fuzz::PartOr(parts, 1));
    const EnglishLookup lang;
    const ScheduleTexts texts(lang);

    std::vector<std::string> lines;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        lines.emplace_back(parts[i]);
        const TaskRecord record = ParseTaskLine(parts[i]);
        CheckRepeatCode(record.RepeatCode);
        CheckRow(DateTask(record, now, format, texts), now);
    }

    const std::size_t count = lines.size();
    const ScheduleBuild build = BuildSchedule(std::move(lines), now, format, lang, "");
    FUZZ_CHECK(build.taskLines.size() == count);
    FUZZ_CHECK(build.table.Size() == count);
    for (const ScheduleRow& row : build.table.Rows()) {
        CheckRow(row, now);
    }
    if (build.wakeMoment) {
        FUZZ_CHECK(IsValidDate(build.wakeMoment->date) && IsValidTime(build.wakeMoment->time));
    }
    return 0;
}
