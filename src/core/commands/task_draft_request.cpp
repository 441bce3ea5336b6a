/*
 * Builds a TaskDraft from a command-line NewTaskRequest by running it through the same ActionRules
 * the editor uses. DraftFromRequest starts from NewTaskDraft at `now`. It then checks, in this
 * order, the time, the repetition (ApplyRepetition), the actions (ApplyActions), the count-down
 * and the title. It returns at the first fault with a message and no draft. ApplyActions learns
 * about missing wake support through a flag that the environment's tellNoWakeSupport callback sets
 * while boxes are ticked. NumberParts and WeekdaysFrom parse the repetition values.
 */
#include "core/commands/task_draft_request.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "core/commands/command_action_names.h"
#include "core/editor/countdown_entry.h"
#include "core/editor/day_month_text.h"
#include "core/schedule/calendar.h"
#include "core/tasks/storable_text.h"
#include "core/tasks/task_record.h"
#include "core/text/ascii_case.h"
#include "core/time/lenient_time.h"

namespace quorvel {
namespace {

// The parts of "A-B-C" (or "A-B") as numbers; nothing when a part is not a plain decimal number.
std::optional<std::vector<int>> NumberParts(std::string_view text, std::size_t count)
{
    // Takes up to `count` dash-separated parts and stops early when no dash remains.
    std::vector<int> parts;
    while (parts.size() < count) {
        const std::size_t dash = text.find('-');
        const std::string_view part = text.substr(0, dash);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A part must be one to four digits, all consumed by from_chars. "2025-3-7" gives {2025,
        // 3, 7}. "02025" fails on length. An empty part, as in "-5" or "3--7", fails.
        if (part.empty() || part.size() > 4 || error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dash == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dash + 1);
    }
    // Fewer parts than asked fail here; for example, "2025-03" asked as a date gives nothing.
    if (parts.size() != count || text.find('-') != std::string_view::npos) {
        return std::nullopt;
    }
    return parts;
}

std::optional<std::array<bool, 7>> WeekdaysFrom(std::string_view text)
{
    // Monday first, as the task line keeps them; the stored tokens are accepted too.
    constexpr std::array<std::array<std::string_view, 3>, 7> kNames = {{
        {"mon", "monday", "mon"},
        {"tue", "tuesday", "tues"},
        {"wed", "wednesday", "wed"},
        {"thu", "thursday", "thurs"},
        {"fri", "friday", "fri"},
        {"sat", "saturday", "sat"},
        {"sun", "sunday", "sun"},
    }};
    // Index 0 is Monday, the same order as the weekday tokens of a task line. A day named twice is
    // simply set twice.
    std::array<bool, 7> days{};
    bool any = false;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        bool known = false;
        for (std::size_t day = 0; day < kNames.size(); ++day) {
            for (std::string_view spelling : kNames[day]) {
                if (EqualsIgnoreAsciiCase(name, spelling)) {
                    days[day] = true;
                    known = true;
                }
            }
        }
        // One unknown name rejects the whole value; for example, "mon,xyz" gives nothing.
        if (!known) {
            return std::nullopt;
        }
        any = true;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    // An empty value names no day and is refused.
    if (!any) {
        return std::nullopt;
    }
    return days;
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The command-line name of the box in single quotes, for messages.
std::string BoxName(ActionBox box)
{
    return Quoted(CommandActionName(box));
}

// Fills the repetition; an empty text when it is fine, else the message.
std::string ApplyRepetition(const NewTaskRequest& request, TaskDraft& draft)
{
    // The repetition is set even when its value is then refused; the caller drops the draft on any
    // error.
    draft.repetition = request.repetition;
    const std::string& value = request.repetitionValue;
    switch (request.repetition) {
        case Repetition::Daily:
            return {};
        case Repetition::Once: {
            // Because of the short-circuit, IsValidDate runs only on parsed parts. "2025-2" fails
            // the parse, and "2025-02-30" fails the calendar check.
            const auto parts = NumberParts(value, 3);
            const Date date = parts ? Date{(*parts)[0], (*parts)[1], (*parts)[2]} : Date{};
            if (!parts || !IsValidDate(date)) {
                return "--once needs a date that exists, written YYYY-MM-DD, not " + Quoted(value) + ".";
            }
            draft.onceDate = date;
            return {};
        }
        case Repetition::Monthly: {
            const auto parts = NumberParts(value, 1);
            // The number is turned back into text, so "07" is checked and stored as "7". A failed
            // parse leaves an empty text for IsValidDayText to judge.
            const std::string day = parts ? std::to_string((*parts)[0]) : std::string();
            if (!IsValidDayText(day)) {
                return "--monthly needs a day of the month from 1 to 31, not " + Quoted(value) + ".";
            }
            draft.monthlyDayText = day;
            return {};
        }
        case Repetition::Annually: {
            const auto parts = NumberParts(value, 2);
            const std::string month = parts ? std::to_string((*parts)[0]) : std::string();
            const std::string day = parts ? std::to_string((*parts)[1]) : std::string();
            // The month and the day are each checked alone, then as a pair, so a date such as
            // 02-30 is judged by IsValidAnnualDate.
            if (!IsValidMonthText(month) || !IsValidDayText(day) || !IsValidAnnualDate(day, month)) {
                return "--annually needs a month and day that exist, written MM-DD, not " + Quoted(value) +
                       ".";
            }
            draft.annualMonthText = month;
            draft.annualDayText = day;
            return {};
        }
        case Repetition::Weekly: {
            const auto days = WeekdaysFrom(value);
            if (!days) {
                return "--weekly needs days such as mon,wed,fri (mon tue wed thu fri sat sun), not " +
                       Quoted(value) + ".";
            }
            draft.weekdays = *days;
            return {};
        }
    }
    // Reached only for a repetition value outside the enum.
    return {};
}

// Sets the targets and ticks the boxes through the editor's rules; an empty text when every
// requested action stays ticked, else the message.
std::string ApplyActions(const NewTaskRequest& request, ActionRules& rules, bool& noWakeSupport)
{
    // A task without an action is refused before anything is ticked.
    if (request.actions.empty()) {
        return "Name what the task does with --action (" + CommandActionNameList() + ").";
    }
    // Indexed by BoxIndex, so the same box named twice is caught whatever its target.
    std::array<bool, kActionBoxCount> wanted{};
    for (const auto& [box, target] : request.actions) {
        if (wanted[BoxIndex(box)]) {
            return "The action " + BoxName(box) + " is named twice.";
        }
        wanted[BoxIndex(box)] = true;
        // A box without a target must be given without one.
        if (!BoxHasTarget(box)) {
            if (!target.empty()) {
                return "The action " + BoxName(box) + " takes no target.";
            }
            continue;
        }
        if (target.empty()) {
            return "The action " + BoxName(box) + " needs a target: --action " +
                   std::string(CommandActionName(box)) + "=TARGET.";
        }
        // Launch Program takes its parameters with the program. A false return from either setter
        // means the text cannot be stored in a task line.
        const bool taken = box == ActionBox::LaunchProgram
                               ? rules.SetProgram(target, request.programParameters)
                               : rules.SetTarget(box, target);
        if (!taken) {
            return "The target of " + BoxName(box) +
                   " cannot hold \"*\" or a line break: a task is stored as one line of fields "
                   "separated by \"*\".";
        }
    }
    // --parameters without the program action is refused even though every action was accepted.
    if (!request.programParameters.empty() && !wanted[BoxIndex(ActionBox::LaunchProgram)]) {
        return "--parameters goes with --action program only.";
    }
    // In the order the editor lists them: Close Monitor before the macro, the one pair it keeps.
    for (ActionBox box : kDefaultTitleOrder) {
        if (wanted[BoxIndex(box)]) {
            rules.SetTicked(box, true);
        }
    }
    // The flag is set by the tellNoWakeSupport callback during SetTicked above, so it can only be
    // tested after the ticking loop.
    if (noWakeSupport) {
        return "Your hardware does not support this function: the clock cannot wake this computer, so "
               "'power-on' cannot be stored.";
    }
    // A wanted box that is no longer ticked was dropped by the rules.
    std::vector<ActionBox> lost;
    for (ActionBox box : kDefaultTitleOrder) {
        if (wanted[BoxIndex(box)] && !rules.IsTicked(box)) {
            lost.push_back(box);
        }
    }
    if (!lost.empty()) {
        std::string names;
        // The message names every requested action in request order, not only the lost ones; three
        // actions read as "'a' and 'b' and 'c'".
        for (const auto& [box, target] : request.actions) {
            names += (names.empty() ? "" : " and ") + BoxName(box);
        }
        return "The actions " + names +
               " cannot go into one task: a task does one thing, except that 'monitor-off' may go with "
               "'macro'.";
    }
    return {};
}

}  // namespace

DraftFromRequestResult DraftFromRequest(const NewTaskRequest& request, const LocalMoment& now,
                                        ActionRulesEnvironment environment)
{
    DraftFromRequestResult result;
    bool noWakeSupport = false;
    // noWakeSupport is declared before rules, so it outlives the environment moved into rules that
    // holds this callback.
    environment.tellNoWakeSupport = [&noWakeSupport] { noWakeSupport = true; };
    // The command line asks nothing: Shut down stays what was chosen.
    environment.askDeepestSleep = {};
    ActionRules rules(std::move(environment));
    // Fields the request does not set, such as the other repetitions' dates, keep the defaults for
    // `now`.
    TaskDraft draft = NewTaskDraft(now, rules);

    const std::optional<TimeOfDay> time = ReadLenientTime(request.time);
    if (!time) {
        result.error =
            "--time needs a time of day such as 22:30 or 22:30:15, not " + Quoted(request.time) + ".";
        return result;
    }
    draft.startTime = *time;
    // The steps run in order, and the first non-empty message ends the build.
    if (result.error = ApplyRepetition(request, draft); !result.error.empty()) {
        return result;
    }
    if (result.error = ApplyActions(request, rules, noWakeSupport); !result.error.empty()) {
        return result;
    }
    // The selection is read after ApplyActions, so it holds only the ticks and targets that
    // survived the rules.
    draft.actions = rules.Selection();
    if (request.countdown) {
        // An empty count-down is refused here, although IsCountdownEntry allows empty text while
        // typing.
        if (request.countdown->empty() || !IsCountdownEntry(*request.countdown)) {
            result.error = "--countdown needs a number of seconds from 0 to 86400, not " +
                           Quoted(*request.countdown) + ".";
            return result;
        }
        // Asked after the boxes are ticked, because whether a count-down is possible depends on
        // the chosen actions.
        if (!rules.CountdownAvailable()) {
            result.error = "A count-down does not go with 'power-on' or 'message'.";
            return result;
        }
        draft.countdownTicked = true;
        draft.countdownText = *request.countdown;
    }
    // Checked as field number kTaskFieldCount, the one field for which StorableEntryForField keeps
    // "*".
    if (!StorableInField(kTaskFieldCount, request.title)) {
        result.error = "The title cannot hold a line break: a task is stored as one line.";
        return result;
    }
    draft.title = request.title;
    // The request says disabled, the draft says enabled, so the flag is inverted.
    draft.enabled = !request.disabled;
    result.draft = std::move(draft);
    return result;
}

}  // namespace quorvel
