/*
 * Drives the main window's power handling through the recording backend: resume events, the wake
 * timer with its Timer12 follow-up, and the Shut Down menu items with their prompt.
 * PowerWindowTest makes one window per call to Make, over task lines it saves first and a clock
 * fixed at 2008-03-14 10:15:30. Make clears the request log, so each test sees only what its own
 * events cause. Message boxes raised through the modal host go to Answer, which records how the
 * box was built and replies as m_reply says. ShutDownReplyTest runs one Shut Down per case,
 * pairing a reply and the deepest state the clock can wake from with the requests expected in
 * order.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");

// Pending tomorrow, as seen from the fixture's clock.
const std::string kPowerOn = "07:00:00*Enabled*l2-2008-3-15********************Power-on*** Power on";
// Has no power-on action, so a file holding only this line gives Shut Down nothing to wake for.
const std::string kMessage =
    "12:00:00*Enabled*l1-EveryDay*************Show Message:Please take a rest.***********Break";

// Compared word for word with the text of the box the window builds.
const QString kPrompt = QStringLiteral(
    "The computer is about to enter the lowest sleep state that supports wake capability. Click [Cancel] to "
    "power off the computer completely and disable automatic restart.");

// What a test does with the Shut Down prompt in place of a person.
enum class Reply { Ok, Cancel, Unanswered };

// The main window over its own data folder and the recording backend, with the power-on test
// already offered so the first show asks nothing.
class PowerWindowTest : public test::MainWindowFixture {
protected:
    // Clears the first-show setting before any window exists, and routes every message box to
    // Answer.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        m_modal.SetBoxHook([this](QMessageBox& box) { return Answer(box); });
    }

    // Saves the lines into this fixture's folder, builds the window and drops the requests made
    // while building, so a test's log starts empty.
    TMainForm& Make(const std::vector<std::string>& tasks)
    {
        // The old window goes before the new one is made, so only one window is on the backend's
        // power events at a time.
        m_form.reset();  // a window lets go of the power events when it closes
        EXPECT_EQ(SaveTaskFile(m_dir.path().toStdString(), tasks).error, "");
        MainFormServices services = Services();
        // Friday 10:15:30, the evening before kPowerOn's 2008-03-15 07:00, so that task is still
        // pending.
        services.clock = [] { return LocalMoment{Date{2008, 3, 14}, TimeOfDay{10, 15, 30}, 0}; };
        services.timeFormat = kFormat;
        m_form = std::make_unique<TMainForm>(std::move(services));
        m_platform.log->ClearLines();
        return *m_form;
    }

    // Records the prompt as built, then answers it; an unanswered prompt lets its own timer run
    // out, driven here instead of waited for.
    int Answer(QMessageBox& box)
    {
        m_titles << box.windowTitle();
        m_texts << box.text();
        m_icon = box.icon();
        m_onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        m_hasOwner = box.parentWidget() != nullptr;
        m_buttons = box.standardButtons();
        // Calls Shut Down again from inside the open prompt, once only, to show a second request
        // is ignored while the first is shown.
        if (m_pressAgain) {
            m_pressAgain = false;
            m_form->ShutDownForWake();
        }
        // The prompt's own confirm timer; m_confirmMs stays -1 when it is missing or not running.
        auto* confirm = box.findChild<QTimer*>(QStringLiteral("tcloseother2"));
        m_confirmMs = confirm && confirm->isActive() ? confirm->interval() : -1;
        switch (m_reply) {
            case Reply::Ok:
                return QMessageBox::Ok;
            case Reply::Cancel:
                return QMessageBox::Cancel;
            // Fires the timer's timeout directly, then returns whatever result its handler left on
            // the box.
            case Reply::Unanswered:
                if (confirm) {
                    QMetaObject::invokeMethod(confirm, "timeout", Qt::DirectConnection);
                }
                return box.result();
        }
        // Reached only for a value outside Reply.
        return QMessageBox::Cancel;
    }

    // Finds a menu action by object name and dereferences it, so the window must have made that
    // action.
    QAction& MenuItem(const char* name) const
    {
        return *m_form->findChild<QAction*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TMainForm> m_form;
    Reply m_reply = Reply::Unanswered;
    QStringList m_titles;
    QStringList m_texts;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    bool m_onTop = false;
    // Starts true so a prompt that never appears fails the check that it has no owner.
    bool m_hasOwner = true;
    QMessageBox::StandardButtons m_buttons;
    // Interval of the running confirm timer, in milliseconds.
    int m_confirmMs = -1;
    bool m_pressAgain = false;  // Shut Down chosen again while the prompt is open
};

// An automatic resume first holds the system awake, then rebuilds the schedule, which ends by
// aiming the wake timer at the 2008-03-15 power-on task; no lock is asked for.
TEST_F(PowerWindowTest, AutomaticResumeHoldsAwakeAndRebuildsWithoutLocking)
{
    Make({kPowerOn});
    m_platform.backend.powerEvents->Resume(ResumeKind::Automatic);
    const QStringList requests = m_platform.Requests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.first(), "KeepAwake");
    // The rebuild re-aims the wake timer at the next power-on task.
    EXPECT_TRUE(requests.contains("SetScreenSaver 1"));
    EXPECT_TRUE(requests.last().startsWith("ArmWakeTimer 2008-03-15T"));
    EXPECT_FALSE(requests.contains("LockDesktop"));
}

TEST_F(PowerWindowTest, AutomaticResumeLocksTheDesktopOnlyWhenAskedTo)
{
    // Only the text "1" in the Option section's run entry locks the desktop; "0" and "yes" do not.
    for (const auto& [run, locks] : {std::pair{"1", true}, std::pair{"0", false}, std::pair{"yes", false}}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(m_settings->WriteText("Option", "run", run).ok());
        Make({kMessage});
        m_platform.backend.powerEvents->Resume(ResumeKind::Automatic);
        const QStringList requests = m_platform.Requests();
        EXPECT_TRUE(requests.contains("SetScreenSaver 1"));
        EXPECT_EQ(requests.contains("LockDesktop"), locks);
        if (locks) {
            EXPECT_EQ(requests.last(), "LockDesktop");  // after the rebuild
        }
    }
}

// A resume with user input after an automatic one sends nothing but the clearing of keep-awake: no
// rebuild, no lock.
TEST_F(PowerWindowTest, InputAfterResumeClearsKeepAwakeOnly)
{
    Make({kPowerOn});
    m_platform.backend.powerEvents->Resume(ResumeKind::Automatic);
    m_platform.log->ClearLines();
    m_platform.backend.powerEvents->Resume(ResumeKind::WithUserInput);
    EXPECT_EQ(m_platform.Requests(), QStringList{"ClearKeepAwake"});
}

// Timer12 is a 100 ms single-shot that the wake timer starts only when the system resumed
// automatically; starting it sends nothing, and its handler stops it and asks to keep awake.
TEST_F(PowerWindowTest, WakeTimerArmsTimer12OnlyForAnUntouchedWake)
{
    TMainForm& form = Make({kPowerOn});
    auto& timer12 = *form.findChild<QTimer*>(QStringLiteral("Timer12"));
    EXPECT_FALSE(timer12.isActive());
    EXPECT_TRUE(timer12.isSingleShot());
    EXPECT_EQ(timer12.interval(), 100);

    // With the automatic flag not set yet, the wake counts as one a person caused.
    m_platform.backend.wakeTimer->FireWakeTimer();  // a person woke it
    EXPECT_FALSE(timer12.isActive());

    m_platform.backend.powerEvents->SetSystemResumeAutomatic(true);
    m_platform.backend.wakeTimer->FireWakeTimer();
    EXPECT_TRUE(timer12.isActive());
    EXPECT_TRUE(m_platform.Requests().isEmpty());

    form.Timer12Timer();
    EXPECT_FALSE(timer12.isActive());
    EXPECT_EQ(m_platform.Requests(), QStringList{"KeepAwake"});
}

// After the window is destroyed neither a resume nor the wake timer reaches the backend.
TEST_F(PowerWindowTest, ClosedWindowNoLongerHandlesPowerEvents)
{
    Make({kPowerOn});
    m_form.reset();
    m_platform.backend.powerEvents->SetSystemResumeAutomatic(true);
    m_platform.backend.powerEvents->Resume(ResumeKind::Automatic);
    m_platform.backend.wakeTimer->FireWakeTimer();
    EXPECT_TRUE(m_platform.Requests().isEmpty());
}

// Both Shut Down items power off straight away when no power-on task exists, and no prompt is
// shown.
TEST_F(PowerWindowTest, ShutDownWithoutPowerOnTaskPowersOffAtOnce)
{
    Make({kMessage});
    for (const char* item : {"Shutoff2", "Shutoff1"}) {
        SCOPED_TRACE(item);
        m_platform.log->ClearLines();
        ASSERT_TRUE(MenuItem(item).isEnabled());
        MenuItem(item).trigger();
        EXPECT_EQ(m_platform.Requests(), QStringList{"PowerOffSystem"});
    }
    EXPECT_TRUE(m_titles.isEmpty());
}

// The prompt is an on-top information box with no owner, Ok and Cancel, and a confirm timer of 10
// seconds.
TEST_F(PowerWindowTest, ShutDownPromptIsTheOneItsConfirmerLooksFor)
{
    Make({kPowerOn});
    MenuItem("Shutoff1").trigger();
    EXPECT_EQ(m_titles, QStringList{"Quorvel "});
    EXPECT_EQ(m_texts, QStringList{kPrompt});
    EXPECT_EQ(m_icon, QMessageBox::Information);
    EXPECT_TRUE(m_onTop);
    EXPECT_FALSE(m_hasOwner);
    EXPECT_EQ(m_buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(m_confirmMs, 10000);
}

// The re-entrant Shut Down adds no second prompt and no second set of requests; once the prompt is
// answered, a new Shut Down prompts again.
TEST_F(PowerWindowTest, ShutDownUnderItsOwnPromptDoesNothingMore)
{
    Make({kPowerOn});
    m_reply = Reply::Ok;
    m_pressAgain = true;
    m_form->ShutDownForWake();
    EXPECT_EQ(m_titles.size(), 1);
    EXPECT_EQ(m_platform.Requests(), (QStringList{"EnabledDebugPrivilege 1", "Suspend"}));
    // Answered: the next Shut Down asks again.
    m_form->ShutDownForWake();
    EXPECT_EQ(m_titles.size(), 2);
}

// One Shut Down: the reply to the prompt, the deepest state the real-time clock wakes from, and
// the requests expected.
struct ShutDownCase {
    const char* name;
    Reply reply;
    SystemPowerState rtcWake;
    QStringList requests;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ShutDownCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShutDownReplyTest : public PowerWindowTest, public ::testing::WithParamInterface<ShutDownCase> {};

// The file holds a pending power-on task, so Shut Down always prompts here before acting.
TEST_P(ShutDownReplyTest, SleepsAsDeepAsTheClockWakesFromOrPowersOff)
{
    const ShutDownCase& c = GetParam();
    m_reply = c.reply;
    m_platform.backend.powerCapabilities->SetRtcWake(c.rtcWake);
    Make({kPowerOn, kMessage}).ShutDownForWake();
    EXPECT_EQ(m_titles.size(), 1);
    EXPECT_EQ(m_platform.Requests(), c.requests);
}

// Requests of a Shut Down that hibernates, and of one that suspends.
const QStringList kHibernate{"EnabledDebugPrivilege 1", "Hibernate"};
const QStringList kSuspend{"EnabledDebugPrivilege 1", "Suspend"};

// An unanswered prompt acts as Ok: both hibernate when the clock wakes from hibernation or
// soft-off, and suspend when it wakes only from sleep or the state is unknown; Cancel powers off
// whatever the clock supports.
const ShutDownCase kShutDownCases[] = {
    {"UnansweredHibernates", Reply::Unanswered, SystemPowerState::Hibernate, kHibernate},
    {"UnansweredFromSoftOffHibernates", Reply::Unanswered, SystemPowerState::Shutdown, kHibernate},
    {"UnansweredSuspendsWhenOnlySuspendWakes", Reply::Unanswered, SystemPowerState::Sleeping3, kSuspend},
    {"UnansweredSuspendsWithoutWakeSupport", Reply::Unanswered, SystemPowerState::Unspecified, kSuspend},
    {"OkHibernates", Reply::Ok, SystemPowerState::Hibernate, kHibernate},
    {"OkSuspends", Reply::Ok, SystemPowerState::Sleeping3, kSuspend},
    {"CancelPowersOff", Reply::Cancel, SystemPowerState::Hibernate, {"PowerOffSystem"}},
};

// Names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Replies, ShutDownReplyTest, ::testing::ValuesIn(kShutDownCases),
                         [](const ::testing::TestParamInfo<ShutDownCase>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
