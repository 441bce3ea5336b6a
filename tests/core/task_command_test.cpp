/*
 * Exercises the command path for tasks. DraftFromRequest turns a NewTaskRequest into a TaskDraft
 * or an error message, and LineFromDraft turns that draft into the line the editor would store.
 * TaskCommandOnFile runs whole commands through RunTaskCommand against a FileTaskHost over
 * task.dat in a scratch folder. It then checks the printed output, the exit code and the file
 * bytes afterwards. LineWithState is checked on its own as the helper that rewrites a line's state
 * field.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "core/commands/command_action_names.h"
#include "core/commands/file_task_host.h"
#include "core/commands/run_task_command.h"
#include "core/commands/task_draft_request.h"
#include "core/text/lang_lookup.h"
#include "schedule_fixtures.h"
#include "scratch_dir.h"

namespace quorvel {
namespace {

using quorvel::testing::At;
using quorvel::testing::Format24;
using testing_support::ScratchDir;

// Fixed clock for every test here: ten in the morning, so a 22:30 daily task is next due the same
// day.
const LocalMoment kNow = At(2027, 3, 20, 10, 0, 0);

// Builds a request with the given actions; every other field keeps its default, and the time
// defaults to 22:30.
NewTaskRequest Request(std::vector<std::pair<ActionBox, std::string>> actions, std::string time = "22:30")
{
    NewTaskRequest request;
    request.time = std::move(time);
    request.actions = std::move(actions);
    return request;
}

// The lambda holds its own copy of rtcWake, so the environment keeps returning the given value
// after this function returns.
ActionRulesEnvironment WakesFrom(std::optional<int> rtcWake)
{
    ActionRulesEnvironment environment;
    environment.rtcWake = [rtcWake] { return rtcWake; };
    return environment;
}

TaskCommandContext Context()
{
    // Context given to RunTaskCommand: the fixed clock, 24-hour format, a wake value of 5 as in
    // the passing cases, and the default captions.
    return {kNow, Format24(), WakesFrom(5), DefaultBoxCaptions()};
}

// Input the editor could never save: each is refused with a message naming the fault.
TEST(TaskDraftRequest, BadInputIsRefusedWithAMessage)
{
    struct Case {
        const char* name;
        NewTaskRequest request;
        std::optional<int> rtcWake;
        const char* messagePart;
    };
    // Copies a base request, applies one change and returns the copy, so each case differs from
    // its base in a single way.
    auto with = [](NewTaskRequest request, auto change) {
        change(request);
        return request;
    };
    const NewTaskRequest shutdown = Request({{ActionBox::ShutDown, ""}});
    // Every case passes a wake value of 5 except power on, which passes 1 and is refused.
    const Case cases[] = {
        {"impossible date",
         with(shutdown, [](auto& r) { r.repetition = Repetition::Once, r.repetitionValue = "2027-2-30"; }), 5,
         "--once needs a date that exists"},
        {"date not a date",
         with(shutdown, [](auto& r) { r.repetition = Repetition::Once, r.repetitionValue = "tomorrow"; }), 5,
         "--once"},
        {"impossible annual date",
         with(shutdown, [](auto& r) { r.repetition = Repetition::Annually, r.repetitionValue = "04-31"; }), 5,
         "--annually"},
        {"monthly day 32",
         with(shutdown, [](auto& r) { r.repetition = Repetition::Monthly, r.repetitionValue = "32"; }), 5,
         "--monthly"},
        {"unknown weekday",
         with(shutdown, [](auto& r) { r.repetition = Repetition::Weekly, r.repetitionValue = "mon,xyz"; }), 5,
         "--weekly"},
        {"no time", with(shutdown, [](auto& r) { r.time = "25:00"; }), 5, "--time"},
        {"no action", Request({}), 5, "--action"},
        {"missing target", Request({{ActionBox::LaunchProgram, ""}}), 5, "needs a target"},
        {"target on a plain action", Request({{ActionBox::ShutDown, "now"}}), 5, "takes no target"},
        {"star in a target", Request({{ActionBox::OpenUrl, "http://a/*b"}}), 5, "cannot hold \"*\""},
        {"line break in a target", Request({{ActionBox::ShowMessage, "two\nlines"}}), 5, "line break"},
        {"line break in the title", with(shutdown, [](auto& r) { r.title = "a\rb"; }), 5, "line break"},
        {"two actions", Request({{ActionBox::ShutDown, ""}, {ActionBox::Restart, ""}}), 5,
         "cannot go into one task"},
        {"macro with another action", Request({{ActionBox::Macro, "m.mco"}, {ActionBox::LockDesktop, ""}}), 5,
         "cannot go into one task"},
        {"an action named twice", Request({{ActionBox::Restart, ""}, {ActionBox::Restart, ""}}), 5, "twice"},
        {"count-down on a message",
         with(Request({{ActionBox::ShowMessage, "Hi"}}), [](auto& r) { r.countdown = "30"; }), 5,
         "count-down"},
        {"count-down too long", with(shutdown, [](auto& r) { r.countdown = "86401"; }), 5, "--countdown"},
        {"power on without wake support", Request({{ActionBox::PowerOn, ""}}), 1, "does not support"},
        {"parameters without a program", with(shutdown, [](auto& r) { r.programParameters = "-x"; }), 5,
         "--parameters"},
    };
    // Each request is checked alone: no draft may come back, and the error must contain the given
    // part.
    for (const Case& c : cases) {
        const DraftFromRequestResult result = DraftFromRequest(c.request, kNow, WakesFrom(c.rtcWake));
        EXPECT_FALSE(result.draft.has_value()) << c.name;
        EXPECT_NE(result.error.find(c.messagePart), std::string::npos) << c.name << ": " << result.error;
    }
}

// What the editor would store for the same choices.
TEST(TaskDraftRequest, GoodInputGivesTheEditorsLine)
{
    struct Case {
        const char* name;
        NewTaskRequest request;
        const char* line;
    };
    auto with = [](NewTaskRequest request, auto change) {
        change(request);
        return request;
    };
    const Case cases[] = {
        {"daily shutdown with a count-down and title",
         with(Request({{ActionBox::ShutDown, ""}}), [](auto& r) { r.countdown = "30", r.title = "Night"; }),
         "22:30:00*Enabled*l1-EveryDay*********Shutdown*30*************Night"},
        {"once, default title",
         with(Request({{ActionBox::Restart, ""}}, "7:05:09"),
              [](auto& r) { r.repetition = Repetition::Once, r.repetitionValue = "2027-03-28"; }),
         "07:05:09*Enabled*l2-2027-3-28*************Reboot********** Restart"},
        {"weekly program with parameters, disabled",
         with(Request({{ActionBox::LaunchProgram, "/usr/bin/backup"}}),
              [](auto& r) {
                  r.repetition = Repetition::Weekly, r.repetitionValue = "mon,FRI,sun";
                  r.programParameters = "--all", r.disabled = true, r.title = "a*b";
              }),
         "22:30:00*Disabled**Mon****Fri**Sun****Run Program:/usr/bin/backup | --all************a*b"},
        {"annual and monthly numbers without leading zeros",
         with(Request({{ActionBox::OpenUrl, "example.com"}}),
              [](auto& r) { r.repetition = Repetition::Annually, r.repetitionValue = "02-29"; }),
         "22:30:00*Enabled*l3-2-29*****************Open URL:http://example.com****** Open URL"},
        {"close monitor with a macro, in either order",
         Request({{ActionBox::Macro, "keys.mco"}, {ActionBox::CloseMonitor, ""}}),
         "22:30:00*Enabled*l1-EveryDay********monitor**************Macro:keys.mco* Close Monitor "
         "Keyboard/Mouse Macro"},
    };
    for (const Case& c : cases) {
        const DraftFromRequestResult result = DraftFromRequest(c.request, kNow, WakesFrom(5));
        ASSERT_TRUE(result.draft.has_value()) << c.name << ": " << result.error;
        // The draft holds a parsed time, so 7:05:09 is written back with two digits as 07:05:09.
        const std::string start = Format24().FormatLongTime(result.draft->startTime);
        EXPECT_EQ(LineFromDraft(*result.draft, start, DefaultBoxCaptions()), c.line) << c.name;
    }
}

TEST(TaskDraftRequest, ActionNamesRoundTrip)
{
    // Every action box in kDefaultTitleOrder must map to its command name and back to the same
    // box.
    for (ActionBox box : kDefaultTitleOrder) {
        EXPECT_EQ(ActionBoxOfCommandName(CommandActionName(box)), box);
    }
    // Matching ignores case, yet reboot is not accepted as the name of any box.
    EXPECT_EQ(ActionBoxOfCommandName("SHUTDOWN"), ActionBox::ShutDown);
    EXPECT_EQ(ActionBoxOfCommandName("reboot"), std::nullopt);
}

class TaskCommandOnFile : public ::testing::Test {
protected:
    // A fresh FileTaskHost for each call, so each command reads task.dat anew and sees what the
    // previous one saved.
    TaskCommandResult Run(const TaskCommand& command)
    {
        FileTaskHost host(m_dir.Path(), kNow, Format24(), m_lang);
        return RunTaskCommand(command, host, Context());
    }
    // Positions count from 1, as the refusals of 0 and 2 over a one-task file show.
    static TaskCommand AtPosition(TaskCommandKind kind, std::size_t position)
    {
        TaskCommand command;
        command.kind = kind;
        command.position = position;
        return command;
    }
    static TaskCommand Add(NewTaskRequest request)
    {
        TaskCommand command;
        command.kind = TaskCommandKind::Add;
        command.add = std::move(request);
        return command;
    }

    ScratchDir m_dir;
    EnglishLookup m_lang;
};

TEST_F(TaskCommandOnFile, AddKeepsStartTimesUniqueAndTellsPositionAndNextDate)
{
    m_dir.Write("task.dat", "22:30:00*Enabled*l1-EveryDay*********Shutdown**************Old\r\n");
    // The existing task already holds 22:30:00, so the new one moves one second on to 22:30:01; at
    // 10:00 on the fixed day it is next due that same day.
    const TaskCommandResult added = Run(Add(Request({{ActionBox::LockDesktop, ""}}, "22:30")));
    EXPECT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(added.out, "Added as task 2 at 22:30:01, next due 2027-3-20.\n");
    EXPECT_EQ(m_dir.Read("task.dat"),
              "22:30:00*Enabled*l1-EveryDay*********Shutdown**************Old\r\n"
              "22:30:01*Enabled*l1-EveryDay**************Lock Computer********* Lock Desktop\r\n");

    // A default TaskCommand lists the tasks as position, next due date, state and description,
    // separated by tabs.
    const TaskCommandResult listed = Run(TaskCommand{});
    EXPECT_EQ(listed.out,
              "1\t2027-3-20\tWaiting\t Waiting ---- Daily ---- 22:30:00 ---- Old\n"
              "2\t2027-3-20\tWaiting\t Waiting ---- Daily ---- 22:30:01 ---- Lock Desktop\n");
}

TEST_F(TaskCommandOnFile, RemoveEnableDisableChangeOnlyTheirTask)
{
    m_dir.Write("task.dat",
                "08:00:00*Enabled*l1-EveryDay*********Shutdown**************A\r\n"
                "09:00:00*Enabled*l1-EveryDay*********Shutdown**************B\r\n");
    EXPECT_EQ(Run(AtPosition(TaskCommandKind::Disable, 2)).out,
              "Disabled task 2 (Waiting ---- Daily ---- 09:00:00 ---- B).\n");
    // A second disable of the same task only reports that it is disabled already; the file shows
    // one change.
    EXPECT_EQ(Run(AtPosition(TaskCommandKind::Disable, 2)).out, "Task 2 is disabled already.\n");
    EXPECT_EQ(m_dir.Read("task.dat"),
              "08:00:00*Enabled*l1-EveryDay*********Shutdown**************A\r\n"
              "09:00:00*Disabled*l1-EveryDay*********Shutdown**************B\r\n");
    EXPECT_EQ(Run(AtPosition(TaskCommandKind::Enable, 2)).exitCode, 0);
    // Removing task 1 moves B up to position 1 and leaves its line untouched.
    EXPECT_EQ(Run(AtPosition(TaskCommandKind::Remove, 1)).out,
              "Removed task 1 (Waiting ---- Daily ---- 08:00:00 ---- A).\n");
    EXPECT_EQ(m_dir.Read("task.dat"), "09:00:00*Enabled*l1-EveryDay*********Shutdown**************B\r\n");
}

TEST_F(TaskCommandOnFile, WrongPositionsAndRunWithoutAProgramChangeNothing)
{
    const std::string tasks = "08:00:00*Enabled*l1-EveryDay*********Shutdown**************A\r\n";
    m_dir.Write("task.dat", tasks);
    // Every command that takes a position refuses 0 and one past the last task with
    // kTaskCommandBadInput.
    for (TaskCommandKind kind :
         {TaskCommandKind::Remove, TaskCommandKind::Enable, TaskCommandKind::Disable, TaskCommandKind::Run}) {
        for (std::size_t position : {0u, 2u}) {
            const TaskCommandResult result = Run(AtPosition(kind, position));
            EXPECT_EQ(result.exitCode, kTaskCommandBadInput);
            EXPECT_NE(result.err.find("There is no task " + std::to_string(position)), std::string::npos);
        }
    }
    // Running a real task through the file host fails with kTaskCommandFailed, and the message
    // asks for quorvel to be started.
    const TaskCommandResult run = Run(AtPosition(TaskCommandKind::Run, 1));
    EXPECT_EQ(run.exitCode, kTaskCommandFailed);
    EXPECT_NE(run.err.find("start quorvel first"), std::string::npos) << run.err;
    // Two actions that cannot share a task are refused before anything is written, so the file
    // ends as it began.
    EXPECT_EQ(Run(Add(Request({{ActionBox::Restart, ""}, {ActionBox::LogOff, ""}}))).exitCode,
              kTaskCommandBadInput);
    EXPECT_EQ(m_dir.Read("task.dat"), tasks);
}

TEST_F(TaskCommandOnFile, AnUnreadableTaskFileIsNeverSavedOver)
{
    // A folder named task.dat makes the file exist but stay unreadable.
    ASSERT_EQ(::mkdir(m_dir.File("task.dat").c_str(), 0700), 0);  // exists, cannot be read
    const TaskCommandResult added = Run(Add(Request({{ActionBox::Restart, ""}})));
    EXPECT_EQ(added.exitCode, kTaskCommandFailed);
    EXPECT_NE(added.err.find("cannot be read"), std::string::npos) << added.err;
    // Listing from the unreadable file fails as well.
    EXPECT_EQ(Run(TaskCommand{}).exitCode, kTaskCommandFailed);
}

TEST(LineWithState, ReplacesOnlyTheSecondField)
{
    // Only the text between the first and second star is replaced. A line with fewer fields gets
    // the state appended after one star, so 1:00 becomes 1:00*Enabled.
    EXPECT_EQ(LineWithState("1:00*Enabled*l1*x*y", "Disabled"), "1:00*Disabled*l1*x*y");
    EXPECT_EQ(LineWithState("1:00**", "Enabled"), "1:00*Enabled*");
    EXPECT_EQ(LineWithState("1:00*Odd", "Enabled"), "1:00*Enabled");
    EXPECT_EQ(LineWithState("1:00", "Enabled"), "1:00*Enabled");
}

}  // namespace
}  // namespace quorvel
