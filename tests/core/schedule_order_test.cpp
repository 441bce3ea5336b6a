/*
 * Tests the order BuildSchedule gives its rows and the key it orders them by, the whole seconds
 * from now to a task's occurrence. Build formats each TaskRecord to a task line and builds with a
 * 24-hour format, English texts and an empty last-event text. Titles reads back the row titles in
 * table order. The expected lists put tasks still to come first, nearest first, then past and
 * undatable ones. Disabled tasks and unknown repeat codes come last. Rows with equal keys keep
 * their file order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_name.h"
#include "core/schedule/order_tasks.h"
#include "core/schedule/schedule_build.h"
#include "core/tasks/task_line.h"
#include "schedule_fixtures.h"

namespace quorvel {
namespace {

using testing::At;
using testing::Task;
using testing::WeeklyTask;

ScheduleBuild Build(const std::vector<TaskRecord>& tasks, const LocalMoment& now)
{
    std::vector<std::string> lines;
    for (const TaskRecord& task : tasks) {
        lines.push_back(FormatTaskLine(task));
    }
    // The empty last text leaves the tray hint out of these tests.
    return BuildSchedule(lines, now, testing::Format24(), EnglishLookup(), "");
}

std::vector<std::string> Titles(const ScheduleBuild& build)
{
    std::vector<std::string> titles;
    for (const ScheduleRow& row : build.table.Rows()) {
        titles.push_back(row.Fields().Title);
    }
    return titles;
}

// Takes the record by value, so the caller's copy is not changed.
TaskRecord Disabled(TaskRecord record)
{
    record.State = "Disabled";
    return record;
}

TEST(OrderTasks, TodayEveningComesBeforeTomorrowMorning)
{
    const ScheduleBuild build =
        Build({Task("08:00:00", "l1-EveryDay", "tomorrow"), Task("20:00:00", "l2-2024-5-14", "tonight")},
              At(2024, 5, 14, 10, 0, 0));
    // The once task at 20:00 today comes before the daily task at 08:00, whose next run is
    // tomorrow.
    EXPECT_EQ(Titles(build), (std::vector<std::string>{"tonight", "tomorrow"}));
    // Table rows are numbered from 1. The key is seconds to go: from 10:00 to 20:00 is 10 × 3600 =
    // 36000.
    EXPECT_EQ(build.table.At(1).orderKey, 36000);
    // From 10:00 to 08:00 the next day is 22 × 3600 = 79200.
    EXPECT_EQ(build.table.At(2).orderKey, 79200);
}

TEST(OrderTasks, WaitingFirstThenPassedThenUndatedEachInItsOrder)
{
    // Seen on Tuesday 2024-05-14 at 10:00.
    const ScheduleBuild build = Build(
        {
            Disabled(Task("09:00:00", "l1-EveryDay", "disabled")),
            Task("09:00:00", "l2-2024-5-13", "passed yesterday"),
            Task("11:00:00", "l1-EveryDay", "in one hour"),
            Task("09:30:00", "l2-2024-5-14", "passed this morning"),
            Task("10:00:00", "l9-9", "unknown code"),
            WeeklyTask("07:00:00", {Weekday::Wed}, "tomorrow"),
            Task("08:00:00", "l4-2", "passed monthly"),
            WeeklyTask("07:00:00", {}, "no day"),
        },
        At(2024, 5, 14, 10, 0, 0));
    // The past rows appear oldest first: monthly day 2 (May 2), then yesterday, then this morning.
    EXPECT_EQ(Titles(build), (std::vector<std::string>{"in one hour", "tomorrow", "passed monthly", "no day",
                                                       "passed yesterday", "passed this morning", "disabled",
                                                       "unknown code"}));
}

TEST(OrderTasks, EqualKeysKeepFileOrder)
{
    // An imported file may hold several tasks at the same time.
    const ScheduleBuild build = Build(
        {
            Task("12:00:00", "l1-EveryDay", "B"),
            Task("12:00:00", "l2-2024-5-1", "old 1"),
            Task("12:00:00", "l1-EveryDay", "A"),
            Task("12:00:00", "l2-2024-5-1", "old 2"),
            Task("12:00:00", "l1-EveryDay", "C"),
        },
        At(2024, 5, 14, 10, 0, 0));
    // B, A and C are all 7200 seconds away, and both old tasks share one past date. Each group
    // keeps the order it had in the input.
    EXPECT_EQ(Titles(build), (std::vector<std::string>{"B", "A", "C", "old 1", "old 2"}));
}

TEST(OrderTasks, EveryLineIsKeptWithItsOwnRow)
{
    // The lines include ones with no separators, empty ones, impossible dates and times, bad
    // repeat parts, an exact duplicate and a title containing '*'.
    std::vector<std::string> lines = {
        "no separators at all",
        "",
        "*",
        "10:00:00*Enabled*l2-2024-2-30********************Power-on*** bad date",
        "25:61:00*Enabled*l1-EveryDay*********Shutdown*30*************bad time",
        "09:00:00*Enabled*l3-x-y***************Open File:C:\\a.txt********bad parts",
        "12:00:00*Enabled**Mon**Wed**Fri*******Show Message:Please take a rest.***********Break",
        "12:00:00*Enabled**Mon**Wed**Fri*******Show Message:Please take a rest.***********Break",
        "22:30:00*Disabled*l1-EveryDay*********Shutdown*30*************Night * shutdown",
        "07:00:00*Enabled*l2-2008-3-15********************Power-on*** Power on",
    };
    // Adds 300 monthly tasks. The hours run 0 to 23, and i % 35 gives days 0 to 34, so some days
    // are out of range. The titles are distinct.
    for (int i = 0; i < 300; ++i) {
        lines.push_back(std::to_string(i % 24) + ":00:0" + std::to_string(i % 10) + "*Enabled*l4-" +
                        std::to_string(i % 35) + "***********Run Program:x | *************task " +
                        std::to_string(i));
    }
    const ScheduleBuild build =
        BuildSchedule(lines, At(2024, 5, 14, 10, 0, 0), testing::Format24(), EnglishLookup(), "");

    ASSERT_EQ(build.taskLines.size(), lines.size());
    ASSERT_EQ(build.table.Size(), lines.size());
    // Row i + 1 must hold exactly the fields parsed from the i-th kept line, so rows and lines
    // stay paired after sorting.
    for (std::size_t i = 0; i < build.taskLines.size(); ++i) {
        EXPECT_EQ(build.table.At(i + 1).Fields(), ParseTaskLine(build.taskLines[i])) << build.taskLines[i];
    }
    std::vector<std::string> before = lines;
    std::vector<std::string> after = build.taskLines;
    // Sorting both lists compares them as multisets. No line is lost, duplicated or altered, the
    // duplicate input line included.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
}

struct KeyCase {
    const char* name;
    LocalMoment occurrence;
    LocalMoment now;
    std::int64_t key;
};

class OrderKey : public ::testing::TestWithParam<KeyCase> {};

// Truncation goes toward zero, not down. For example, 1.5 seconds after the occurrence gives -1,
// not -2.
TEST_P(OrderKey, IsWholeSecondsTruncatedTowardZero)
{
    EXPECT_EQ(SecondsToOccurrence(GetParam().occurrence, GetParam().now), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderKey,
    ::testing::Values(
        KeyCase{"SameMoment", At(2024, 5, 14, 12, 0, 0), At(2024, 5, 14, 12, 0, 0), 0},
        KeyCase{"HalfSecondBefore", At(2024, 5, 14, 12, 0, 0), At(2024, 5, 14, 11, 59, 59, 500), 0},
        KeyCase{"JustUnderASecondAfter", At(2024, 5, 14, 12, 0, 0), At(2024, 5, 14, 12, 0, 0, 999), 0},
        KeyCase{"OneAndAHalfSecondsAfter", At(2024, 5, 14, 12, 0, 0), At(2024, 5, 14, 12, 0, 1, 500), -1},
        KeyCase{"AcrossMidnight", At(2024, 5, 15, 0, 0, 0), At(2024, 5, 14, 23, 59, 59, 999), 1},
        KeyCase{"DayAgo", At(2024, 5, 13, 12, 0, 0), At(2024, 5, 14, 12, 0, 0), -86400},
        KeyCase{"YearAcrossLeapDay", At(2025, 3, 1, 0, 0, 0), At(2024, 3, 1, 0, 0, 0), 365 * 86400}),
    testing_support::CaseName());

}  // namespace
}  // namespace quorvel
