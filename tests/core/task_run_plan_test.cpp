/*
 * Tests PlanTaskRun, which turns one task record into an executor plan for a given day and time
 * format. Each plan is described step by step with DescribeStep and compared as strings. Every
 * plan opens with StopTick and closes with RebuildSchedule, which Middle checks and strips.
 * Without a count-down, each filled action becomes its own steps in a fixed order. With a
 * count-down, each action except the message and power-on becomes a reminder carrying event,
 * target, arguments, title and seconds. Macro files are read through the settings' loadMacro
 * callback, supplied here by FakeMacroFiles.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "core/executor/countdown_field.h"
#include "core/executor/task_run_plan.h"
#include "core/tasks/task_fields.h"

namespace quorvel {
namespace {

// The date and time patterns handed to every plan. The message step expects kToday in
// day/month/year form followed by the task's start time, as in 07/05/2024 22:30:00.
const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");
// Year, month, day: the message step shows this date as 07/05/2024.
constexpr Date kToday{2024, 5, 7};

// The macro files the tests can read; any other cannot be read.
std::optional<std::vector<std::string>> FakeMacroFiles(const std::string& file)
{
    // The first line of a macro file names a program to start before the replay. Every line, that
    // one included, goes to the replay, so notes.mco gives StartProgram(/usr/bin/gedit, ) and then
    // a replay of 3 lines.
    if (file == "/m/notes.mco") {
        return std::vector<std::string>{"/usr/bin/gedit", "100 K 65", "200 U 65"};
    }
    if (file == "/m/bare.mco") {
        // An empty first line starts no program but is still counted, giving a replay of 2 lines.
        return std::vector<std::string>{"", "100 K 65"};
    }
    // nullopt marks the file as unreadable, which ends the plan after the steps already made.
    return std::nullopt;
}

// Every task built here starts at 22:30:00, is enabled, repeats every day and has the title
// Evening, which each reminder carries. Each pair writes its field through ActionField, so a later
// pair for the same kind overwrites an earlier one.
TaskRecord Task(std::initializer_list<std::pair<ActionKind, std::string>> actions, std::string countdown = {})
{
    TaskRecord record;
    record.StartTime = "22:30:00";
    record.State = "Enabled";
    record.RepeatCode = "l1-EveryDay";
    record.Countdown = std::move(countdown);
    record.Title = "Evening";
    for (const auto& [kind, field] : actions) {
        ActionField(record, kind) = field;
    }
    return record;
}

std::vector<std::string> Describe(const ExecutorPlan& plan)
{
    std::vector<std::string> lines;
    for (const ExecutorStep& step : plan) {
        lines.push_back(DescribeStep(step));
    }
    return lines;
}

// The plan between the StopTick that opens every run and the RebuildSchedule that ends it.
std::vector<std::string> Middle(const TaskRecord& record, bool autoConnect = false)
{
    // Plans with auto-connect as the caller asks and with macro files read through FakeMacroFiles.
    const ExecutorPlan plan =
        PlanTaskRun(record, kToday, kFormat, ExecutorSettings{autoConnect, FakeMacroFiles});
    std::vector<std::string> lines = Describe(plan);
    EXPECT_GE(lines.size(), 2u);
    // Returning early stops begin() + 1 and end() - 1 from crossing on a plan of fewer than two
    // steps. The failed EXPECT_GE has already marked the test.
    if (lines.size() < 2) {
        return lines;
    }
    EXPECT_EQ(lines.front(), "StopTick");
    EXPECT_EQ(lines.back(), "RebuildSchedule");
    return {lines.begin() + 1, lines.end() - 1};
}

struct ActionCase {
    const char* name;
    ActionKind kind;
    std::string field;
    std::vector<std::string> atOnce;
    std::vector<std::string> withCountdown;  // count-down "10"
};

class EveryAction : public testing::TestWithParam<ActionCase> {};

// Each case runs twice: first with no count-down, then with count-down 10. The second run turns
// the action into a reminder, except for the message and power-on, which stay as they were.
TEST_P(EveryAction, RunsAtOnceWithoutCountdownAndIsAnnouncedWithOne)
{
    const ActionCase& c = GetParam();
    EXPECT_EQ(Middle(Task({{c.kind, c.field}})), c.atOnce);
    EXPECT_EQ(Middle(Task({{c.kind, c.field}}, "10")), c.withCountdown);
}

// The doubled backslashes put the literal text \x0D\x0A into the expected description, between the
// run's date and time and the message. Only the Show Message: prefix is removed, so the colon
// inside the message stays.
const std::string kEntry = "ShowMessage(07/05/2024 22:30:00\\x0D\\x0ATake a rest: now)";

INSTANTIATE_TEST_SUITE_P(
    Plan, EveryAction,
    testing::Values(ActionCase{"MonitorOff",
                               ActionKind::MonitorOff,
                               "monitor",
                               {"TurnMonitorOff"},
                               {"OpenReminder(CloseMonitor, , , Evening, 10)"}},
                    ActionCase{"CloseProgram",
                               ActionKind::CloseProgram,
                               "Close Program:notepad.exe",
                               {"EnableDebugPrivilege", "KillTask(notepad.exe)"},
                               {"OpenReminder(KillTask, notepad.exe, , Evening, 10)"}},
                    ActionCase{"RunProgram",
                               ActionKind::RunProgram,
                               "Run Program:/usr/bin/tool | -x",
                               {"StartProgram(/usr/bin/tool, -x)"},
                               {"OpenReminder(OpenEXE, /usr/bin/tool, -x, Evening, 10)"}},
                    ActionCase{"LogOff",
                               ActionKind::LogOff,
                               "logoff",
                               {"LogOffSession"},
                               {"OpenReminder(LogOff, , , Evening, 10)"}},
                    ActionCase{"ShowMessageNeverAnnounced",
                               ActionKind::ShowMessage,
                               "Show Message:Take a rest: now",
                               {"MessageBeep", kEntry},
                               {"MessageBeep", kEntry}},
                    ActionCase{"LockComputer",
                               ActionKind::LockComputer,
                               "Lock Computer",
                               {"LockDesktop"},
                               {"OpenReminder(LockWS, , , Evening, 10)"}},
                    ActionCase{"Reboot",
                               ActionKind::Reboot,
                               "Reboot",
                               {"RestartSystemForced"},
                               {"OpenReminder(Reboot, , , Evening, 10)"}},
                    ActionCase{"OpenFile",
                               ActionKind::OpenFile,
                               "Open File:/home/anna/My Notes.pdf",
                               {"ShellOpen(/home/anna/My Notes.pdf)"},
                               {"OpenReminder(Open, /home/anna/My Notes.pdf, , Evening, 10)"}},
                    ActionCase{"OpenUrl",
                               ActionKind::OpenUrl,
                               "Open URL:https://example.org:8080/a",
                               {"ShellOpen(https://example.org:8080/a)"},
                               {"OpenReminder(Openhttp, https://example.org:8080/a, , Evening, 10)"}},
                    // Written by an editor that stored the address as typed.
                    ActionCase{"OpenUrlWithoutScheme",
                               ActionKind::OpenUrl,
                               "Open URL:example.com/news",
                               {"ShellOpen(http://example.com/news)"},
                               {"OpenReminder(Openhttp, example.com/news, , Evening, 10)"}},
                    ActionCase{"Standby",
                               ActionKind::Standby,
                               "Standby",
                               {"StandBySoon"},
                               {"OpenReminder(StandBy, , , Evening, 10)"}},
                    ActionCase{"Hibernate",
                               ActionKind::Hibernate,
                               "Hibernate",
                               {"HibernateSoon"},
                               {"OpenReminder(Hibernate, , , Evening, 10)"}},
                    ActionCase{"PowerOnHasNoStep", ActionKind::PowerOn, "Power-on", {}, {}},
                    ActionCase{
                        "Macro",
                        ActionKind::Macro,
                        "Macro:/m/notes.mco",
                        {"StartProgram(/usr/bin/gedit, )", "ReplayMacro(/m/notes.mco, 3 lines, 2000 ms)"},
                        {"OpenReminder(Macro, /m/notes.mco, , Evening, 10)"}},
                    ActionCase{"MacroWithoutProgram",
                               ActionKind::Macro,
                               "Macro:/m/bare.mco",
                               {"ReplayMacro(/m/bare.mco, 2 lines, 2000 ms)"},
                               {"OpenReminder(Macro, /m/bare.mco, , Evening, 10)"}},
                    ActionCase{"ShutDown",
                               ActionKind::ShutDown,
                               "Shutdown",
                               {"PowerOffSystemForced"},
                               {"OpenReminder(ShutDown, , , Evening, 10)"}}),
    testing_support::CaseName{});

// With every action filled, the steps come in one fixed order. Power-on adds nothing, and the
// message keeps its beep ahead of the entry.
TEST(PlanTaskRun, WalksTheActionsInTheirFixedOrder)
{
    TaskRecord all = Task({});
    for (const ActionKind kind : kAllActionKinds) {
        ActionField(all, kind) = MakeActionField(kind, "x");
    }
    // Both values are replaced because x holds no bar and names no readable macro file. Either
    // would drop steps from the plan.
    all.RunProgram = "Run Program:/usr/bin/tool | -x";
    all.Macro = "Macro:/m/bare.mco";
    all.Reboot.clear();  // a shut-down task never restarts; checked on its own below
    EXPECT_EQ(Middle(all), (std::vector<std::string>{
                               "TurnMonitorOff", "EnableDebugPrivilege", "KillTask(x)",
                               "StartProgram(/usr/bin/tool, -x)", "LogOffSession", "MessageBeep",
                               "ShowMessage(07/05/2024 22:30:00\\x0D\\x0Ax)", "LockDesktop", "ShellOpen(x)",
                               "ShellOpen(http://x)", "ReplayMacro(/m/bare.mco, 2 lines, 2000 ms)",
                               "StandBySoon", "HibernateSoon", "PowerOffSystemForced"}));

    // Any count-down, even 0, announces the actions instead of running them. A 0-second reminder
    // waits for the user, as the damaged count-down test shows. Only the message still runs
    // directly.
    all.Countdown = "0";
    EXPECT_EQ(Middle(all),
              (std::vector<std::string>{
                  "OpenReminder(CloseMonitor, , , Evening, 0)", "OpenReminder(KillTask, x, , Evening, 0)",
                  "OpenReminder(OpenEXE, /usr/bin/tool, -x, Evening, 0)",
                  "OpenReminder(LogOff, , , Evening, 0)", "MessageBeep",
                  "ShowMessage(07/05/2024 22:30:00\\x0D\\x0Ax)", "OpenReminder(LockWS, , , Evening, 0)",
                  "OpenReminder(Open, x, , Evening, 0)", "OpenReminder(Openhttp, x, , Evening, 0)",
                  "OpenReminder(Macro, /m/bare.mco, , Evening, 0)", "OpenReminder(StandBy, , , Evening, 0)",
                  "OpenReminder(Hibernate, , , Evening, 0)", "OpenReminder(ShutDown, , , Evening, 0)"}));
}

TEST(PlanTaskRun, ShutDownWinsOverRebootAndKeywordsMustBeExact)
{
    struct Case {
        const char* name;
        std::string shutDown;
        std::string reboot;
        std::vector<std::string> expected;
    };
    // The reboot field is looked at only when the shut-down field does not hold exactly Shutdown.
    // A reboot field that is not exactly Reboot makes no step either.
    const std::vector<Case> cases = {
        {"both", "Shutdown", "Reboot", {"PowerOffSystemForced"}},
        {"reboot alone", "", "Reboot", {"RestartSystemForced"}},
        // Only the exact keyword means shut down, so a damaged one lets the restart through.
        {"damaged shutdown keyword", "shutdown", "Reboot", {"RestartSystemForced"}},
        {"damaged reboot keyword", "", "reboot", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Middle(Task({{ActionKind::ShutDown, c.shutDown}, {ActionKind::Reboot, c.reboot}})),
                  c.expected);
    }
    // With a count-down the same rule holds: only the shut-down is announced, and no reboot
    // reminder follows it.
    EXPECT_EQ(Middle(Task({{ActionKind::ShutDown, "Shutdown"}, {ActionKind::Reboot, "Reboot"}}, "5")),
              std::vector<std::string>{"OpenReminder(ShutDown, , , Evening, 5)"});

    // Keyword actions compare the whole field, case and spaces included, so a lower-case or
    // space-padded keyword makes no step.
    for (const auto& [kind, damaged] :
         {std::pair{ActionKind::LockComputer, "lock computer"}, std::pair{ActionKind::Standby, "Standby "},
          std::pair{ActionKind::Hibernate, "hibernate"}}) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(Middle(Task({{kind, damaged}})), std::vector<std::string>{});
    }
}

TEST(PlanTaskRun, SplitsTheProgramValueAtTheFirstBar)
{
    struct Case {
        const char* field;
        std::vector<std::string> expected;
    };
    // The value after the Run Program: prefix is split at its first bar. The spaces around that
    // bar are trimmed, later bars stay in the arguments, and backslashes in the path pass through
    // unchanged.
    const std::vector<Case> cases = {
        {"Run Program:/usr/bin/tool | -x", {"StartProgram(/usr/bin/tool, -x)"}},
        {"Run Program:/opt/a b/x | ", {"StartProgram(/opt/a b/x, )"}},
        {"Run Program:/usr/bin/tool | -a | -b", {"StartProgram(/usr/bin/tool, -a | -b)"}},
        {"Run Program:C:\\Tools\\backup.exe | /quiet", {"StartProgram(C:\\Tools\\backup.exe, /quiet)"}},
        // Without a bar there is no program, so nothing starts.
        {"Run Program:/usr/bin/tool", {}},
        // Without the prefix the whole field is the value.
        {"/usr/bin/tool | -x", {"StartProgram(/usr/bin/tool, -x)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(Middle(Task({{ActionKind::RunProgram, c.field}})), c.expected);
    }
    // Announced all the same: the reminder shows what the task holds and then starts nothing.
    EXPECT_EQ(Middle(Task({{ActionKind::RunProgram, "Run Program:/usr/bin/tool"}}, "3")),
              std::vector<std::string>{"OpenReminder(OpenEXE, , , Evening, 3)"});
}

TEST(PlanTaskRun, ADamagedCountdownWaitsForTheUser)
{
    struct Case {
        const char* countdown;
        int expected;
    };
    // A count-down is read only as plain decimal digits, with surrounding spaces and leading zeros
    // allowed. A sign, a decimal point, a letter O in place of a zero, or a blank field all read
    // as 0, which makes the reminder wait for the user.
    const Case cases[] = {{"abc", 0}, {"1O", 0},  {" ", 0},   {"-5", 0},
                          {"+5", 0},  {"7.5", 0}, {" 7 ", 7}, {"007", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        const std::vector<std::string> expected = {"OpenReminder(ShutDown, , , Evening, " +
                                                   std::to_string(c.expected) + ")"};
        EXPECT_EQ(Middle(Task({{ActionKind::ShutDown, "Shutdown"}}, c.countdown)), expected);
    }
}

// A count-down longer than a day, however many digits, counts from a day instead of waiting for
// a confirmation nobody expects.
TEST(PlanTaskRun, ACountdownBeyondADayCountsFromADay)
{
    struct Case {
        const char* countdown;
        int expected;
        bool beyond;
    };
    // 86400 seconds, one day, is the largest count-down kept. Anything above it reads as 86400 and
    // is flagged by CountdownBeyondMax, even a value past the range of a 64-bit integer. Leading
    // zeros alone never make a value beyond.
    const Case cases[] = {{"86399", 86399, false},     {"86400", 86400, false},
                          {"0086400", 86400, false},   {"86401", 86400, true},
                          {"2147483648", 86400, true}, {"99999999999999999999", 86400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        EXPECT_EQ(ReadCountdown(c.countdown), c.expected);
        EXPECT_EQ(CountdownBeyondMax(c.countdown), c.beyond);
        const std::vector<std::string> expected = {"OpenReminder(ShutDown, , , Evening, " +
                                                   std::to_string(c.expected) + ")"};
        EXPECT_EQ(Middle(Task({{ActionKind::ShutDown, "Shutdown"}}, c.countdown)), expected);
    }
    // Text that is not digits, and an empty field, are never reported as beyond the maximum.
    EXPECT_FALSE(CountdownBeyondMax("abc"));
    EXPECT_FALSE(CountdownBeyondMax(""));
}

TEST(PlanTaskRun, AnUnreadableMacroEndsTheRunButStillRebuilds)
{
    // The macro sits in the middle of the fixed order. The monitor and address steps come before
    // it and stay, while standby, hibernate and shut-down come after it and are dropped with it.
    const TaskRecord task = Task({{ActionKind::MonitorOff, "monitor"},
                                  {ActionKind::OpenUrl, "Open URL:https://example.org"},
                                  {ActionKind::Macro, "Macro:/m/missing.mco"},
                                  {ActionKind::Standby, "Standby"},
                                  {ActionKind::Hibernate, "Hibernate"},
                                  {ActionKind::ShutDown, "Shutdown"}});
    const std::vector<std::string> expected = {"TurnMonitorOff", "ShellOpen(https://example.org)"};
    EXPECT_EQ(Middle(task), expected);

    // Without any way to read files the outcome is the same.
    const ExecutorPlan plan = PlanTaskRun(task, kToday, kFormat, ExecutorSettings{});
    // Default ExecutorSettings carry no loadMacro, and the plan comes out the same as for an
    // unreadable file.
    EXPECT_EQ(Describe(plan),
              (std::vector<std::string>{"StopTick", "TurnMonitorOff", "ShellOpen(https://example.org)",
                                        "RebuildSchedule"}));
}

TEST(PlanTaskRun, HandsTheMacroLinesToTheReplay)
{
    std::vector<std::string> asked;
    ExecutorSettings settings;
    // The callback records each file it is asked for, so the test can check that only the macro's
    // own path is requested, and just once.
    settings.loadMacro = [&asked](const std::string& file) {
        asked.push_back(file);
        return FakeMacroFiles(file);
    };
    const ExecutorPlan plan =
        PlanTaskRun(Task({{ActionKind::Macro, "Macro:/m/notes.mco"}}), kToday, kFormat, settings);
    // The steps are StopTick, StartProgram, ReplayMacro and RebuildSchedule. The replay step
    // receives every line of the file, the program line included.
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[2].kind, StepKind::ReplayMacro);
    EXPECT_EQ(plan[2].lines, (std::vector<std::string>{"/usr/bin/gedit", "100 K 65", "200 U 65"}));
    EXPECT_EQ(asked, std::vector<std::string>{"/m/notes.mco"});

    // A task with a count-down leaves the file to its reminder.
    asked.clear();
    PlanTaskRun(Task({{ActionKind::Macro, "Macro:/m/notes.mco"}}, "10"), kToday, kFormat, settings);
    EXPECT_TRUE(asked.empty());
}

TEST(PlanTaskRun, DialsBeforeAnAddressOnlyWhenAutoConnectIsSet)
{
    // Only the auto-connect setting adds DialConnection, and it comes right before the address is
    // opened.
    const TaskRecord task = Task({{ActionKind::OpenUrl, "Open URL:https://example.org"}});
    EXPECT_EQ(Middle(task, false), std::vector<std::string>{"ShellOpen(https://example.org)"});
    EXPECT_EQ(Middle(task, true),
              (std::vector<std::string>{"DialConnection", "ShellOpen(https://example.org)"}));
}

TEST(PlanTaskRun, ReminderCarriesTheWholeRequest)
{
    // Quotes, spaces and a star reach the reminder unchanged. The arguments are everything after
    // the first bar, trimmed, and the title is copied as it is.
    TaskRecord task = Task({{ActionKind::RunProgram, "Run Program:/usr/bin/tool | -a 'b c'"}}, "30");
    task.Title = "Backup * nightly";
    const ExecutorPlan plan = PlanTaskRun(task, kToday, kFormat, ExecutorSettings{});
    // The steps are StopTick, OpenReminder and RebuildSchedule; a count-down leaves no direct
    // step.
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[1].kind, StepKind::OpenReminder);
    EXPECT_EQ(plan[1].reminder,
              (ReminderRequest{ReminderEvent::OpenEXE, "/usr/bin/tool", "-a 'b c'", "Backup * nightly", 30}));
}

TEST(PlanTaskRun, ATaskWithoutActionsOnlyRestartsTheTick)
{
    // A task with no actions still stops the tick and rebuilds the schedule, with nothing in
    // between.
    EXPECT_EQ(Describe(PlanTaskRun(Task({}), kToday, kFormat, ExecutorSettings{})),
              (std::vector<std::string>{"StopTick", "RebuildSchedule"}));
}

}  // namespace
}  // namespace quorvel
