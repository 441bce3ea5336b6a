/*
 * Converts between stored task lines and the editor's TaskDraft. NewTaskDraft seeds every field
 * from the current moment and the rules' selection. DraftFromLine parses a line into a TaskRecord
 * and loads the repetition, weekdays, action boxes, count-down and start time, ticking boxes
 * through ActionRules. RecordFromDraft, and LineFromDraft on top of it, go the other way: they
 * build the repeat code, the weekday tokens, the action fields and, when the title is empty, a
 * title from the box captions.
 */
#include "core/editor/task_draft.h"

#include <chrono>
#include <optional>

#include "core/executor/countdown_field.h"
#include "core/tasks/repeat_code.h"
#include "core/tasks/task_fields.h"
#include "core/tasks/task_line.h"
#include "core/tasks/web_address.h"

namespace quorvel {
namespace {

// Monday first. A stored weekday flag counts as set only when it equals the token at its own index
// exactly.
constexpr std::array<std::string_view, 7> kWeekdayTokens = {"Mon", "Tues", "Wed", "Thurs",
                                                            "Fri", "Sat",  "Sun"};

// The range checks come first, so the casts to unsigned never see a negative value. ok() then
// rejects dates such as 2023-2-29 but accepts 2024-2-29.
bool IsRealDate(int year, int month, int day)
{
    using namespace std::chrono;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}}
               .ok();
}

// A stored day or month number as its drop-down shows it, or `fallback` when it is none.
std::string NumberText(const std::optional<int>& value, int largest, int fallback)
{
    // A month stored as 13, or none at all, shows `fallback` instead; the caller passes today's
    // month.
    return std::to_string(value && *value >= 1 && *value <= largest ? *value : fallback);
}

// Unknown codes load as Weekly, like Weekly itself.
Repetition RepetitionOf(RecurrenceKind kind)
{
    switch (kind) {
        case RecurrenceKind::Daily:
            return Repetition::Daily;
        case RecurrenceKind::Once:
            return Repetition::Once;
        case RecurrenceKind::Monthly:
            return Repetition::Monthly;
        case RecurrenceKind::Annually:
            return Repetition::Annually;
        case RecurrenceKind::Weekly:
        case RecurrenceKind::Unknown:
            break;
    }
    return Repetition::Weekly;
}

void LoadRepetition(const TaskRecord& record, const Date& today, TaskDraft& draft)
{
    const RepeatParts parts = DecodeRepeatCode(record.RepeatCode);
    draft.repetition = RepetitionOf(parts.kind);
    switch (draft.repetition) {
        case Repetition::Once:
            // A Once code with a missing or impossible date keeps the once date NewTaskDraft set
            // from today.
            if (parts.year && parts.month && parts.day && IsRealDate(*parts.year, *parts.month, *parts.day)) {
                draft.onceDate = Date{*parts.year, *parts.month, *parts.day};
            }
            break;
        case Repetition::Annually:
            draft.annualMonthText = NumberText(parts.month, 12, today.month);
            draft.annualDayText = NumberText(parts.day, 31, today.day);
            break;
        case Repetition::Monthly:
            draft.monthlyDayText = NumberText(parts.day, 31, today.day);
            break;
        case Repetition::Daily:
        case Repetition::Weekly:
            break;
    }
}

// The texts are used as they stand, so Once 2025-3-7 gives "l2-2025-3-7" without zero padding.
// Weekly gives an empty code; its days go to the weekday fields instead.
std::string RepeatCodeOf(const TaskDraft& draft)
{
    switch (draft.repetition) {
        case Repetition::Daily:
            return "l1-EveryDay";
        case Repetition::Once:
            return "l2-" + std::to_string(draft.onceDate.year) + "-" + std::to_string(draft.onceDate.month) +
                   "-" + std::to_string(draft.onceDate.day);
        case Repetition::Annually:
            return "l3-" + draft.annualMonthText + "-" + draft.annualDayText;
        case Repetition::Monthly:
            return "l4-" + draft.monthlyDayText;
        case Repetition::Weekly:
            break;
    }
    return {};
}

// Each ticked box adds a blank and then its caption, so a non-empty default title starts with a
// blank.
std::string DefaultTitle(const ActionSelection& actions, const BoxCaptions& captions)
{
    std::string title;
    for (ActionBox box : kDefaultTitleOrder) {
        if (actions.ticked[BoxIndex(box)]) {
            title += ' ';
            title += captions[BoxIndex(box)];
        }
    }
    return title;
}

}  // namespace

BoxCaptions DefaultBoxCaptions()
{
    BoxCaptions captions;
    for (ActionBox box : kDefaultTitleOrder) {
        captions[BoxIndex(box)] = std::string(DefaultBoxCaption(box));
    }
    return captions;
}

// Every repetition's value is seeded from now, so switching the repetition in the editor starts
// from today.
TaskDraft NewTaskDraft(const LocalMoment& now, const ActionRules& rules)
{
    TaskDraft draft;
    draft.onceDate = now.date;
    draft.monthlyDayText = std::to_string(now.date.day);
    draft.annualDayText = std::to_string(now.date.day);
    draft.annualMonthText = std::to_string(now.date.month);
    draft.startTime = now.time;
    draft.actions = rules.Selection();
    return draft;
}

TaskDraft DraftFromLine(std::string_view line, const LocalMoment& now, const TimeFormat& format,
                        ActionRules& rules)
{
    const TaskRecord record = ParseTaskLine(line);
    TaskDraft draft = NewTaskDraft(now, rules);
    // Any state other than "Disabled" loads as enabled, including an empty one.
    draft.enabled = record.State != "Disabled";
    draft.title = record.Title;
    LoadRepetition(record, now.date, draft);
    for (std::size_t i = 0; i < kWeekdayTokens.size(); ++i) {
        draft.weekdays[i] = record.WeekdayFlags[i] == kWeekdayTokens[i];
    }

    // Boxes are ticked from the record's action fields in kLoadingOrder, before any target is set.
    rules.SetLoading(true);
    for (ActionBox box : kLoadingOrder) {
        rules.SetTicked(box, !ActionField(record, ActionKindOfBox(box)).empty());
    }
    draft.countdownTicked = !record.Countdown.empty();
    if (draft.countdownTicked) {
        // Shown as the reminder will count it.
        draft.countdownReadAsMax = CountdownBeyondMax(record.Countdown);
        draft.countdownText = draft.countdownReadAsMax ? std::to_string(kMaxCountdown) : record.Countdown;
    }
    for (ActionBox box : kLoadingOrder) {
        if (BoxHasTarget(box)) {
            const std::string& field = ActionField(record, ActionKindOfBox(box));
            // An empty field gives an empty target; otherwise ActionParameter takes the target out
            // of the field.
            rules.SetTarget(box, field.empty() ? std::string() : ActionParameter(field));
        }
    }
    // Read after the targets are set, so the selection holds both ticks and targets.
    draft.actions = rules.Selection();

    // A start time the format cannot parse becomes the current time.
    draft.startTime = format.ParseTime(record.StartTime).value_or(now.time);
    return draft;
}

TaskRecord RecordFromDraft(const TaskDraft& draft, std::string_view startTime, const BoxCaptions& captions)
{
    TaskRecord record;
    record.StartTime = std::string(startTime);
    record.State = draft.enabled ? "Enabled" : "Disabled";
    record.RepeatCode = RepeatCodeOf(draft);
    // Weekday fields are filled only for Weekly; other repetitions leave them as
    // default-constructed.
    if (draft.repetition == Repetition::Weekly) {
        for (std::size_t i = 0; i < kWeekdayTokens.size(); ++i) {
            record.WeekdayFlags[i] = draft.weekdays[i] ? std::string(kWeekdayTokens[i]) : std::string();
        }
    }
    // Only ticked boxes get an action field, written in kDefaultTitleOrder.
    for (ActionBox box : kDefaultTitleOrder) {
        if (draft.actions.ticked[BoxIndex(box)]) {
            const ActionKind kind = ActionKindOfBox(box);
            const std::string& target = draft.actions.targets[BoxIndex(box)];
            // "example.com" typed into the URL field is meant as a web page, not a local file.
            ActionField(record, kind) =
                MakeActionField(kind, kind == ActionKind::OpenUrl ? WebAddress(target) : target);
        }
    }
    record.Countdown = draft.countdownTicked ? draft.countdownText : std::string();
    // An empty title is replaced by the captions of the ticked boxes.
    record.Title = draft.title.empty() ? DefaultTitle(draft.actions, captions) : draft.title;
    return record;
}

std::string LineFromDraft(const TaskDraft& draft, std::string_view startTime, const BoxCaptions& captions)
{
    return FormatTaskLine(RecordFromDraft(draft, startTime, captions));
}

}  // namespace quorvel
