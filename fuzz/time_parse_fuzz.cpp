// Times as a task file or the time field holds them, read under several users' formats. Whatever
// the text, a time read is a real time of day; the quick path for plain "%H:%M:%S" reads what
// strptime reads; and a time written in a format reads back in it.
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/schedule/calendar.h"
#include "core/time/lenient_time.h"
#include "core/time/moment_text.h"
#include "core/time/time_format.h"
#include "core/time/time_pattern.h"
#include "core/time/time_sections.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

std::vector<TimeFormat> UserFormats()
{
    std::vector<TimeFormat> formats;
    formats.emplace_back("%H:%M:%S", "%H:%M", "%A %d %B %Y", "%d/%m/%Y");
    formats.emplace_back("%I:%M:%S %p", "%I:%M %p", "%A, %B %d, %Y", "%m/%d/%Y");
    formats.push_back(TimeFormatFromLangInfo("%T", "%r", "%D"));
    formats.push_back(TimeFormatFromLangInfo("%H.%M.%S", "", "%d.%m.%Y"));
    formats.push_back(TimeFormatFromLangInfo("%p %I:%M", "%p %I:%M:%S", "%Y-%m-%d"));
    formats.push_back(TimeFormatFromLangInfo("%H\xE6\x97\xB6%M\xE5\x88\x86%S\xE7\xA7\x92", "", "%Y/%m/%d"));
    return formats;
}

bool IsValidTime(const TimeOfDay& time)
{
    return time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59 && time.second >= 0 &&
           time.second <= 59;
}

// strptime with the long pattern, the whole text bar trailing blanks: what ParseTime tries first.
std::optional<TimeOfDay> StrptimeReads(std::string_view text, const std::string& pattern)
{
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string terminated(text);
    std::tm tm{};
    const char* end = ::strptime(terminated.c_str(), pattern.c_str(), &tm);
    if (end == nullptr) {
        return std::nullopt;
    }
    while (*end == ' ' || *end == '\t') {
        ++end;
    }
    const TimeOfDay time{tm.tm_hour, tm.tm_min, tm.tm_sec};
    if (*end != '\0' || !IsValidTime(time)) {
        return std::nullopt;
    }
    return time;
}

void CheckFormat(const TimeFormat& format, std::string_view text, const TimeOfDay& someTime,
                 std::size_t cursor)
{
    const auto read = format.ParseTime(text);
    if (read) {
        FUZZ_CHECK(IsValidTime(*read));
    }
    if (const auto expected = StrptimeReads(text, format.LongTimePattern())) {
        FUZZ_CHECK(read == expected);
    }

    FUZZ_CHECK(format.ParseTime(format.FormatLongTime(someTime)) == someTime);
    const TimeOfDay withoutSeconds{someTime.hour, someTime.minute, 0};
    FUZZ_CHECK(format.ParseTime(format.FormatShortTime(someTime)) == withoutSeconds);

    // The time field steps the part under its cursor.
    if (const auto section = TimeSectionAt(format.LongTimePattern(), text, cursor)) {
        for (const int steps : {1, -1, 10, -10, 1 << 30, -(1 << 30)}) {
            FUZZ_CHECK(IsValidTime(StepTime(someTime, *section, steps)));
        }
    }
}

void CheckMoment(std::string_view text)
{
    const auto moment = ParseMomentText(text);
    if (!moment) {
        return;
    }
    FUZZ_CHECK(IsValidDate(moment->date) && IsValidTime(moment->time));
    FUZZ_CHECK(moment->millisecond >= 0 && moment->millisecond <= 999);
    char written[40];
    std::snprintf(written, sizeof written, "%04d-%02d-%02d %02d:%02d:%02d.%03d", moment->date.year,
                  moment->date.month, moment->date.day, moment->time.hour, moment->time.minute,
                  moment->time.second, moment->millisecond);
    FUZZ_CHECK(ParseMomentText(written) == moment);
}

}  // namespace

// Piece 0 is the text read as a time; piece 1 gives a time to write (its first three bytes) and a
// cursor (the fourth); piece 2 is a locale's time pattern, only taken apart.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<TimeFormat> formats = UserFormats();
    const std::vector<std::string_view> parts = fuzz::SplitAtNul(fuzz::AsText(data, size));
    const std::string_view text = parts[0];
    const std::string_view extra = fuzz::PartOr(parts, 1);
    const TimeOfDay someTime{static_cast<int>(fuzz::ByteOf(extra, 0) % 24),
                             static_cast<int>(fuzz::ByteOf(extra, 1) % 60),
                             static_cast<int>(fuzz::ByteOf(extra, 2) % 60)};
    const std::size_t cursor = fuzz::ByteOf(extra, 3);

    for (const TimeFormat& format : formats) {
        CheckFormat(format, text, someTime, cursor);
    }
    if (const auto lenient = ReadLenientTime(text)) {
        FUZZ_CHECK(IsValidTime(*lenient));
    }
    CheckMoment(text);

    const std::string_view pattern = fuzz::PartOr(parts, 2);
    const std::string expanded = ExpandPatternShorthands(pattern, "%I:%M:%S %p");
    const std::string shortened = DropSeconds(expanded);
    PatternUsesAmPm(expanded);
    if (!PatternHasSeconds(expanded)) {
        FUZZ_CHECK(shortened == expanded);
    }
    return 0;
}
