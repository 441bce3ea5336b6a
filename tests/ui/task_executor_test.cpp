/*
 * Tests TaskExecutor on an ExecutorHarness, without a main window. Fire writes task records as
 * lines, lets the harness rebuild, and calls dodo with the row of one start time, as the tick
 * would. The harness log holds platform requests next to bracketed entries for stopping the tick
 * and rebuilding, so each test checks the order of what an action does. Countdowns advance through
 * h.ticks rather than real time; only the sleep timers are waited out in real time.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/executor/postpone.h"
#include "core/schedule/start_time_position.h"
#include "core/tasks/task_fields.h"
#include "core/tasks/task_line.h"
#include "support/executor_harness.h"
#include "ui/executor/task_executor.h"
#include "ui/message/message_form.h"
#include "ui/reminder/reminder_form.h"

using namespace quorvel;

namespace {

// Pumps the event loop in slices of at most 10 ms until done holds or 3 seconds pass. The result
// is a last call of done, so a condition met on the final slice still counts.
bool WaitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(3000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// Builds an enabled daily task titled Title. Each pair fills the action field of its kind, so a
// kind given twice keeps only its last parameter. The countdown stays empty unless one is given.
TaskRecord Task(const char* time, std::initializer_list<std::pair<ActionKind, std::string_view>> actions,
                std::string countdown = "")
{
    TaskRecord record;
    record.StartTime = time;
    record.State = "Enabled";
    record.RepeatCode = "l1-EveryDay";
    record.Countdown = std::move(countdown);
    record.Title = "Title";
    for (const auto& [kind, parameter] : actions) {
        ActionField(record, kind) = MakeActionField(kind, parameter);
    }
    return record;
}

class TaskExecutorTest : public ::testing::Test {
protected:
    // Stores the tasks, rebuilds, and fires the one at `time` as the tick would.
    void Fire(const std::vector<TaskRecord>& tasks, const char* time)
    {
        std::vector<std::string> lines;
        for (const TaskRecord& task : tasks) {
            // Lines come from FormatTaskLine, so no test spells out the field layout by hand.
            lines.push_back(FormatTaskLine(task));
        }
        h.WriteTasks(lines);
        // Clears what the rebuild logged, so Requests() starts with the fired task.
        h.platform.log->ClearLines();
        // The row is looked up by start time in the table the harness built; a time missing from
        // it fails the test here.
        const auto position = PositionOfStartTime(h.build.table, time);
        ASSERT_TRUE(position.has_value());
        m_executor.dodo(static_cast<int>(*position));
    }

    test::ExecutorHarness h;
    // IfMade can be null, so tests check it before reading the message window.
    LazyWindow<TMessageForm> m_messageWindow{[this] { return std::make_unique<TMessageForm>(h.langMgr); }};
    // Declared after h and m_messageWindow, so both are built before the executor that takes them.
    TaskExecutor m_executor{h.Context(), m_messageWindow};
};

TEST_F(TaskExecutorTest, AShutdownTaskPowersOffBetweenStoppingTheTickAndTheRebuild)
{
    Fire({Task("22:30:00", {{ActionKind::ShutDown, {}}})}, "22:30:00");
    EXPECT_EQ(h.Requests(), (QStringList{"[StopTick]", "PowerOffSystemForced", "[RebuildSchedule]"}));
}

// For a main window that stops the tick and rebuilds around the call itself.
TEST_F(TaskExecutorTest, ExecuteTaskCarriesOutTheActionsAlone)
{
    Fire({Task("22:30:00", {{ActionKind::LockComputer, {}}, {ActionKind::ShutDown, {}}})}, "22:30:00");
    h.platform.log->ClearLines();
    // Row 1 holds the only task. The call runs its actions without any StopTick or RebuildSchedule
    // entry, and rows 0 and 2 run nothing.
    m_executor.ExecuteTask(1);
    EXPECT_EQ(h.Requests(), (QStringList{"LockDesktop", "PowerOffSystemForced"}));
    h.platform.log->ClearLines();
    m_executor.ExecuteTask(0);
    m_executor.ExecuteTask(2);
    EXPECT_TRUE(h.Requests().isEmpty());
}

TEST_F(TaskExecutorTest, DodoRunsTheTaskOfItsRowOnly)
{
    Fire({Task("09:00:00", {{ActionKind::LockComputer, {}}}), Task("10:00:00", {{ActionKind::LogOff, {}}}),
          Task("11:00:00", {{ActionKind::MonitorOff, {}}})},
         "10:00:00");
    EXPECT_EQ(h.Requests(), (QStringList{"[StopTick]", "LogOffSession", "[RebuildSchedule]"}));

    h.platform.log->ClearLines();
    // Rows 0 and 4 lie outside the rows of the three tasks, so nothing runs.
    m_executor.dodo(0);
    m_executor.dodo(4);
    EXPECT_TRUE(h.Requests().isEmpty());
}

TEST_F(TaskExecutorTest, CarriesOutEveryActionAtOnceInItsOrder)
{
    // With auto-connect on, opening the address is preceded by dialing.
    h.dialer.autoConnect = true;
    Fire({Task("08:00:00", {{ActionKind::ShutDown, {}},
                            {ActionKind::RunProgram, "/usr/bin/tool | ; touch /tmp/owned $(id)"},
                            {ActionKind::OpenUrl, "https://example.org"},
                            {ActionKind::CloseProgram, "notepad.exe"},
                            {ActionKind::OpenFile, "/home/u/a b.txt"},
                            {ActionKind::Hibernate, {}}})},
         "08:00:00");
    // The run order is not the order of the fields. The debug privilege comes first, then close
    // program, run program, open file, dial and open address, then power off. Hibernation waits on
    // Timer14 until after the rebuild.
    EXPECT_EQ(h.Requests(),
              (QStringList{"[StopTick]", "EnableDebugPrivilege", "KillTask notepad.exe",
                           "StartProgram /usr/bin/tool ; touch /tmp/owned $(id)", "ShellOpen /home/u/a b.txt",
                           "DialConnection", "ShellOpen https://example.org", "PowerOffSystemForced",
                           "[RebuildSchedule]"}));
    EXPECT_TRUE(h.actions.Timer14()->isActive()) << "hibernation is requested after the rebuild";
}

TEST_F(TaskExecutorTest, DialsBeforeAnAddressOnlyWithAutoConnect)
{
    for (const bool autoConnect : {false, true}) {
        h.dialer.autoConnect = autoConnect;
        // Each pass fires the same task anew, so only autoConnect differs between the two
        // expectations.
        Fire({Task("08:00:00", {{ActionKind::OpenUrl, "https://example.org"}})}, "08:00:00");
        QStringList expected{"[StopTick]", "ShellOpen https://example.org", "[RebuildSchedule]"};
        if (autoConnect) {
            expected.insert(1, "DialConnection");
        }
        EXPECT_EQ(h.Requests(), expected);
    }
}

TEST_F(TaskExecutorTest, ReplaysAMacroOfDataDirAndStopsTheRunWhenItCannotBeRead)
{
    // The macro file sits in the data folder, and the task names it by file name alone.
    QFile macro(h.DataDir() + QStringLiteral("/tidy.mco"));
    ASSERT_TRUE(macro.open(QIODevice::WriteOnly));
    macro.write("/usr/bin/editor\r\n1|2|3\r\n");
    macro.close();
    Fire({Task("08:00:00", {{ActionKind::Macro, "tidy.mco"}, {ActionKind::ShutDown, {}}})}, "08:00:00");
    // The macro's first line is the program started before the replay.
    EXPECT_EQ(h.Requests(), (QStringList{"[StopTick]", "StartProgram /usr/bin/editor", "ReplayMacro tidy.mco",
                                         "PowerOffSystemForced", "[RebuildSchedule]"}));

    // Without its macro the shut-down must not happen; the tick still comes back.
    Fire({Task("08:00:00", {{ActionKind::Macro, "gone.mco"}, {ActionKind::ShutDown, {}}})}, "08:00:00");
    // An unreadable macro stops the rest of the task, the shutdown included, yet the rebuild still
    // follows.
    EXPECT_EQ(h.Requests(), (QStringList{"[StopTick]", "[RebuildSchedule]"}));
}

// Two stand-by requests within the second are one stand-by, a second after the first.
TEST_F(TaskExecutorTest, SleepRequestsArmTheirTimerOnce)
{
    struct Case {
        ActionKind action;
        QTimer* timer;
        const char* request;
    };
    // Stand-by runs on Timer13 and hibernation on Timer14; each pass checks one of them.
    for (const Case& c : {Case{ActionKind::Standby, h.actions.Timer13(), "Suspend"},
                          Case{ActionKind::Hibernate, h.actions.Timer14(), "Hibernate"}}) {
        SCOPED_TRACE(c.request);
        Fire({Task("08:00:00", {{c.action, {}}})}, "08:00:00");
        EXPECT_EQ(h.Requests().last(), "[RebuildSchedule]") << "slept before the rebuild";
        ASSERT_TRUE(c.timer->isActive());
        // After 300 ms, a second dodo must not push the timer's end later, so its remaining time
        // can only have fallen.
        QTest::qWait(300);
        const int left = c.timer->remainingTime();
        m_executor.dodo(1);
        EXPECT_LE(c.timer->remainingTime(), left) << "the second request restarted the second";

        // The request comes about a second after arming, well inside WaitUntil's 3 seconds.
        ASSERT_TRUE(WaitUntil([&] { return h.Requests().contains(c.request); }));
        const QStringList requests = h.Requests();
        EXPECT_EQ(requests.count(c.request), 1);
        // The log shows the privilege request just before the sleep request.
        EXPECT_EQ(requests.at(requests.indexOf(c.request) - 1), "EnabledDebugPrivilege 1");
        EXPECT_FALSE(c.timer->isActive());
    }
}

TEST_F(TaskExecutorTest, ACountdownOpensOneReminderPerActionAndShowsTheMessageAtOnce)
{
    Fire({Task("12:00:00",
               {{ActionKind::MonitorOff, {}},
                {ActionKind::ShutDown, {}},
                {ActionKind::CloseProgram, "notepad.exe"},
                {ActionKind::ShowMessage, "Time to go"}},
               "10")},
         "12:00:00");
    // With a countdown, no action runs when the task fires; only the message shows at once.
    EXPECT_EQ(h.Requests(), (QStringList{"[StopTick]", "[RebuildSchedule]"}));
    ASSERT_NE(m_messageWindow.IfMade(), nullptr);
    EXPECT_EQ(m_messageWindow.IfMade()->Text(), "07/05/2024 12:00:00\r\nTime to go");
    EXPECT_TRUE(m_messageWindow.IfMade()->isVisible());

    const QList<TReminder*> reminders = m_executor.OpenReminders();
    // Four actions give three reminders, since the message needs none. They come in the order
    // monitor, close program, shut down, each carrying the task's title and 10 seconds.
    ASSERT_EQ(reminders.size(), 3);
    EXPECT_EQ(reminders[0]->Request(), (ReminderRequest{ReminderEvent::CloseMonitor, "", "", "Title", 10}));
    EXPECT_EQ(reminders[1]->Request(),
              (ReminderRequest{ReminderEvent::KillTask, "notepad.exe", "", "Title", 10}));
    EXPECT_EQ(reminders[2]->Request(), (ReminderRequest{ReminderEvent::ShutDown, "", "", "Title", 10}));
    for (TReminder* reminder : reminders) {
        EXPECT_TRUE(reminder->isVisible());
    }

    // Each acts on its own: one cancelled, one moved on, one left to count down.
    reminders[0]->Button2Click();
    // Reminder 2 gets 4 ticks here and 6 more below, 10 in all, which is its whole countdown.
    h.ticks.Tick(2, 4);
    reminders[1]->PostponeClick(kPostponeItems[0]);
    h.platform.log->ClearLines();
    h.ticks.Tick(0, 10);
    h.ticks.Tick(1, 10);
    h.ticks.Tick(2, 6);
    // Only the untouched shutdown acts. The cancelled monitor and the postponed close stay silent,
    // however many ticks they get.
    EXPECT_EQ(h.Requests(), QStringList{"PowerOffSystemForced"});
    EXPECT_TRUE(m_executor.OpenReminders().isEmpty());
    EXPECT_EQ(h.build.taskLines.size(), 2u) << "the postponed action is a task of its own";
}

// A reminder hidden by its title bar still acts at zero: the tray hint tells what comes when, and
// bringing it back (a click on the tray icon) shows it again.
TEST_F(TaskExecutorTest, RemindersCountingOutOfSightAreNamedInTheHintAndComeBack)
{
    // Records each new hint, so the last one sent can be compared with the current hint.
    QSignalSpy hints(&m_executor, &TaskExecutor::RemindersHintChanged);
    Fire({Task("12:00:00", {{ActionKind::LockComputer, {}}, {ActionKind::ShutDown, {}}}, "30")}, "12:00:00");
    const QList<TReminder*> reminders = m_executor.OpenReminders();
    ASSERT_EQ(reminders.size(), 2);
    // Three ticks bring Lock Computer to 27 seconds, while Shut Down stays at 30.
    h.ticks.Tick(0, 3);
    EXPECT_EQ(m_executor.RemindersHint(), "") << "both are in sight";

    reminders[1]->close();
    reminders[0]->close();
    // The hint follows the reminders' order, not the order in which they were hidden.
    EXPECT_EQ(m_executor.RemindersHint(), "Event: Lock Computer in 27 secs.\nEvent: Shut Down in 30 secs.");
    h.ticks.Tick(1);
    // A single tick on reminder 1 moves only its own count, from 30 to 29.
    EXPECT_EQ(m_executor.RemindersHint(), "Event: Lock Computer in 27 secs.\nEvent: Shut Down in 29 secs.");
    ASSERT_FALSE(hints.isEmpty());
    EXPECT_EQ(hints.last().at(0).toString(), m_executor.RemindersHint());

    // Shows both reminders again, and sends out the empty hint as well.
    m_executor.ShowHiddenReminders();
    for (TReminder* reminder : reminders) {
        EXPECT_TRUE(reminder->isVisible());
    }
    EXPECT_EQ(m_executor.RemindersHint(), "");
    EXPECT_EQ(hints.last().at(0).toString(), "");

    // Hidden again, it leaves the hint once it has acted.
    reminders[1]->close();
    h.platform.log->ClearLines();
    // 29 more ticks bring Shut Down from 29 to zero. It powers off and leaves the hint, although
    // it is still hidden.
    h.ticks.Tick(1, 29);
    EXPECT_EQ(h.Requests(), QStringList{"PowerOffSystemForced"});
    EXPECT_EQ(m_executor.RemindersHint(), "");
}

TEST_F(TaskExecutorTest, TwoMessagesStandNewestFirst)
{
    Fire({Task("12:00:00", {{ActionKind::ShowMessage, "first"}}),
          Task("12:00:01", {{ActionKind::ShowMessage, "second"}})},
         "12:00:00");
    // The second message is fired by its own row rather than through Fire, so the window still
    // holds the first.
    m_executor.dodo(static_cast<int>(*PositionOfStartTime(h.build.table, "12:00:01")));
    ASSERT_NE(m_messageWindow.IfMade(), nullptr);
    // The newer message goes on top with a blank line between them. The label uses \n, where
    // Text() uses \r\n.
    EXPECT_EQ(m_messageWindow.IfMade()->MessageLabel()->text(),
              "07/05/2024 12:00:01\nsecond\n\n07/05/2024 12:00:00\nfirst");
}

}  // namespace
