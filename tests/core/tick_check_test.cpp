/*
 * Tests when scheduled tasks fire on the timer tick. TickLoop plays the window's part: it formats
 * task records into lines and builds a schedule table from them. On each tick it calls Begin, then
 * Next until no position is left, rebuilding the table after every firing. A tick covers the
 * seconds since the previous one, bridging gaps of up to five seconds, as the TickSpanFor cases
 * show. DuePositions orders what falls due, and Aim and DatingMoment tell where the next tick and
 * a rebuild should look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/schedule/calendar.h"
#include "core/schedule/due_positions.h"
#include "core/schedule/schedule_build.h"
#include "core/schedule/tick_check.h"
#include "core/tasks/task_line.h"
#include "schedule_fixtures.h"

namespace quorvel {
namespace {

using testing::At;
using testing::Task;

// The window's side of the tick: each firing is followed by a rebuild, as the executor does.
class TickLoop {
public:
    // Tasks are kept as formatted lines because the build reads and returns lines, not records.
    TickLoop(std::vector<TaskRecord> tasks, const LocalMoment& builtAt)
    {
        for (const TaskRecord& task : tasks) {
            m_lines.push_back(FormatTaskLine(task));
        }
        Rebuild(builtAt);
    }

    void Rebuild(const LocalMoment& now)
    {
        // The build hands back task lines as well as the table. The loop keeps both, so the next
        // rebuild starts from what this one returned.
        ScheduleBuild build = BuildSchedule(m_lines, now, testing::Format24(), EnglishLookup(), "");
        m_lines = std::move(build.taskLines);
        m_table = std::move(build.table);
    }

    void Tick(const LocalMoment& now)
    {
        // Next is always asked with the newest table, so a rebuild after a firing decides which
        // positions are still returned. All firings of one tick share the same now.
        m_tick.Begin(now, m_table);
        while (const std::optional<std::size_t> position = m_tick.Next(m_table)) {
            const std::string title = m_table.At(*position).Fields().Title;
            fired.push_back(title);
            // onFire may edit the lines before the rebuild, as an action that changes the task
            // list would.
            if (onFire) {
                onFire(title, m_lines);
            }
            Rebuild(now);
        }
    }

    std::vector<std::string> fired;
    std::function<void(const std::string&, std::vector<std::string>&)> onFire;

private:
    std::vector<std::string> m_lines;
    ScheduleTable m_table;
    TickCheck m_tick;
};

struct TickCase {
    const char* name;
    std::vector<LocalMoment> ticks;
    std::size_t firings;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const TickCase& c, std::ostream* os)
{
    *os << c.name;
}

class TickFiring : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickFiring, FiresEachOccurrenceOnceWithinTheGap)
{
    // Built at ten o'clock, the table dates the noon task today, so each case only has to vary the
    // ticks.
    TickLoop loop({Task("12:00:00", "l1-EveryDay", "noon")}, At(2024, 5, 14, 10, 0, 0));
    for (const LocalMoment& tick : GetParam().ticks) {
        loop.Tick(tick);
    }
    EXPECT_EQ(loop.fired.size(), GetParam().firings);
}

// A tick up to five seconds after the previous one covers every second in between. So noon still
// fires at 12:00:04.5 but not at 12:00:05.5. After an hour's sleep it fires only if the waking
// tick falls in noon's own second. A first tick covers only its own second.
INSTANTIATE_TEST_SUITE_P(
    NoonTask, TickFiring,
    ::testing::Values(
        TickCase{"StartOfItsSecond", {At(2024, 5, 14, 11, 59, 59, 100), At(2024, 5, 14, 12, 0, 0, 0)}, 1},
        TickCase{"EndOfItsSecond", {At(2024, 5, 14, 11, 59, 59, 100), At(2024, 5, 14, 12, 0, 0, 999)}, 1},
        TickCase{"TickSkipsItsSecond", {At(2024, 5, 14, 11, 59, 59, 990), At(2024, 5, 14, 12, 0, 1, 5)}, 1},
        TickCase{"LateByTheWholeGap", {At(2024, 5, 14, 11, 59, 59, 500), At(2024, 5, 14, 12, 0, 4, 500)}, 1},
        TickCase{"LaterThanTheGap", {At(2024, 5, 14, 11, 59, 59, 500), At(2024, 5, 14, 12, 0, 5, 500)}, 0},
        TickCase{"MachineSlept", {At(2024, 5, 14, 11, 0, 0), At(2024, 5, 14, 12, 0, 1, 500)}, 0},
        TickCase{
            "MachineSleptUntilItsSecond", {At(2024, 5, 14, 11, 0, 0), At(2024, 5, 14, 12, 0, 0, 500)}, 1},
        TickCase{"FirstTickInItsSecond", {At(2024, 5, 14, 12, 0, 0, 300)}, 1},
        TickCase{"FirstTickAfterItsSecond", {At(2024, 5, 14, 12, 0, 1, 0)}, 0},
        // Firing at .000 rebuilds while the task is not yet reached, so it stays dated today.
        TickCase{"NeverTwice",
                 {At(2024, 5, 14, 11, 59, 59, 500), At(2024, 5, 14, 12, 0, 0, 0),
                  At(2024, 5, 14, 12, 0, 0, 600), At(2024, 5, 14, 12, 0, 1, 0), At(2024, 5, 14, 12, 0, 2, 0)},
                 1},
        TickCase{
            "ClockSetBackOverIt",
            {At(2024, 5, 14, 11, 59, 58, 0), At(2024, 5, 14, 12, 0, 0, 0), At(2024, 5, 14, 11, 59, 59, 500),
             At(2024, 5, 14, 12, 0, 0, 500), At(2024, 5, 14, 12, 0, 1, 500)},
            1}),
    testing::CaseName<TickCase>);

// Noon fires, then the clock goes back ten minutes and the table is rebuilt. The one-off task at
// 11:55 fires when it is reached, but noon, reached a second time, does not fire again.
TEST(TickCheck, ClockSetBackAndRebuiltDoesNotRepeatWhatFired)
{
    TickLoop loop({Task("12:00:00", "l1-EveryDay", "noon"), Task("11:55:00", "l2-2024-5-14", "five to")},
                  At(2024, 5, 14, 11, 59, 0));
    loop.Tick(At(2024, 5, 14, 11, 59, 59, 500));
    loop.Tick(At(2024, 5, 14, 12, 0, 0, 200));
    // Set back ten minutes; the clock watch rebuilds and dates noon today again.
    loop.Tick(At(2024, 5, 14, 11, 50, 0, 100));
    loop.Rebuild(At(2024, 5, 14, 11, 50, 0, 200));
    loop.Tick(At(2024, 5, 14, 11, 54, 59, 100));
    loop.Tick(At(2024, 5, 14, 11, 55, 0, 100));
    loop.Tick(At(2024, 5, 14, 11, 59, 59, 100));
    loop.Tick(At(2024, 5, 14, 12, 0, 0, 100));
    loop.Tick(At(2024, 5, 14, 12, 0, 1, 100));
    EXPECT_EQ(loop.fired, (std::vector<std::string>{"noon", "five to"}));
}

TEST(TickCheck, LateTickFiresEverySkippedTaskInOrderAcrossRebuilds)
{
    // The tasks are listed out of time order. The late tick covering 12:00:00 to 12:00:02 fires
    // them in the order of their seconds, and the 12:00:03 task waits for the tick that covers it.
    TickLoop loop({Task("12:00:01", "l1-EveryDay", "second"), Task("12:00:00", "l1-EveryDay", "first"),
                   Task("12:00:03", "l1-EveryDay", "too late")},
                  At(2024, 5, 14, 10, 0, 0));
    loop.Tick(At(2024, 5, 14, 11, 59, 59, 900));
    loop.Tick(At(2024, 5, 14, 12, 0, 2, 100));
    EXPECT_EQ(loop.fired, (std::vector<std::string>{"first", "second"}));
    loop.Tick(At(2024, 5, 14, 12, 0, 3, 100));
    EXPECT_EQ(loop.fired, (std::vector<std::string>{"first", "second", "too late"}));
}

TEST(TickCheck, TaskDeletedWhileAnEarlierOneFiredIsSkipped)
{
    TickLoop loop({Task("12:00:00", "l1-EveryDay", "first"), Task("12:00:01", "l1-EveryDay", "deleted")},
                  At(2024, 5, 14, 10, 0, 0));
    // Deleting a line by its ending relies on the title closing the formatted line. The rebuild
    // after the first firing drops the second task before the same tick reaches it.
    loop.onFire = [](const std::string&, std::vector<std::string>& lines) {
        std::erase_if(lines, [](const std::string& line) { return line.ends_with("deleted"); });
    };
    loop.Tick(At(2024, 5, 14, 11, 59, 59, 900));
    loop.Tick(At(2024, 5, 14, 12, 0, 1, 900));
    EXPECT_EQ(loop.fired, (std::vector<std::string>{"first"}));
}

TEST(TickCheck, DuplicatedLinesEachFireOnce)
{
    // Two identical lines each fire in the tick that covers noon, and neither fires again in the
    // later ticks.
    TickLoop loop({Task("12:00:00", "l1-EveryDay", "twin"), Task("12:00:00", "l1-EveryDay", "twin")},
                  At(2024, 5, 14, 10, 0, 0));
    loop.Tick(At(2024, 5, 14, 11, 59, 59, 900));
    loop.Tick(At(2024, 5, 14, 12, 0, 0, 0));
    loop.Tick(At(2024, 5, 14, 12, 0, 0, 500));
    loop.Tick(At(2024, 5, 14, 12, 0, 1, 0));
    EXPECT_EQ(loop.fired, (std::vector<std::string>{"twin", "twin"}));
}

TEST(TickCheck, TasksThatCannotFireAreNeverDue)
{
    // The tasks are a disabled one, a one-off dated the day before, and one with repeat code l4-40
    // titled no date. Ticks through each of their seconds fire none of them.
    TaskRecord disabled = Task("12:00:00", "l1-EveryDay", "disabled");
    disabled.State = "Disabled";
    TickLoop loop(
        {disabled, Task("12:00:01", "l2-2024-5-13", "yesterday"), Task("12:00:02", "l4-40", "no date")},
        At(2024, 5, 14, 10, 0, 0));
    for (int second = 0; second < 4; ++second) {
        loop.Tick(At(2024, 5, 14, 12, 0, second, 100));
    }
    EXPECT_TRUE(loop.fired.empty());
}

TEST(TickCheck, MidnightTaskFiresOnTheNewDayWithoutARebuild)
{
    // Built at noon, the table already dates the midnight task on the 15th, so the first tick
    // after midnight fires it without a rebuild.
    TickLoop loop({Task("00:00:00", "l1-EveryDay", "midnight")}, At(2024, 5, 14, 12, 0, 0));
    loop.Tick(At(2024, 5, 14, 23, 59, 59, 900));
    loop.Tick(At(2024, 5, 15, 0, 0, 0, 50));
    EXPECT_EQ(loop.fired, (std::vector<std::string>{"midnight"}));
}

struct SpanCase {
    const char* name;
    std::optional<std::int64_t> previous;
    std::int64_t now;
    std::optional<TickSpan> span;
};

class TickSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TickSpans, CoverTheSecondsSinceThePreviousTick)
{
    EXPECT_EQ(TickSpanFor(GetParam().previous, GetParam().now), GetParam().span);
}

// A first tick covers its own second, and a repeat of the same second covers nothing. A step of up
// to five seconds covers every second after the previous one. A longer step, or a step back,
// covers only the current second.
INSTANTIATE_TEST_SUITE_P(Cases, TickSpans,
                         ::testing::Values(SpanCase{"FirstTick", std::nullopt, 100, TickSpan{100, 100}},
                                           SpanCase{"SameSecondAgain", 100, 100, std::nullopt},
                                           SpanCase{"NextSecond", 99, 100, TickSpan{100, 100}},
                                           SpanCase{"LongestBridgedStep", 95, 100, TickSpan{96, 100}},
                                           SpanCase{"StepTooLong", 94, 100, TickSpan{100, 100}},
                                           SpanCase{"ClockSetBack", 160, 100, TickSpan{100, 100}}),
                         testing::CaseName<SpanCase>);

TEST(DuePositions, EarliestSecondFirstThenListOrder)
{
    // The rows as an imported file could leave them: two tasks in the same second.
    const ScheduleBuild build =
        BuildSchedule({FormatTaskLine(Task("12:00:02", "l1-EveryDay", "c")),
                       FormatTaskLine(Task("12:00:01", "l1-EveryDay", "a")),
                       FormatTaskLine(Task("12:00:01", "l1-EveryDay", "b")),
                       FormatTaskLine(Task("12:00:09", "l1-EveryDay", "outside"))},
                      At(2024, 5, 14, 10, 0, 0), testing::Format24(), EnglishLookup(), "");
    // Positions are table rows. Their order in due comes from the seconds and, within one second,
    // from the rows. That is why a and b, both at 12:00:01, come before c at 12:00:02, while
    // outside at 12:00:09 lies beyond the window.
    const std::vector<std::size_t> due =
        DuePositions(At(2024, 5, 14, 12, 0, 0, 900), At(2024, 5, 14, 12, 0, 2, 10), build.table);
    std::vector<std::string> titles;
    for (const std::size_t position : due) {
        titles.push_back(build.table.At(position).Fields().Title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(due, (std::vector<std::size_t>{1, 2, 3}));
}

// Where the tick is aimed: the first second not examined yet in which a task falls due.
TEST(TickAim, AimsAtTheNextDueSecondNotExaminedYet)
{
    const std::vector<std::string> lines = {FormatTaskLine(Task("12:00:00", "l1-EveryDay", "Noon")),
                                            FormatTaskLine(Task("12:00:05", "l1-EveryDay", "Soon after"))};
    const ScheduleTable table =
        BuildSchedule(lines, At(2024, 6, 1, 11, 0, 0), testing::Format24(), EnglishLookup(), "").table;
    const auto second = [](int hour, int minute, int s) {
        return LocalSecondOf(At(2024, 6, 1, hour, minute, s));
    };

    TickCheck tick;
    // Before any tick, the aim is the first due second, noon, even though it is an hour ahead.
    EXPECT_EQ(tick.Aim(At(2024, 6, 1, 11, 0, 0), table), second(12, 0, 0));
    // Once a tick examined 12:00:00, the next one is aimed past it.
    tick.Begin(At(2024, 6, 1, 12, 0, 0, 5), table);
    // Draining Next finishes the tick that examined 12:00:00.
    while (tick.Next(table)) {
    }
    EXPECT_EQ(tick.Aim(At(2024, 6, 1, 12, 0, 0, 10), table), second(12, 0, 5));
    // After both, nothing of today's table is left to aim at.
    tick.Begin(At(2024, 6, 1, 12, 0, 5, 5), table);
    // Begin alone marks 12:00:05 as examined, with Next never called.
    EXPECT_EQ(tick.Aim(At(2024, 6, 1, 12, 0, 5, 10), table), std::nullopt);
}

// A rebuild dates tasks from the first second a late tick has still to examine, never later.
TEST(TickAim, DatingMomentStaysOnTheFirstSecondNotExamined)
{
    TickCheck tick;
    const ScheduleTable empty;
    // Before any tick, the dating moment is now itself.
    EXPECT_EQ(tick.DatingMoment(At(2024, 6, 1, 12, 0, 3, 500)), At(2024, 6, 1, 12, 0, 3, 500))
        << "no tick yet";
    tick.Begin(At(2024, 6, 1, 23, 59, 59, 5), empty);
    EXPECT_EQ(tick.DatingMoment(At(2024, 6, 1, 23, 59, 59, 900)), At(2024, 6, 1, 23, 59, 59, 900));
    // Two seconds after 23:59:59, the tick still has 00:00:00 to examine, so a rebuild dates from
    // the start of that second rather than from 00:00:02.900.
    EXPECT_EQ(tick.DatingMoment(At(2024, 6, 2, 0, 0, 2, 900)), At(2024, 6, 2, 0, 0, 0, 0))
        << "across midnight";
    // Eleven seconds on, past the five-second bridge, the tick examines only its own second, so
    // now is used as it is.
    EXPECT_EQ(tick.DatingMoment(At(2024, 6, 2, 0, 0, 10)), At(2024, 6, 2, 0, 0, 10))
        << "too late to catch up";
}

}  // namespace
}  // namespace quorvel
