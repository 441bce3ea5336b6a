/*
 * Tests for the main window, built through MainWindowFixture and driven by hooks that stand in for
 * the user. Every message box is recorded and answered from a queue, and the settings-password
 * dialog is filled from m_typed and closed with a chosen button. Each process end is counted
 * instead of happening. Make builds a form whose tray-host check reads m_trayHost at call time, so
 * a test can take the host away mid-run. The tests cover start-up platform requests, the
 * first-show power test, password gating of every show, closing and minimising with or without a
 * tray host, the exit paths, the run-log cap and the icons.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "../core/case_name.h"
#include "core/security/scramble_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/modal/modal_host.h"
#include "ui/tray/tray_icon.h"

using namespace quorvel;

namespace {

// Handed to the form as its executable path; the autostart preset must equal it exactly, and the
// language folder request expects its directory.
constexpr const char* kExe = "/opt/quorvel/quorvel";
// Compared whole against the recorded box text, so any change of wording in the form breaks these
// tests.
const QString kPowerTest = QStringLiteral(
    "To test the power-on capabilities of your computer click [OK] now. The computer will be powered off, "
    "and it "
    "will try to automatically power on after 3 minutes.");
// Compared against the last recorded box; the newline is part of the expected text.
const QString kCloseQuestion =
    QStringLiteral("Quit this program all functions will be disabled!\nMinimize to system tray?");

// Runs the event loop until `done` holds or two seconds pass; no fixed sleeps.
bool WaitUntil(const std::function<bool()>& done)
{
    // Two seconds overall, with each processEvents pass limited to 10 ms, so the condition is
    // checked often.
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Checked once more after the loop, so a condition that became true in the last pass still
    // counts even if the deadline has passed.
    return done();
}

// gtest builds a fresh fixture for each test, so the recorded lists, counters and queued answers
// start empty every time.
class MainFormTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Records text and caption, then answers from the front of m_answers; with the queue empty
        // the answer is Cancel, which is how tests that queue nothing decline the power test.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            m_captions << box.windowTitle();
            return m_answers.isEmpty() ? int(QMessageBox::Cancel) : int(m_answers.takeFirst());
        });
        // The settings-password prompt types whatever the test queued and presses that button.
        m_modal.SetDialogHook([this](QDialog& dialog) {
            // Counts prompts and notes whether the window's content could be seen at that moment;
            // tests expect false every time.
            ++m_prompts;
            m_seenAtPrompt << (m_form != nullptr && m_form->isVisible() && !m_form->isMinimized() &&
                               !m_form->IsCovered());
            // The edit and buttons are found by object name; Button1 is the default, and the
            // RightPasswordCancel case uses Button2.
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
            edit->setText(m_typed);
            dialog.findChild<QPushButton*>(m_promptButton)->click();
            // The click sets the dialog's result, and the hook passes that result back as the
            // dialog's answer.
            return dialog.result();
        });
        // Counting replaces ending the process, so the test binary keeps running; ExitTest clears
        // this hook.
        m_hooks.endProcess = [this] { ++m_ends; };
    }

    // The tray host answers as m_trayHost says at the moment it is asked.
    std::unique_ptr<TMainForm> Make()
    {
        // Starts from the fixture's services and overrides only the executable path and the tray
        // check.
        MainFormServices services = Services();
        services.executablePath = QString(kExe);
        // Captures this rather than the value, so flipping m_trayHost later changes every later
        // answer.
        services.trayHostPresent = [this] { return m_trayHost; };
        auto form = std::make_unique<TMainForm>(std::move(services));
        // The form stays owned by the returned pointer; m_form is kept for the dialog hook and
        // refers to the latest Make.
        m_form = form.get();
        return form;
    }
    std::unique_ptr<TMainForm> Make(bool trayHost)
    {
        // Set before construction, because the form may consult the host while it is being built.
        m_trayHost = trayHost;
        return Make();
    }

    // Shows the window and lets the show steps run.
    static void ShowAndSettle(TMainForm& form)
    {
        form.show();
        // One pass lets the queued show steps run, such as the power-test box and the password
        // prompt.
        QCoreApplication::processEvents();
    }

    // Turns on protection and stores the scrambled password; the return values are discarded on
    // purpose.
    void Protect(const char* password)
    {
        (void)m_settings->SetSwitch(settings::kProtectWithPassword, true);
        (void)m_settings->Write(settings::kLockPassword, ScramblePassword(password));
    }

    QStringList m_boxes;
    QStringList m_captions;
    // Consumed front first, one answer per box.
    QList<QMessageBox::StandardButton> m_answers;
    QString m_typed;
    // Object name of the button the dialog hook clicks.
    QString m_promptButton = QStringLiteral("Button1");
    int m_prompts = 0;
    int m_ends = 0;
    bool m_trayHost = true;
    TMainForm* m_form = nullptr;
    QList<bool> m_seenAtPrompt;  // per prompt: could the window's content be seen behind it

    // Every rebuild starts by giving the screen saver back.
    int Rebuilds() const { return int(m_platform.Requests().count("SetScreenSaver 1")); }
};

// The constructed form, never shown: exact title, size and minimum size, two padded tab captions,
// the task list view, and a language menu whose action is hidden.
TEST_F(MainFormTest, WindowFrameHasItsTitleSizeAndPages)
{
    auto form = Make();
    EXPECT_EQ(form->windowTitle(), "Horalux  ");
    EXPECT_EQ(form->size(), QSize(540, 461));
    EXPECT_EQ(form->minimumSize(), QSize(173, 41));
    QTabWidget* pages = form->PageControl();
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "  Scheduled Tasks   ");
    EXPECT_EQ(pages->tabText(1), "       Options        ");
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("ListView1")), nullptr);
    QMenu* language = form->LanguageMenu();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->objectName(), "Language1");
    EXPECT_FALSE(language->menuAction()->isVisible());
}

TEST_F(MainFormTest, PowerTestIsOfferedOnTheFirstShowOnly)
{
    auto form = Make();
    ShowAndSettle(*form);
    // No answer queued, so the hook answers Cancel; the caption matches the window title, "first"
    // becomes "0" and no Hibernate is requested.
    ASSERT_EQ(m_boxes, QStringList{kPowerTest});
    EXPECT_EQ(m_captions.first(), "Horalux  ");
    EXPECT_EQ(m_settings->ReadText("Option", "first", "absent"), "0");
    EXPECT_FALSE(m_platform.Requests().contains("Hibernate"));

    // Cancelled once: later shows, and later starts, never ask again.
    form->hide();
    ShowAndSettle(*form);
    // A second form reads the same settings store, sees "first" already written and stays silent,
    // so one box in all.
    auto restarted = Make();
    ShowAndSettle(*restarted);
    EXPECT_EQ(m_boxes.size(), 1);
}

TEST_F(MainFormTest, PowerTestOkStartsTheTest)
{
    // Ok starts the test; the last three requests must come in exactly this order.
    m_answers << QMessageBox::Ok;
    auto form = Make();
    ShowAndSettle(*form);
    // The test timer is set before the machine goes down, and the sleep is the forced one.
    EXPECT_EQ(m_platform.Requests().mid(m_platform.Requests().size() - 3),
              (QStringList{"ArmWakeTestTimer 210", "EnabledDebugPrivilege 1", "Hibernate"}));
}

// kFirstShow false keeps the power-test box out of the way.
TEST_F(MainFormTest, EveryShowRebuildsTheSchedule)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    auto form = Make();
    const int atStart = Rebuilds();
    // Construction already rebuilds once; showing and then bringing the window back from the tray
    // each add one, so the wait is for 1 + 2 = 3.
    EXPECT_EQ(atStart, 1);
    ShowAndSettle(*form);
    form->MinimizeApplication();
    form->BringBack(TMainForm::Page::ScheduledTasks);
    EXPECT_TRUE(WaitUntil([&] { return Rebuilds() == atStart + 2; }));
}

// name becomes the case name via CaseName; button is the dialog button's object name; staysShown
// is the expected outcome.
struct PromptCase {
    const char* name;
    const char* typed;
    const char* button;
    bool staysShown;
};

class LockedShowTest : public MainFormTest, public ::testing::WithParamInterface<PromptCase> {};

// The password is asked on every show, and m_seenAtPrompt proves the content was hidden while the
// prompt was up.
TEST_P(LockedShowTest, PasswordIsAskedBeforeTheWindowIsSeen)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    Protect("secret");
    m_typed = QString::fromLatin1(GetParam().typed);
    m_promptButton = QString::fromLatin1(GetParam().button);
    auto form = Make();
    ShowAndSettle(*form);
    // Refused, the window stays in the tray without having shown its task list even for a moment.
    EXPECT_EQ(m_seenAtPrompt, QList<bool>{false});
    // A refusal, whether a wrong password or Cancel, sets AccessDenied; the tray icon stays in
    // every case.
    EXPECT_EQ(form->AccessDenied(), !GetParam().staysShown);
    EXPECT_EQ(form->isVisible(), GetParam().staysShown);
    EXPECT_TRUE(form->Tray().IsVisible());

    // Coming back from the tray asks again, just the same.
    form->MinimizeApplication();
    form->BringBack(TMainForm::Page::ScheduledTasks);
    // The second prompt appends another false, so the content was hidden at both prompts.
    EXPECT_EQ(m_seenAtPrompt, (QList<bool>{false, false}));
    EXPECT_EQ(form->isVisible(), GetParam().staysShown);
}

// Here kFirstShow is left unset, so the power test is still due, yet it must wait for the
// password.
TEST_F(MainFormTest, PowerTestIsOfferedOnlyAfterThePassword)
{
    Protect("secret");
    m_typed = "wrong";
    auto form = Make();
    ShowAndSettle(*form);
    EXPECT_EQ(m_prompts, 1);
    EXPECT_TRUE(m_boxes.filter(QStringLiteral("power-on")).isEmpty());
    // Refused, "first" is never written, so the offer is kept for the next show.
    EXPECT_EQ(m_settings->ReadText("Option", "first", "absent"), "absent");

    m_typed = "secret";
    form->BringBack(TMainForm::Page::ScheduledTasks);
    QCoreApplication::processEvents();
    // The right password on the second show lets the power-test box come, once.
    EXPECT_EQ(m_prompts, 2);
    EXPECT_EQ(m_boxes.filter(QStringLiteral("power-on")).size(), 1);
}

// Right password with Ok stays shown; a wrong password with Ok and the right one with Cancel are
// both refused.
INSTANTIATE_TEST_SUITE_P(Answers, LockedShowTest,
                         ::testing::Values(PromptCase{"RightPasswordOk", "secret", "Button1", true},
                                           PromptCase{"WrongPasswordOk", "wrong", "Button1", false},
                                           PromptCase{"RightPasswordCancel", "secret", "Button2", false}),
                         quorvel::testing_support::CaseName());

// With protection switched off, showing neither prompts nor hides.
TEST_F(MainFormTest, NoPromptWithoutProtection)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    (void)m_settings->SetSwitch(settings::kProtectWithPassword, false);
    auto form = Make();
    ShowAndSettle(*form);
    EXPECT_EQ(m_prompts, 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainFormTest, CloseQuestionOkGoesToTheTray)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    auto form = Make();
    ShowAndSettle(*form);
    m_answers << QMessageBox::Ok;
    // Ok means go to the tray: close returns false, the window hides and the program keeps
    // running.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(m_boxes.last(), kCloseQuestion);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(m_ends, 0);
}

TEST_F(MainFormTest, CloseQuestionCancelEnds)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    auto form = Make();
    ShowAndSettle(*form);
    m_answers << QMessageBox::Cancel;
    // Cancel ends the program; the screen saver request is the last platform request made.
    form->close();
    EXPECT_EQ(m_boxes.last(), kCloseQuestion);
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(m_platform.Requests().last(), "SetScreenSaver 1");
}

TEST_F(MainFormTest, SessionEndClosesWithoutAsking)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    auto form = Make();
    ShowAndSettle(*form);
    // Once the session is ending, close is accepted with no box at all.
    form->SessionEnding();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(m_boxes.isEmpty());
}

// The File menu exit needs no shown window; it ends once and gives the screen saver back last.
TEST_F(MainFormTest, FileExitGivesTheScreenSaverBackAndEnds)
{
    auto form = Make();
    form->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
    EXPECT_EQ(m_platform.Requests().last(), "SetScreenSaver 1");
    EXPECT_EQ(m_ends, 1);
}

TEST_F(MainFormTest, TrayExitAsksThePasswordWhenProtected)
{
    (void)m_settings->SetSwitch(settings::kProtectWithPassword, true);
    (void)m_settings->Write(settings::kLockPassword, ScramblePassword("secret"));
    auto form = Make();
    // The log is cleared after construction, so the start-up SetScreenSaver request does not count
    // below.
    m_platform.log->ClearLines();
    QAction* exit = form->findChild<QAction*>(QStringLiteral("Exit2"));
    m_typed = "nope";
    // Wrong password: no end and no screen saver request.
    exit->trigger();
    EXPECT_EQ(m_ends, 0);
    EXPECT_FALSE(m_platform.Requests().contains("SetScreenSaver 1"));
    m_typed = "secret";
    // Right password: ends, and the screen saver request is last; one prompt per trigger.
    exit->trigger();
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(m_platform.Requests().last(), "SetScreenSaver 1");
    EXPECT_EQ(m_prompts, 2);
}

// Pattern true, false, true, false: each minimise asks the host check anew.
TEST_F(MainFormTest, MinimisingFollowsTheTrayHostOfTheMoment)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    auto form = Make(true);
    ShowAndSettle(*form);
    // The host comes and goes while the program runs; each minimise asks anew.
    for (bool host : {true, false, true, false}) {
        m_trayHost = host;
        form->BringBack(TMainForm::Page::ScheduledTasks);
        // With a host, the system minimise turns into hiding in the tray; without one, the window
        // stays visible and minimised; WaitUntil because the switch comes later.
        form->showMinimized();
        EXPECT_TRUE(WaitUntil([&] { return form->isVisible() != host; })) << "host " << host;
        if (!host) {
            EXPECT_TRUE(form->isMinimized());  // on the taskbar
        }
        // The icon stays asked for, so it shows as soon as a host is back.
        EXPECT_TRUE(form->Tray().IsVisible());

        form->BringBack(TMainForm::Page::ScheduledTasks);
        form->MinimizeApplication();
        // MinimizeApplication follows the same rule: hidden with a host, visible without one.
        EXPECT_EQ(form->isVisible(), !host) << "host " << host;
    }
}

// The parameter turns password protection on or off.
class TrayHostGoneTest : public MainFormTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrayHostGoneTest, WindowInTheTrayComesToTheTaskbar)
{
    const bool protectedSettings = GetParam();
    (void)m_settings->Write(settings::kFirstShow, false);
    if (protectedSettings) {
        Protect("secret");
        m_typed = "secret";
    }
    auto form = Make(true);
    ShowAndSettle(*form);
    form->MinimizeApplication();
    ASSERT_FALSE(form->isVisible());
    // Found by object name; it must be running while the window is hidden in the tray.
    auto* watch = form->findChild<QTimer*>(QStringLiteral("TrayWatch"));
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->isActive());

    // Host still present, so the check changes nothing.
    form->CheckTrayHost();
    EXPECT_FALSE(form->isVisible());  // the host is still there

    m_trayHost = false;
    const int prompts = m_prompts;
    // With the host gone, the window comes to the taskbar minimised and the watch stops.
    form->CheckTrayHost();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isMinimized());
    EXPECT_FALSE(watch->isActive());
    // Only a taskbar button so far: the password waits until the window is restored, and until
    // then nothing of it shows.
    EXPECT_EQ(m_prompts, prompts);
    // Protected, the content is covered and the central widget hidden until a restore passes the
    // password.
    EXPECT_EQ(form->IsCovered(), protectedSettings);
    EXPECT_EQ(form->centralWidget()->isVisible(), !protectedSettings);
}

INSTANTIATE_TEST_SUITE_P(Protection, TrayHostGoneTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& caseInfo) {
                             // Names the two cases WithPassword and WithoutPassword.
                             return std::string(caseInfo.param ? "WithPassword" : "WithoutPassword");
                         });

// Without a tray host a refused window cannot hide in the tray, so it waits minimised and covered
// on the taskbar.
TEST_F(MainFormTest, RefusedWithoutATrayHostTheWindowWaitsCoveredOnTheTaskbar)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    Protect("secret");
    m_typed = "wrong";
    auto form = Make(false);
    ShowAndSettle(*form);
    EXPECT_EQ(m_seenAtPrompt, QList<bool>{false});
    // Not hidden to nowhere: a taskbar button, its content and menus covered.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isMinimized());
    EXPECT_TRUE(form->IsCovered());
    EXPECT_FALSE(form->centralWidget()->isVisible());
    EXPECT_FALSE(form->menuBar()->isVisible());

    // Restored from the taskbar: asked again; refused, back to the taskbar.
    form->showNormal();
    EXPECT_TRUE(WaitUntil([&] { return m_prompts == 2 && form->isMinimized(); }));
    EXPECT_TRUE(form->IsCovered());

    m_typed = "secret";
    form->showNormal();
    // The third prompt, with the right password, uncovers it; the content and menu bar show and it
    // is no longer minimised.
    EXPECT_TRUE(WaitUntil([&] { return m_prompts == 3 && !form->IsCovered(); }));
    EXPECT_EQ(m_seenAtPrompt, (QList<bool>{false, false, false}));
    EXPECT_TRUE(form->centralWidget()->isVisible());
    EXPECT_TRUE(form->menuBar()->isVisible());
    EXPECT_FALSE(form->isMinimized());
}

// item is the object name of the exit action; shown tells whether the window is shown before
// exiting.
struct ExitCase {
    const char* name;
    const char* item;
    bool shown;
};

class ExitTest : public MainFormTest, public ::testing::WithParamInterface<ExitCase> {};

// The real way out, through the event loop: the toolkit closes the windows on the way, and the
// close question must not come up and keep the program running.
TEST_P(ExitTest, EndsTheProgramWithoutAsking)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    // With the counting hook cleared, success is judged by exec() returning 0, not by m_ends.
    m_hooks.endProcess = {};
    auto form = Make();
    if (GetParam().shown) {
        ShowAndSettle(*form);
    }
    // Answered as a user who wants the window in the tray would, had the question come.
    m_answers = {QMessageBox::Ok, QMessageBox::Ok};
    // A zero-delay shot fires only once exec() below is running the loop; the form is the context
    // object.
    QTimer::singleShot(0, form.get(),
                       [&] { form->findChild<QAction*>(QString::fromLatin1(GetParam().item))->trigger(); });
    // Only keeps a failing run from hanging; the assertion is on the exit code.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(30000);
    // 0 comes from the exit path; 99 would mean the guard timer fired.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(m_platform.Requests().last(), "SetScreenSaver 1");
}

// Both exit items, each with the window shown and with it never shown.
INSTANTIATE_TEST_SUITE_P(Items, ExitTest,
                         ::testing::Values(ExitCase{"FileMenuShown", "Exit1", true},
                                           ExitCase{"TrayShown", "Exit2", true},
                                           ExitCase{"FileMenuInTray", "Exit1", false},
                                           ExitCase{"TrayInTray", "Exit2", false}),
                         quorvel::testing_support::CaseName());

TEST_F(MainFormTest, HandOffBringsTheWindowBackOnTheTaskPage)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    auto form = Make();
    ShowAndSettle(*form);
    form->PageControl()->setCurrentIndex(1);
    form->MinimizeApplication();
    ASSERT_FALSE(form->isVisible());
    // The hand-off shows the window again and selects page 0, although page 1 was current.
    form->HandOffReceived();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->PageControl()->currentIndex(), 0);
}

TEST_F(MainFormTest, StartsHiddenWhenRunAlwaysMinimizedAndATrayExists)
{
    (void)m_settings->SetSwitch(settings::kStartInTray, true);
    // Each Make builds a new form that is dropped at the end of the statement.
    EXPECT_TRUE(Make(true)->StartsHidden());
    EXPECT_TRUE(Make(true)->Options().runMinimized);
    // Without a notification area hiding would leave the user nothing to click.
    EXPECT_FALSE(Make(false)->StartsHidden());
    (void)m_settings->WriteText("tray", "tray", "yes");
    // With the text value "tray"/"tray" set to "yes", a form with a host no longer starts hidden.
    EXPECT_FALSE(Make(true)->StartsHidden());
}

TEST_F(MainFormTest, StartInTheTrayWithoutATrayHostStartsOnTheTaskbar)
{
    (void)m_settings->Write(settings::kFirstShow, false);
    (void)m_settings->SetSwitch(settings::kStartInTray, true);
    struct Case {
        bool host;
        bool visible;
    };
    // With a host it starts hidden with the watch running; without one it starts visible,
    // minimised on the taskbar, with the watch stopped.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        auto form = Make(c.host);
        form->ShowAtStart();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->isVisible(), c.visible) << "host " << c.host;
        // Either minimised or hidden; never a normal window at start.
        EXPECT_TRUE(form->isMinimized() || !form->isVisible()) << "host " << c.host;
        // Hidden, it watches for the host going away.
        EXPECT_EQ(form->findChild<QTimer*>(QStringLiteral("TrayWatch"))->isActive(), !c.visible);
    }
}

TEST_F(MainFormTest, StartUpRequestsFollowTheStoredOptions)
{
    (void)m_settings->SetSwitch(settings::kLockDesktopWhileRunning, true);
    (void)m_settings->SetSwitch(settings::kTimeSyncAtStart, true);
    // The preset auto-logon entry has an empty user name, and the autostart command equals kExe,
    // so the Run value matches.
    m_platform.backend.autoLogon->PresetAutoLogon({true, "", "pw"});
    m_platform.backend.autostart->PresetAutostartCommand(kExe);
    auto form = Make();
    // The first rebuild comes between the Run value and the desktop lock; there are no tasks.
    const QStringList expected{"StartClockSync time.nist.gov",
                               "ApplyResumePasswordPolicy 1",
                               "SetScreenSaver 1",
                               "EnableDebugPrivilege",
                               "KillTask Pelmora.exe",
                               "CancelWakeTimer",
                               "LockDesktop",
                               "SetLangManagerFolder /opt/quorvel"};
    // The exact list and order of requests made by construction alone.
    EXPECT_EQ(m_platform.Requests(), expected);
    EXPECT_TRUE(form->Options().runAtStartup);
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("RunatWindowsStartup1"))->isChecked());
    EXPECT_TRUE(form->Options().autoLogonEnabled);
    EXPECT_FALSE(form->Options().autoLogonUserName.isEmpty());  // the login name stands in
    EXPECT_EQ(form->Options().autoLogonPassword, "pw");
    // With no tasks the last-event text reads None, with its leading line breaks.
    EXPECT_EQ(form->LastEventText(), "\n\rLast event:None");
    // Nothing shown yet, so nothing asked or written.
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(m_settings->ReadText("Option", "first", "absent"), "absent");
}

// The preset differs from kExe only in letter case in one segment, and that is not a match.
TEST_F(MainFormTest, RunValueMustMatchTheExecutableExactly)
{
    m_platform.backend.autostart->PresetAutostartCommand("/opt/Quorvel/quorvel");
    auto form = Make();
    EXPECT_FALSE(form->Options().runAtStartup);
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("RunatWindowsStartup1"))->isChecked());
    // With no match, the resume password policy request carries 0.
    EXPECT_TRUE(m_platform.Requests().contains("ApplyResumePasswordPolicy 0"));
    EXPECT_FALSE(m_platform.Requests().contains("LockDesktop"));
}

// The cap is 10240 bytes: an absent log is created empty, one of exactly 10240 bytes is kept, and
// one of 10241 is emptied.
TEST_F(MainFormTest, RunLogIsCappedAtStart)
{
    const QString log = QDir(m_dir.path()).filePath("log.txt");
    struct Case {
        qint64 size;
        qint64 after;
    };
    for (const Case c : {Case{-1, 0}, Case{10240, 10240}, Case{10241, 0}}) {
        QFile::remove(log);
        if (c.size >= 0) {
            QFile file(log);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(c.size, 'x'));
        }
        // Construction alone applies the cap; the form is discarded at once.
        Make();
        EXPECT_EQ(QFileInfo(log).size(), c.after) << c.size;
        EXPECT_TRUE(QFileInfo::exists(log));
    }
}

}  // namespace

// A wrong resource name gives an empty tray slot and a window without an icon, silently.
TEST_F(MainFormTest, TrayAndWindowIconsAreFound)
{
    // Checks tray image slots 0 and 1 and the window icon.
    auto form = Make();
    EXPECT_FALSE(form->Tray().Image(0).isNull());
    EXPECT_FALSE(form->Tray().Image(1).isNull());
    EXPECT_FALSE(form->windowIcon().isNull());
}
