/*
 * Tests how a schedule build is made from the task file in a data folder and from task lines. It
 * checks the table rows and their order, the kept task lines, the listing, the tray hint, the
 * clock-watch record and the screen-saver flag. The TaskFolder fixture makes a fresh temporary
 * folder in SetUp and removes it in TearDown, so no test sees another test's task.dat. Its Build
 * reads through BuildScheduleFromFile with a 24-hour format, English texts and the initial
 * last-event text, which is why every hint here ends in "Last event:None".
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/io/atomic_file.h"
#include "core/schedule/schedule_build.h"
#include "core/schedule/schedule_listing.h"
#include "core/schedule/tray_hint.h"
#include "core/tasks/task_line.h"
#include "schedule_fixtures.h"

namespace quorvel {
namespace {

using testing::At;

class TaskFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the template must be a writable
        // buffer. On success the string holds the path of the folder it created.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-schedule-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    // remove_all deletes the folder with everything written into it, including the directory the
    // unreadable-file test creates.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    void WriteTaskFile(const std::string& contents)
    {
        // An empty error string means the write succeeded. ASSERT inside this helper returns only
        // from the helper, so the calling test goes on after a failed write.
        ASSERT_EQ(WriteFileAtomically(m_dir + "/task.dat", contents).error, "");
    }

    ScheduleBuild Build(const LocalMoment& now)
    {
        return BuildScheduleFromFile(m_dir, now, testing::Format24(), EnglishLookup(),
                                     InitialLastEventText(ScheduleTexts(EnglishLookup())));
    }

    std::string m_dir;
};

TEST_F(TaskFolder, MissingOrEmptyFileGivesNoTasks)
{
    // Runs twice, first with no task.dat and then with an empty one. Both must give the same empty
    // result and no load error.
    for (const bool exists : {false, true}) {
        if (exists) {
            WriteTaskFile("");
        }
        const ScheduleBuild build = Build(At(2024, 5, 14, 10, 0, 0));
        EXPECT_TRUE(build.table.Empty());
        EXPECT_TRUE(build.taskLines.empty());
        EXPECT_FALSE(build.powerOnPending);
        EXPECT_EQ(build.trayHint, "Upcoming event:None\n\rLast event:None");
        EXPECT_EQ(ScheduleListing(build.table), "");
        EXPECT_EQ(build.loadError, "");
    }
}

TEST_F(TaskFolder, UnreadableFileIsReportedNotTakenForNoTasks)
{
    // A folder where the file should be cannot be read as one, whoever runs the test.
    std::filesystem::create_directory(m_dir + "/task.dat");
    // A directory at the file's path must give a load error, whereas a missing file gives none.
    const ScheduleBuild build = Build(At(2024, 5, 14, 10, 0, 0));
    EXPECT_TRUE(build.table.Empty());
    EXPECT_NE(build.loadError, "");
}

TEST_F(TaskFolder, ReadsDatesAndListsTheFile)
{
    // Line endings are mixed "\r\n" and "\n". The kept task lines come back without either.
    WriteTaskFile(
        "07:00:00*Enabled*l2-2008-3-15********************Power-on*** Power on\r\n"
        "22:30:00*Disabled*l1-EveryDay*********Shutdown*30*************Night shutdown\n"
        "03:15:00*Enabled*******Sat*Sun***************Macro:C:\\Macros\\cleanup.mco*Weekend macro\r\n"
        "12:00:00*Enabled*l4-1***********Run Program:C:\\Tools\\backup.exe | /quiet************Backup\r\n");
    // Tuesday 14 May 2024.
    const ScheduleBuild build = Build(At(2024, 5, 14, 10, 0, 0));

    // Each listing line is the date, a tab, the status, a tab and the display line. The weekend
    // task next falls on Saturday 2024-5-18, after Tuesday the 14th. The monthly day-1 task is
    // dated 2024-5-1 because that day is already gone. The disabled daily task has no date.
    EXPECT_EQ(ScheduleListing(build.table),
              "2024-5-18\tWaiting\t Waiting ---- Sat Sun ---- 03:15:00 ---- Weekend macro\n"
              "2008-3-15\tPassed\t Passed ---- Mar 15,  2008 ---- 07:00:00 ---- Power on\n"
              "2024-5-1\tPassed\t Passed ---- 1 Monthly ---- 12:00:00 ---- Backup\n"
              "\tDisabled\t Waiting ---- Daily ---- 22:30:00 ---- Night shutdown\n");
    ASSERT_EQ(build.taskLines.size(), 4u);
    // Task lines follow the table order, not the file order. The weekend macro is first in the
    // table, so its line comes first.
    EXPECT_EQ(build.taskLines[0],
              "03:15:00*Enabled*******Sat*Sun***************Macro:C:\\Macros\\cleanup.mco*Weekend macro");
    EXPECT_FALSE(build.powerOnPending);
    // True here because an enabled macro task, the weekend one, is still to come.
    EXPECT_TRUE(build.keepScreenSaverOff);
    EXPECT_EQ(build.trayHint,
              "Upcoming event: Waiting - Sat Sun - 03:15:00 - Weekend macro\n\rLast event:None");
    // From the moment given to Build: the date as dd/mm/yyyy, then the hour and the minute with no
    // leading zeros.
    EXPECT_EQ(build.clockWatch, (ClockWatchRecord{"14/05/2024", "10", "0"}));
}

// A macro task that has passed, a disabled one, and an enabled task with no macro each leave the
// flag false.
TEST(ScheduleBuild, ScreenSaverStaysOnWhenNoMacroTaskIsToCome)
{
    TaskRecord passed = testing::Task("03:15:00", "l2-2024-5-1", "passed macro");
    passed.Macro = "Macro:x.mco";
    TaskRecord disabled = testing::Task("03:15:00", "l1-EveryDay", "disabled macro");
    disabled.Macro = "Macro:x.mco";
    disabled.State = "Disabled";
    const TaskRecord plain = testing::Task("03:15:00", "l1-EveryDay", "no macro");
    for (const TaskRecord& task : {passed, disabled, plain}) {
        const ScheduleBuild build = BuildSchedule({FormatTaskLine(task)}, At(2024, 5, 14, 10, 0, 0),
                                                  testing::Format24(), EnglishLookup(), "");
        // The title is streamed so a failure names the case.
        EXPECT_FALSE(build.keepScreenSaverOff) << task.Title;
    }
}

}  // namespace
}  // namespace quorvel
