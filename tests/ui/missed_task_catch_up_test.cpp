#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/task_execution.h"
#include "core/schedule/calendar.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/executor/task_executor.h"
#include "ui/main/main_form.h"
#include "ui/main/task_list_view.h"
#include "ui/reminder/reminder_form.h"
#include "ui/schedule/schedule_runner.h"
#include "ui/tray/tray_icon.h"

using namespace quorvel;

namespace {

const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");

LocalMoment At(int day, int hour, int minute)
{
    return LocalMoment{Date{2024, 5, day}, TimeOfDay{hour, minute, 0}, 0};
}

// The wall clock is UTC here, so the moments in the test read plainly.
class UtcZone final : public LocalZone {
public:
    std::optional<std::int64_t> UtcOf(const LocalMoment& local) const override
    {
        return LocalSecondOf(local);
    }
    LocalMoment LocalOf(std::int64_t utc) const override
    {
        const std::int64_t second = utc % kSecondsPerDay;
        return {DateOfDayNumber(utc / kSecondsPerDay),
                TimeOfDay{int(second / 3600), int(second / 60 % 60), int(second % 60)}, 0};
    }
};

// A daily task at `start` holding one action field (1-based, as in the task line) and a count-down.
std::string DailyTask(const std::string& start, std::size_t field, const std::string& value,
                      const std::string& countdown, const std::string& title)
{
    std::array<std::string, 26> fields{};
    fields[0] = start;
    fields[1] = "Enabled";
    fields[2] = "l1-EveryDay";
    fields[field - 1] = value;
    fields[12] = countdown;
    fields[25] = title;
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i ? "*" : "") + fields[i];
    }
    return line;
}

const std::string kBackup = DailyTask("22:30:00", 14, "Run Program:/usr/bin/backup | ", "", "Backup");
const std::string kNightShutDown = DailyTask("22:30:00", 12, "Shutdown", "10", "Night");

// The program's wiring with a clock the test moves: the wall clock and the one that stops in sleep.
class MissedTaskCatchUpTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        m_modal.SetBoxHook([](QMessageBox&) { return int(QMessageBox::Ok); });
    }

    void TearDown() override
    {
        m_form.reset();
        m_execution.reset();
    }

    TMainForm& Start(const std::vector<std::string>& lines, bool runMissed)
    {
        EXPECT_EQ(SaveTaskFile(DataDir(), lines).error, "");
        (void)m_settings->SetSwitch(settings::kRunMissedTasks, runMissed);
        m_execution = std::make_unique<TaskExecution>(m_langMgr, m_modal, *m_settings, m_platform.services,
                                                      m_dir.path(), kFormat, [this] { return m_now; });
        m_hooks.executeTask = m_execution->ExecuteTaskHook();
        m_hooks.runMissedTask = m_execution->RunMissedTaskHook();
        MainFormServices services = Services();
        services.clock = [this] { return m_now; };
        services.timeFormat = kFormat;
        services.localZone = std::make_shared<UtcZone>();
        services.monotonicMs = [this] { return m_monotonicMs; };
        m_form = std::make_unique<TMainForm>(std::move(services));
        m_execution->Attach(*m_form);
        m_form->Runner().RebuildSchedule();
        QCoreApplication::processEvents();  // the look at start-up
        m_platform.log->ClearLines();
        return *m_form;
    }

    // The machine sleeps from now until `until`: the wall clock moves on, the monotonic one not.
    void SleepUntil(const LocalMoment& until)
    {
        m_platform.backend.powerEvents->Sleep();
        m_now = until;
        m_platform.backend.powerEvents->Resume(ResumeKind::Automatic);
    }

    std::string LastSeenText() const
    {
        QFile file(m_dir.filePath(QStringLiteral("lastseen")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
    }

    std::string TaskFileText() const
    {
        QFile file(m_dir.filePath(QStringLiteral("task.dat")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    LocalMoment m_now = At(7, 21, 0);
    std::int64_t m_monotonicMs = 1000000;
    std::unique_ptr<TaskExecution> m_execution;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(MissedTaskCatchUpTest, TheMomentIsKeptWhenTheMachineIsAboutToSleep)
{
    Start({kBackup}, true);
    m_now = At(7, 22, 10);
    m_monotonicMs += 70 * 60 * 1000;
    m_platform.backend.powerEvents->Sleep();
    EXPECT_EQ(LastSeenText(), std::to_string(LocalSecondOf(At(7, 22, 10))) + "\n");
}

TEST_F(MissedTaskCatchUpTest, NothingIsKeptWhileTheOptionIsOff)
{
    Start({kBackup}, false);
    m_platform.backend.powerEvents->Sleep();
    EXPECT_EQ(LastSeenText(), "(none)");
}

// A daily program whose time passed while the machine slept runs once after the resume, and only
// with the option on; task.dat stays as it was.
TEST_F(MissedTaskCatchUpTest, AMissedDailyProgramRunsOnceAfterResumeOnlyWithTheOptionOn)
{
    for (const bool runMissed : {true, false}) {
        SCOPED_TRACE(runMissed ? "option on" : "option off");
        m_now = At(7, 21, 0);
        TMainForm& form = Start({kBackup}, runMissed);
        const std::string taskFile = TaskFileText();
        m_now = At(7, 22, 0);
        m_monotonicMs += 60 * 60 * 1000;
        SleepUntil(At(8, 6, 0));
        // A second look (a clock watch after the same resume) finds nothing new.
        form.Runner().Timer5Timer();
        m_form->Runner().RebuildSchedule();
        EXPECT_EQ(m_platform.Requests().count(QStringLiteral("StartProgram /usr/bin/backup")),
                  runMissed ? 1 : 0)
            << m_platform.Requests().join('\n').toStdString();
        EXPECT_EQ(TaskFileText(), taskFile);
        // The list and the tray hint tell of the late run, and only of a run that took place.
        ASSERT_EQ(form.TaskList()->count(), 1);
        EXPECT_EQ(form.TaskList()->RowText(0).endsWith(QStringLiteral("Backup (ran late)")), runMissed)
            << form.TaskList()->RowText(0).toStdString();
        EXPECT_EQ(form.Tray().Hint().contains(QStringLiteral("Backup (ran late)")), runMissed)
            << form.Tray().Hint().toStdString();
        TearDown();
        m_platform.log->ClearLines();
    }
}

// After the clock is set forward, the tasks of the hours it skipped run once; one the tick fired
// itself just before the jump does not run again.
TEST_F(MissedTaskCatchUpTest, AClockSetForwardRunsTheSkippedTasksButNothingTwice)
{
    const std::string report = DailyTask("23:00:00", 14, "Run Program:/usr/bin/report | ", "", "Report");
    m_now = At(7, 22, 29);
    TMainForm& form = Start({kBackup, report}, true);
    m_now = LocalMoment{Date{2024, 5, 7}, TimeOfDay{22, 30, 0}, 20};
    m_monotonicMs += 60 * 1000;
    form.Timer1Timer();
    ASSERT_EQ(m_platform.Requests().count(QStringLiteral("StartProgram /usr/bin/backup")), 1);

    m_monotonicMs += 10 * 1000;
    m_now = At(7, 23, 45);
    form.Runner().Timer5Timer();
    EXPECT_EQ(m_platform.Requests().count(QStringLiteral("StartProgram /usr/bin/backup")), 1)
        << m_platform.Requests().join('\n').toStdString();
    EXPECT_EQ(m_platform.Requests().count(QStringLiteral("StartProgram /usr/bin/report")), 1);

    // Set back over both: nothing runs again.
    m_now = At(7, 22, 0);
    form.Runner().Timer5Timer();
    m_now = At(7, 23, 50);
    form.Runner().Timer5Timer();
    EXPECT_EQ(m_platform.Requests().count(QStringLiteral("StartProgram /usr/bin/report")), 1);
}

// A missed Shut down never acts by itself, whatever its count-down: its reminder waits for
// confirmation and says that the task was missed and when it was due.
TEST_F(MissedTaskCatchUpTest, AMissedShutDownWaitsForConfirmationAndSaysWhenItWasDue)
{
    m_now = At(7, 21, 0);
    Start({kNightShutDown}, true);
    m_now = At(7, 22, 0);
    m_monotonicMs += 60 * 60 * 1000;
    SleepUntil(At(7, 23, 15));

    const QList<TReminder*> reminders = m_execution->Executor()->OpenReminders();
    ASSERT_EQ(reminders.size(), 1);
    TReminder& reminder = *reminders[0];
    EXPECT_EQ(reminder.Countdown().Countdown(), 0);
    EXPECT_FALSE(reminder.Countdown().TimerArmed());
    EXPECT_EQ(reminder.findChild<QLabel*>(QStringLiteral("lb1"))->text(),
              QStringLiteral("Notice! The following scheduled task waiting for confirm!"));
    EXPECT_EQ(reminder.findChild<QLabel*>(QStringLiteral("param"))->text(),
              QStringLiteral("This scheduled task was missed. It was due: 07/05/2024 22:30:00"));
    EXPECT_FALSE(reminder.findChild<QLabel*>(QStringLiteral("param"))->isHidden());
    EXPECT_EQ(reminder.EventLine(), "Event: Shut Down");

    // Time passes, the tick and the clock watch run: still nothing without the user.
    for (int minute = 16; minute < 20; ++minute) {
        m_now = At(7, 23, minute);
        m_form->Timer1Timer();
        m_form->Runner().Timer5Timer();
    }
    EXPECT_FALSE(m_platform.Requests().contains(QStringLiteral("PowerOffSystemForced")))
        << m_platform.Requests().join('\n').toStdString();

    reminder.Button1Click();
    EXPECT_EQ(m_platform.Requests().count(QStringLiteral("PowerOffSystemForced")), 1);
}

// The Options page's group shows what wake.ini holds and stores each change at once.
TEST_F(MissedTaskCatchUpTest, TheOptionsGroupStoresTheOptionAndItsLimit)
{
    (void)m_settings->Write(settings::kMissedTaskLimitHours, "36");
    TMainForm& form = Start({kBackup}, false);
    auto* box = form.findChild<QCheckBox*>(QStringLiteral("MissedCheckBox"));
    auto* limit = form.findChild<QSpinBox*>(QStringLiteral("MissedLimitEdit"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(limit, nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(limit->value(), 36);
    EXPECT_FALSE(limit->isEnabled());

    box->click();
    EXPECT_TRUE(m_settings->IsOn(settings::kRunMissedTasks));
    EXPECT_TRUE(limit->isEnabled());
    limit->setValue(48);
    EXPECT_EQ(m_settings->Read(settings::kMissedTaskLimitHours), "48");
    box->click();
    EXPECT_FALSE(m_settings->IsOn(settings::kRunMissedTasks));
}

}  // namespace
