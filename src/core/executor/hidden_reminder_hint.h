#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/executor/reminder_countdown.h"
#include "core/text/lang_lookup.h"

namespace quorvel {

// One open reminder window as the tray hint sees it.
struct ReminderHintSource {
    const ReminderCountdown& count;
    std::string eventLine;  // "Event: Shut Down", as the window shows it
};

// A reminder hidden by its title bar still acts at zero, so while one counts the tray hint tells
// what comes when: one line per such reminder, the soonest first, "Event: Shut Down in 15 secs.".
// Empty while none counts out of sight. `lang` is the reminder window's section.
std::string HiddenRemindersHint(std::span<const ReminderHintSource> reminders, const LangLookup& lang);

// The tray hint: the hidden reminders' lines ahead of the schedule's own hint, so that the tray's
// cut at its length takes the schedule's part first; the schedule's hint alone when none counts.
std::string TrayHintWithReminders(std::string_view remindersHint, std::string_view scheduleHint);

}  // namespace quorvel
