/*
 * Builds the two halves of the tray hint from schedule rows and the language texts. The upcoming
 * half names the first row only while it is pending. The combined hint is cut to the tray's
 * character limit without splitting a UTF-8 sequence.
 */
#include "core/schedule/tray_hint.h"

#include "core/schedule/blank_trim.h"
#include "core/schedule/display_line.h"
#include "core/text/utf8_check.h"

namespace quorvel {

namespace {

// "Waiting - Daily - 22:30:00 - Night shutdown", the part both hint halves share.
void AppendTaskSummary(std::string& text, const std::string& status, const ScheduleRow& row,
                       const ScheduleTexts& texts)
{
    text += status;
    text += " - ";
    text += row.repeatText;
    text += " - ";
    text += TrimDisplayBlanks(row.Fields().StartTime);
    text += " - ";
    text += ShownTitle(row.Fields().Title, texts);
}

}  // namespace

std::string UpcomingText(const ScheduleTable& table, const ScheduleTexts& texts)
{
    std::string text = texts.upcoming;
    // A task that will not fire (passed, disabled, undatable) is never announced as upcoming.
    if (table.Empty() || !table.At(1).IsPending()) {
        // No space goes before the none text, which gives the "Upcoming event:None" form; the
        // space at 525 is only for a summary.
        text += texts.none;
        return text;
    }
    text += ' ';
    AppendTaskSummary(text, texts.wait, table.At(1), texts);
    return text;
}

std::string InitialLastEventText(const ScheduleTexts& texts)
{
    return "\n\r" + texts.lastTask + texts.none;
}

std::string LastEventText(const ScheduleRow& row, const ScheduleTexts& texts)
{
    std::string text = "\n\r" + texts.lastTask + ' ';
    AppendTaskSummary(text, texts.pass, row, texts);
    return text;
}

std::string LateRunMark(const LangLookup& lang)
{
    return lang.Str("RanLate", " (ran late)");
}

std::string TrayHintForDisplay(std::string_view hint)
{
    std::size_t end = 0;
    // Each step counts one character. It advances by one whole UTF-8 sequence, or by a single byte
    // when Utf8SequenceLength returns 0, so invalid bytes still move the loop on. For example, a
    // hint made only of two-byte characters is cut at 254 bytes.
    for (std::size_t characters = 0; characters < kTrayHintMaxCharacters && end < hint.size(); ++characters) {
        const std::size_t length = Utf8SequenceLength(hint.substr(end));
        end += length == 0 ? 1 : length;
    }
    return std::string(hint.substr(0, end));
}

}  // namespace quorvel
