/*
 * Turns a parsed task command into changes to the host's task lines, plus a printed result and an
 * exit code. RunTaskCommand dispatches by kind. List prints the table. Add builds a draft through
 * DraftFromRequest, gives it a unique start time, places its line and saves. Remove, Run, Enable
 * and Disable address one 1-based position through ChangeAt. A change first passes Unchangeable,
 * so nothing is saved over a task file that could not be read. It then passes Saved, which writes
 * the whole line list and rebuilds the schedule only when the write worked.
 */
#include "core/commands/run_task_command.h"

#include <optional>
#include <vector>

#include "core/commands/task_draft_request.h"
#include "core/editor/edited_line.h"
#include "core/schedule/blank_trim.h"
#include "core/schedule/schedule_texts.h"
#include "core/schedule/start_time_position.h"

namespace quorvel {
namespace {

TaskCommandResult Done(std::string out)
{
    return {0, std::move(out), {}};
}

// The message goes to err with a newline added, so callers pass messages without one; out stays
// empty.
TaskCommandResult Refused(int exitCode, std::string message)
{
    return {exitCode, {}, std::move(message) + "\n"};
}

// Starts with a blank so it can follow a sentence's closing period.
const char* const kNothingChanged = " Nothing was changed.";

// For position 3 this gives "task 3 (" plus the trimmed display line plus ")". The position must
// already be in range for table.At; ChangeAt checks this before calling.
std::string TaskName(const ScheduleTable& table, std::size_t position)
{
    return "task " + std::to_string(position) + " (" +
           std::string(TrimDisplayBlanks(table.At(position).displayLine)) + ")";
}

// One tab-separated line per row: the position counted from 1, the next date, the status and the
// display line. An empty table gives an empty text.
std::string Listing(const ScheduleTable& table)
{
    std::string text;
    std::size_t position = 0;
    for (const ScheduleRow& row : table.Rows()) {
        text += std::to_string(++position);
        text += '\t';
        text += row.nextDate;
        text += '\t';
        text += row.taskStatus;
        text += '\t';
        text += row.displayLine;
        text += '\n';
    }
    return text;
}

// The problem that keeps a change from being saved, as a refusal; nothing when there is none.
std::optional<TaskCommandResult> Unchangeable(const TaskCommandHost& host)
{
    // An empty problem means the file could be read, so a save may replace it.
    const std::string problem = host.TaskFileProblem();
    if (problem.empty()) {
        return std::nullopt;
    }
    return Refused(kTaskCommandFailed, "The scheduled tasks cannot be read, so none can be changed: " +
                                           problem + "." + kNothingChanged);
}

// Nothing returned means saved and rebuilt. The rebuild comes after the save so that Table() shows
// the new lines, which Add relies on to find the added task.
std::optional<TaskCommandResult> Saved(TaskCommandHost& host, const std::vector<std::string>& lines)
{
    const TaskFileSaveResult saved = host.SaveTaskLines(lines);
    if (!saved.ok()) {
        return Refused(kTaskCommandFailed,
                       "The change could not be saved: " + saved.error + "." + kNothingChanged);
    }
    host.RebuildSchedule();
    return std::nullopt;
}

TaskCommandResult Add(const NewTaskRequest& request, TaskCommandHost& host, const TaskCommandContext& context)
{
    // The request is checked before the task file, so bad input ends with kTaskCommandBadInput
    // even when the file cannot be read.
    const DraftFromRequestResult draft = DraftFromRequest(request, context.now, context.actionEnvironment);
    if (!draft.draft) {
        return Refused(kTaskCommandBadInput, draft.error + kNothingChanged);
    }
    if (auto refused = Unchangeable(host)) {
        return *refused;
    }
    std::vector<std::string> lines = host.TaskLines();
    // The time is written as the editor writes it and made unique against the current lines. The
    // same text is looked up again after the rebuild.
    const std::string startTime = UniqueStartTimeForEditor(
        context.format.FormatLongTime(draft.draft->startTime), lines, std::nullopt, context.format);
    PlaceEditorLine(lines, std::nullopt, LineFromDraft(*draft.draft, startTime, context.captions));
    if (auto refused = Saved(host, lines)) {
        return *refused;
    }
    const ScheduleTable& table = host.Table();
    // When no row of the rebuilt table has that start time, the shorter message without a position
    // is printed.
    const std::optional<std::size_t> position = PositionOfStartTime(table, TrimDisplayBlanks(startTime));
    if (!position) {
        return Done("Added the task at " + startTime + ".\n");
    }
    const ScheduleRow& row = table.At(*position);
    std::string text = "Added as task " + std::to_string(*position) + " at " + startTime;
    // A pending row reports its next date; any other row reports its status and that it will not
    // run.
    if (row.IsPending()) {
        text += ", next due " + row.nextDate + ".\n";
    } else {
        text += " (" + row.taskStatus + "): it will not run.\n";
    }
    return Done(std::move(text));
}

TaskCommandResult ChangeAt(const TaskCommand& command, TaskCommandHost& host)
{
    const ScheduleTable& table = host.Table();
    // position is unsigned, so 0 fails the first test. With 5 tasks, position 6 is refused with
    // "the list holds 5".
    if (command.position < 1 || command.position > table.Size()) {
        return Refused(kTaskCommandBadInput, "There is no task " + std::to_string(command.position) +
                                                 ": the list holds " + std::to_string(table.Size()) +
                                                 " (see quorvel task list)." + kNothingChanged);
    }
    // The name is taken before any change, so a removed task can still be named in the message.
    const std::string name = TaskName(table, command.position);
    std::vector<std::string> lines = host.TaskLines();
    const std::size_t at = command.position - 1;
    // Run saves nothing, so it is handled before the readability check and works even when the
    // task file cannot be written over.
    if (command.kind == TaskCommandKind::Run) {
        if (!host.RunTask(lines[at])) {
            return Refused(kTaskCommandFailed,
                           "Quorvel is not running here, and a task runs only in the running program: start "
                           "quorvel first.");
        }
        return Done("Running " + name + ".\n");
    }
    if (auto refused = Unchangeable(host)) {
        return *refused;
    }
    std::string done;
    if (command.kind == TaskCommandKind::Remove) {
        lines.erase(lines.begin() + std::ptrdiff_t(at));
        done = "Removed " + name + ".\n";
    } else {
        const bool enable = command.kind == TaskCommandKind::Enable;
        // Disable writes the literal "Disabled", the value DraftFromLine compares State against.
        const std::string changed = LineWithState(lines[at], enable ? kStateEnabled : "Disabled");
        // An unchanged line means the task already has that state: exit code 0 and nothing saved.
        if (changed == lines[at]) {
            return Done("Task " + std::to_string(command.position) + " is " +
                        (enable ? "enabled" : "disabled") + " already.\n");
        }
        lines[at] = changed;
        done = std::string(enable ? "Enabled " : "Disabled ") + name + ".\n";
    }
    if (auto refused = Saved(host, lines)) {
        return *refused;
    }
    return Done(std::move(done));
}

}  // namespace

// Fields are separated by '*', and the State is the text between the first and second '*'. For
// example, "22:30*Enabled*x" with "Disabled" gives "22:30*Disabled*x". Without a second '*', the
// state runs to the end of the line.
std::string LineWithState(const std::string& line, std::string_view state)
{
    const std::size_t first = line.find('*');
    if (first == std::string::npos) {
        // A line of one field has no State yet: the rest of its fields are empty.
        return line + "*" + std::string(state);
    }
    const std::size_t second = line.find('*', first + 1);
    const std::size_t end = second == std::string::npos ? line.size() : second;
    return line.substr(0, first + 1) + std::string(state) + line.substr(end);
}

TaskCommandResult RunTaskCommand(const TaskCommand& command, TaskCommandHost& host,
                                 const TaskCommandContext& context)
{
    switch (command.kind) {
        case TaskCommandKind::List:
            // List changes nothing, so its refusal has no kNothingChanged.
            if (const std::string problem = host.TaskFileProblem(); !problem.empty()) {
                return Refused(kTaskCommandFailed, "The scheduled tasks cannot be read: " + problem + ".");
            }
            return Done(Listing(host.Table()));
        case TaskCommandKind::Add:
            return Add(command.add, host, context);
        case TaskCommandKind::Remove:
        case TaskCommandKind::Run:
        case TaskCommandKind::Enable:
        case TaskCommandKind::Disable:
            return ChangeAt(command, host);
    }
    // Reached only for a kind value outside the enum, since every listed kind returns.
    return Refused(kTaskCommandBadInput, "Unknown command.");
}

}  // namespace quorvel
