/*
 * Drives the main window's tick through a TaskExecution that is wired in as the window's
 * execute-task hook, with a clock the test controls. Start saves the task lines, then builds the
 * execution and the window in that order, attaches them and clears the platform log. Each test
 * then moves m_now and calls Timer1Timer as the timer would. Results are read from the recorded
 * platform requests, the message window, the open reminders and the tray hint.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/task_execution.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/executor/task_executor.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/main/task_list_view.h"
#include "ui/message/message_form.h"
#include "ui/modal/modal_host.h"
#include "ui/reminder/reminder_form.h"
#include "ui/tray/tray_icon.h"

using namespace quorvel;

namespace {

// The fourth format, day/month/year, is the date form that the message window's text shows below.
const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");

LocalMoment At(int hour, int minute, int second, int millisecond)
{
    return LocalMoment{Date{2024, 5, 7}, TimeOfDay{hour, minute, second}, millisecond};
}

// The program's own wiring: the main window's tick firing through the executor.
class TaskExecutionTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        // Every message box is answered Ok, so no box waits on a test.
        m_modal.SetBoxHook([](QMessageBox&) { return int(QMessageBox::Ok); });
    }

    TMainForm& Start(const std::vector<std::string>& lines)
    {
        EXPECT_EQ(SaveTaskFile(m_dir.path().toStdString(), lines).error, "");
        m_execution = std::make_unique<TaskExecution>(m_langMgr, m_modal, *m_settings, m_platform.services,
                                                      m_dir.path(), kFormat, [this] { return m_now; });
        // Set before Services() is called, since the window's services are built from m_hooks at
        // that call.
        m_hooks.executeTask = m_execution->ExecuteTaskHook();
        MainFormServices services = Services();
        services.clock = [this] { return m_now; };
        services.timeFormat = kFormat;
        m_form = std::make_unique<TMainForm>(std::move(services));
        // Attached only once the window exists, because Attach takes the form itself.
        m_execution->Attach(*m_form);
        // Drops whatever building the window logged, so the counts below see only requests made by
        // ticks.
        m_platform.log->ClearLines();
        return *m_form;
    }

    // The window goes first, before the execution whose hook it holds.
    void TearDown() override
    {
        m_form.reset();
        m_execution.reset();
    }

    // Starts 600 ms before 22:30:00, so no task in these tests is due until a test moves the
    // clock.
    LocalMoment m_now = At(22, 29, 59, 400);
    std::unique_ptr<TaskExecution> m_execution;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(TaskExecutionTest, ATaskFiresOnceInItsSecondAndTheMessageWindowShowsIt)
{
    TMainForm& form = Start({"22:30:00*Enabled*l1-EveryDay*********Shutdown*********************Night",
                             "22:30:01*Enabled*l1-EveryDay************Show Message:Bed time***********Late"});
    // Three ticks fall at 22:30:00, 22:30:01 and 22:30:02. The shutdown powers off once, although
    // two later ticks pass after its second. The message task fires in its own second, stamped
    // 07/05/2024 22:30:01.
    m_now = At(22, 30, 0, 20);
    form.Timer1Timer();
    m_now = At(22, 30, 1, 15);
    form.Timer1Timer();
    m_now = At(22, 30, 2, 10);
    form.Timer1Timer();
    EXPECT_EQ(m_platform.Requests().count("PowerOffSystemForced"), 1);
    EXPECT_EQ(m_execution->MessageForm().Text(), "07/05/2024 22:30:01\r\nBed time");
    // The tick is running again after both tasks have fired.
    EXPECT_TRUE(form.TickRunning());
}

TEST_F(TaskExecutionTest, APostponedReminderSelectsItsNewTaskInTheList)
{
    TMainForm& form = Start({"22:30:00*Enabled*l1-EveryDay*********Shutdown*10********************Night",
                             "09:00:00*Enabled*l1-EveryDay*********Shutdown*10********************Morning"});
    // With a 10-second countdown, the shutdown opens a reminder instead of powering off at once.
    m_now = At(22, 30, 0, 20);
    form.Timer1Timer();
    const QList<TReminder*> reminders = m_execution->Executor()->OpenReminders();
    ASSERT_EQ(reminders.size(), 1);
    // wait60 postpones by an hour: 22:30:00 becomes a new third task at 23:30:00, and the list
    // selects it.
    reminders[0]->WaitingMenu()->findChild<QAction*>(QStringLiteral("wait60"))->trigger();

    ASSERT_EQ(form.Schedule().TaskLines().size(), 3u);
    const QModelIndex current = form.TaskList()->currentIndex();
    ASSERT_TRUE(current.isValid());
    const QString selected = current.data().toString();
    EXPECT_TRUE(selected.contains(QStringLiteral("23:30:00"))) << selected.toStdString();
    EXPECT_TRUE(selected.endsWith(QStringLiteral("Night - Delay for 1 hour")));
    EXPECT_EQ(m_platform.Requests().count("PowerOffSystemForced"), 0);
}

// The tray icon tells of a reminder its title bar hid, and a click on the icon brings it back.
TEST_F(TaskExecutionTest, TheTrayTellsOfAHiddenReminderAndAClickBringsItBack)
{
    TMainForm& form = Start({"22:30:00*Enabled*l1-EveryDay*********Shutdown*30********************Night"});
    m_now = At(22, 30, 0, 20);
    form.Timer1Timer();
    const QList<TReminder*> reminders = m_execution->Executor()->OpenReminders();
    ASSERT_EQ(reminders.size(), 1);
    // Kept so it can be compared once the hidden reminder is back.
    const QString scheduleHint = form.Tray().Hint();

    // Closing by the title bar hides the reminder; it goes on counting, and the executor's hint
    // now names it.
    reminders[0]->close();
    const QString remindersHint = m_execution->Executor()->RemindersHint();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Event: Shut Down in \\d+ secs\\.$"))
                    .match(remindersHint)
                    .hasMatch())
        << remindersHint.toStdString();
    // Ahead of the schedule's own hint, which the tray cuts first.
    EXPECT_TRUE(form.Tray().Hint().startsWith(remindersHint + QStringLiteral("\nUpcoming event:")))
        << form.Tray().Hint().toStdString();

    // A plain click on the tray icon shows the reminder again, and the tray hint falls back to the
    // schedule's alone.
    form.Tray().Activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(reminders[0]->isVisible());
    EXPECT_EQ(form.Tray().Hint(), scheduleHint);
    // Cancelling the reminder means the shutdown never runs.
    reminders[0]->Button2Click();
    EXPECT_EQ(m_platform.Requests().count("PowerOffSystemForced"), 0);
}

}  // namespace
