/*
 * Builds the tray hint's text for reminder windows that are hidden while their count goes on.
 * HiddenRemindersHint keeps only the windows that count out of sight, orders them by seconds left
 * and formats one translated line for each. TrayHintWithReminders then puts that text ahead of the
 * schedule's hint.
 */
#include "core/executor/hidden_reminder_hint.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text/lang_format.h"

namespace quorvel {
namespace {

constexpr std::string_view kLineDefault = "%s in %d secs.";

std::string HintLine(const ReminderHintSource& reminder, const std::string& pattern)
{
    const std::array<LangFormatArg, 2> args{reminder.eventLine,
                                            static_cast<long long>(reminder.count.Remaining())};
    if (std::optional<std::string> line = FormatLangText(pattern, args)) {
        return *line;
    }
    // A translation the formatter refuses must not hide what is coming.
    return *FormatLangText(kLineDefault, args);
}

}  // namespace

std::string HiddenRemindersHint(std::span<const ReminderHintSource> reminders, const LangLookup& lang)
{
    std::vector<const ReminderHintSource*> hidden;
    for (const ReminderHintSource& reminder : reminders) {
        if (reminder.count.CountsOutOfSight()) {
            hidden.push_back(&reminder);
        }
    }
    // The sort is stable, so reminders with equal seconds left keep their order in `reminders`;
    // with 40 and 15 left, the line for 15 comes first.
    std::stable_sort(hidden.begin(), hidden.end(), [](const auto* a, const auto* b) {
        return a->count.Remaining() < b->count.Remaining();
    });
    const std::string pattern = lang.Str("HiddenCount", "%s in %d secs.");
    std::string hint;
    for (const ReminderHintSource* reminder : hidden) {
        // Newlines go only between lines, so the text never ends with one.
        if (!hint.empty()) {
            hint += '\n';
        }
        hint += HintLine(*reminder, pattern);
    }
    return hint;
}

std::string TrayHintWithReminders(std::string_view remindersHint, std::string_view scheduleHint)
{
    if (remindersHint.empty()) {
        return std::string(scheduleHint);
    }
    std::string hint(remindersHint);
    hint += '\n';
    hint += scheduleHint;
    return hint;
}

}  // namespace quorvel
