/*
 * Checks how a task whose time passed unseen is brought back. PlanMissedTaskRun builds an executor
 * plan from a task record, and the parameterized test strips the plan's first and last steps to
 * compare what lies between. Around it, MissedTaskNote writes the missed-task message and
 * MissedLimitHours reads the catch-up window. SeenMark with SeenUtcAt, FormatLastSeen and
 * ParseLastSeen keeps the last moment the program was seen running.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/executor/missed_task_plan.h"
#include "core/schedule/missed_catch_up.h"
#include "core/tasks/task_fields.h"
#include "core/text/lang_lookup.h"

namespace quorvel {
namespace {

// The date shapes matter to MissedTaskNote, which the test below expects to write the due moment
// as "07/05/2024 22:30:00".
const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");
// The day after kDue, which falls at 22:30 the evening before.
constexpr Date kToday{2024, 5, 8};
const LocalMoment kDue{Date{2024, 5, 7}, TimeOfDay{22, 30, 0}, 0};

// Macro file lookup handed to ExecutorSettings; it finds nothing for any path.
std::optional<std::vector<std::string>> NoMacroFiles(const std::string&)
{
    return std::nullopt;
}

// What a step of the plan is, with the count-down and whether it says it was missed.
struct Seen {
    std::string step;
    // Stays -1 for steps that are not reminders, so only a reminder's count-down takes part in the
    // comparison.
    int countdown = -1;
    bool missed = false;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.step << " countdown " << seen.countdown << (seen.missed ? " missed" : "");
}

struct MissedPlanCase {
    const char* name;
    ActionKind kind;
    const char* field;
    const char* countdown;
    std::vector<Seen> middle;  // between StopTick and RebuildSchedule
};

class MissedTaskPlanTest : public ::testing::TestWithParam<MissedPlanCase> {};

// Power and session actions wait for the user, whatever the count-down; the rest runs as the task
// says, at once or with its own count-down.
TEST_P(MissedTaskPlanTest, HoldsBackOnlyPowerAndSessionActions)
{
    TaskRecord record;
    record.StartTime = "22:30:00";
    record.State = "Enabled";
    record.RepeatCode = "l1-EveryDay";
    record.Countdown = GetParam().countdown;
    record.Title = "Evening";
    // ActionField gives the record's field for the case's action kind, which is set to that
    // action's text.
    ActionField(record, GetParam().kind) = GetParam().field;

    const ExecutorPlan plan =
        PlanMissedTaskRun(record, kDue, kToday, kFormat, ExecutorSettings{false, NoMacroFiles});
    ASSERT_GE(plan.size(), 2u);
    EXPECT_EQ(plan.front().kind, StepKind::StopTick);
    EXPECT_EQ(plan.back().kind, StepKind::RebuildSchedule);
    std::vector<Seen> middle;
    // Walks only the steps strictly between the first and last, which the asserts above have
    // already checked.
    for (std::size_t i = 1; i + 1 < plan.size(); ++i) {
        const ExecutorStep& step = plan[i];
        const bool reminder = step.kind == StepKind::OpenReminder;
        // `missed` holds only for a reminder whose missedDue equals kDue.
        middle.push_back({DescribeStep(step), reminder ? step.reminder.countdown : -1,
                          reminder && step.reminder.missedDue == kDue});
    }
    EXPECT_EQ(middle, GetParam().middle);
}

// For each power or session action the reminder shows a count-down of 0 and is marked missed, even
// when the task asks for 30 or 5. A program with a count-down of 10 gets an ordinary reminder with
// 10 that is not marked missed. Without a count-down the program starts at once, and locking also
// runs at once.
INSTANTIATE_TEST_SUITE_P(
    Actions, MissedTaskPlanTest,
    ::testing::Values(
        MissedPlanCase{"ShutDownAtOnce",
                       ActionKind::ShutDown,
                       "Shutdown",
                       "",
                       {{"OpenReminder(ShutDown, , , Evening, 0)", 0, true}}},
        MissedPlanCase{"ShutDownCounting",
                       ActionKind::ShutDown,
                       "Shutdown",
                       "30",
                       {{"OpenReminder(ShutDown, , , Evening, 0)", 0, true}}},
        MissedPlanCase{
            "Reboot", ActionKind::Reboot, "Reboot", "", {{"OpenReminder(Reboot, , , Evening, 0)", 0, true}}},
        MissedPlanCase{
            "LogOff", ActionKind::LogOff, "logoff", "5", {{"OpenReminder(LogOff, , , Evening, 0)", 0, true}}},
        MissedPlanCase{"StandBy",
                       ActionKind::Standby,
                       "Standby",
                       "",
                       {{"OpenReminder(StandBy, , , Evening, 0)", 0, true}}},
        MissedPlanCase{"Hibernate",
                       ActionKind::Hibernate,
                       "Hibernate",
                       "",
                       {{"OpenReminder(Hibernate, , , Evening, 0)", 0, true}}},
        MissedPlanCase{"ProgramAtOnce",
                       ActionKind::RunProgram,
                       "Run Program:/usr/bin/backup | ",
                       "",
                       {{"StartProgram(/usr/bin/backup, )", -1, false}}},
        MissedPlanCase{"ProgramCounting",
                       ActionKind::RunProgram,
                       "Run Program:/usr/bin/backup | ",
                       "10",
                       {{"OpenReminder(OpenEXE, /usr/bin/backup, , Evening, 10)", 10, false}}},
        MissedPlanCase{
            "LockAtOnce", ActionKind::LockComputer, "Lock Computer", "", {{"LockDesktop", -1, false}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MissedTaskNoteTest, SaysWhenTheTaskWasDueInTheUsersFormats)
{
    const EnglishLookup english;
    EXPECT_EQ(MissedTaskNote(kDue, kFormat, english),
              "This scheduled task was missed. It was due: 07/05/2024 22:30:00");
}

struct LimitCase {
    const char* text;
    int hours;
};

TEST(MissedLimitHoursTest, ReadsWholeHoursInRangeElseTheDefault)
{
    // Accepted texts run from 1 to 720 and may carry outer blanks. Zero, values past 720,
    // negatives, empty text, suffixes and fractions all fall back to 12.
    for (const LimitCase& c :
         {LimitCase{"12", 12}, LimitCase{" 48 ", 48}, LimitCase{"1", 1}, LimitCase{"720", 720},
          LimitCase{"0", 12}, LimitCase{"721", 12}, LimitCase{"-3", 12}, LimitCase{"", 12},
          LimitCase{"6h", 12}, LimitCase{"2.5", 12}}) {
        EXPECT_EQ(MissedLimitHours(c.text), c.hours) << '"' << c.text << '"';
    }
}

// The mark moves on with the clock that stops in sleep, never back.
TEST(SeenMarkTest, MovesOnWithTheMonotonicClockOnly)
{
    // The mark pairs a UTC second (1000) with a monotonic reading (50000). At 110999 the gap is
    // 60999, which counts as 60 whole seconds, giving 1060. A reading below 50000 gives back 1000
    // unchanged.
    const SeenMark mark{1000, 50000};
    EXPECT_EQ(SeenUtcAt(mark, 50000), 1000);
    EXPECT_EQ(SeenUtcAt(mark, 110999), 1060);
    EXPECT_EQ(SeenUtcAt(mark, 40000), 1000);
    // Writing a UTC second and reading it back gives the same value, while unreadable text gives
    // no value.
    EXPECT_EQ(ParseLastSeen(FormatLastSeen(1734000000)), 1734000000);
    EXPECT_EQ(ParseLastSeen("garbage"), std::nullopt);
}

}  // namespace
}  // namespace quorvel
