/*
 * Finds which part of a displayed time the cursor is in, and steps a time of day by that part.
 * NumericSections reads the strftime-style pattern for the order of its hour, minute and second
 * conversions and for an AM/PM marker. TimeSectionAt then matches runs of digits in the text to
 * those conversions in order, and runs of letters to the marker. StepTime works in seconds of the
 * day and wraps around midnight.
 */
#include "core/time/time_sections.h"

#include <vector>

namespace quorvel {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ASCII letters, and the bytes of non-ASCII characters (a localised AM/PM marker).
bool IsLetter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0x80;
}

// The hour, minute and second conversions of the pattern in the order it writes them, and
// whether it writes an AM/PM marker.
std::vector<TimeSection> NumericSections(std::string_view pattern, bool& meridiem)
{
    std::vector<TimeSection> sections;
    meridiem = false;
    // The bound i + 1 < size ignores a lone trailing '%'. After a conversion, i jumps to its
    // letter, so "%%" is consumed whole. Example: "%I:%M:%S %p" gives Hour, Minute, Second with
    // meridiem true.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            continue;
        }
        std::size_t j = i + 1;
        // Flags, width and the E/O modifiers.
        while (j < pattern.size() &&
               std::string_view("_-0^#EO123456789").find(pattern[j]) != std::string_view::npos) {
            ++j;
        }
        if (j >= pattern.size()) {
            break;
        }
        switch (pattern[j]) {
            case 'H':
            case 'I':
            case 'k':
            case 'l':
                sections.push_back(TimeSection::Hour);
                break;
            case 'M':
                sections.push_back(TimeSection::Minute);
                break;
            case 'S':
                sections.push_back(TimeSection::Second);
                break;
            case 'p':
            case 'P':
                meridiem = true;
                break;
            default:
                break;
        }
        i = j;
    }
    return sections;
}

}  // namespace

std::optional<TimeSection> TimeSectionAt(std::string_view pattern, std::string_view text, std::size_t cursor)
{
    bool meridiem = false;
    const std::vector<TimeSection> numeric = NumericSections(pattern, meridiem);
    std::size_t digitRuns = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool digits = IsDigit(text[i]);
        if (!digits && !IsLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (digits ? IsDigit(text[end]) : IsLetter(text[end]))) {
            ++end;
        }
        std::optional<TimeSection> section;
        if (digits) {
            // Digit runs beyond the pattern's conversions get no section, but they are still
            // counted.
            if (digitRuns < numeric.size()) {
                section = numeric[digitRuns];
            }
            ++digitRuns;
        } else if (meridiem) {
            section = TimeSection::Meridiem;
        }
        // The range is inclusive at both ends, so a cursor just after a run still selects it, and
        // between touching runs the earlier one wins. Example: with "%H:%M" and "09:30", cursor 2
        // gives Hour and cursor 3 gives Minute.
        if (section && cursor >= i && cursor <= end) {
            return section;
        }
        i = end;
    }
    return std::nullopt;
}

TimeOfDay StepTime(const TimeOfDay& time, TimeSection section, int steps)
{
    int unit = 1;
    switch (section) {
        case TimeSection::Hour:
            unit = 60 * 60;
            break;
        case TimeSection::Minute:
            unit = 60;
            break;
        case TimeSection::Second:
            unit = 1;
            break;
        case TimeSection::Meridiem:
            unit = 12 * 60 * 60;
            break;
    }
    // steps is reduced modulo a day first: whole days cancel for any unit, and the product stays
    // small. Example: 23:30:00 plus 45 minutes is 87300 s, which wraps to 900 s, giving 00:15:00.
    // The next line's double modulo turns the -3000 s of 00:10:00 minus an hour into 23:10:00.
    const long long moved = (static_cast<long long>(time.hour) * 3600 + time.minute * 60 + time.second) +
                            static_cast<long long>(steps % kSecondsPerDay) * unit;
    const int second = static_cast<int>(((moved % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
    return TimeOfDay{second / 3600, second / 60 % 60, second % 60};
}

}  // namespace quorvel
