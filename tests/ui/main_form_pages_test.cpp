// A main window that starts hidden in the tray makes its pages on the first show; until then the
// tray, the menus and the schedule work without them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "support/daily_message_task.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/main/task_list_view.h"

using namespace quorvel;

namespace {

// Fixed time patterns given to every window these tests make, in place of whatever Services()
// supplies.
const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");
// 2024-05-07 08:00:00.000, so tasks at 09:00 and 10:00 are both still ahead that day.
const LocalMoment kNow{Date{2024, 5, 7}, TimeOfDay{8, 0, 0}, 0};

// Fixture for windows that may defer their pages: it clears the first-show setting and counts
// every message box, answering each with Cancel.
class MainFormPagesTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        m_modal.SetBoxHook([this](QMessageBox&) {
            ++m_boxes;
            return int(QMessageBox::Cancel);
        });
    }

    // Uses the fixture's language manager; pagesOnFirstShow defaults to true, the setting under
    // which a tray start defers the pages.
    std::unique_ptr<TMainForm> Make(bool pagesOnFirstShow = true)
    {
        return Make(m_langMgr, pagesOnFirstShow);
    }
    // Each call makes a new window with a fixed clock and format; trayHostPresent reads m_trayHost
    // whenever the window asks, so a test sets it before calling Make.
    std::unique_ptr<TMainForm> Make(TLangMgr& langMgr, bool pagesOnFirstShow = true)
    {
        MainFormServices services = Services(langMgr);
        services.clock = [] { return kNow; };
        services.timeFormat = kFormat;
        services.trayHostPresent = [this] { return m_trayHost; };
        services.pagesOnFirstShow = pagesOnFirstShow;
        return std::make_unique<TMainForm>(std::move(services));
    }

    // Finds the tray's start-up item by object name and dereferences it, so the window must have
    // made that item.
    QAction& TrayRunAtStartup(const TMainForm& form) const
    {
        return *form.findChild<QAction*>(QStringLiteral("RunatWindowsStartup1"));
    }
    // Requests logged from index start on, so those made while building and showing the window are
    // left out.
    QStringList RequestsSince(int start) const { return m_platform.Requests().mid(start); }

    // Answer of the trayHostPresent service; true unless a case turns it off.
    bool m_trayHost = true;
    // Message boxes seen by the box hook, each answered Cancel.
    int m_boxes = 0;
};

// Pages wait only when start-in-tray, a tray host and pagesOnFirstShow all hold; each other case
// turns one of them off, and that window has its pages and list right after construction.
TEST_F(MainFormPagesTest, OnlyAWindowStartingInTheTrayWaitsWithItsPages)
{
    struct Case {
        bool startInTray;
        bool trayHost;
        bool pagesOnFirstShow;
        bool madeAtStart;
    };
    for (const Case c : {Case{true, true, true, false}, Case{false, true, true, true},
                         Case{true, false, true, true}, Case{true, true, false, true}}) {
        (void)m_settings->SetSwitch(settings::kStartInTray, c.startInTray);
        m_trayHost = c.trayHost;
        auto form = Make(c.pagesOnFirstShow);
        // Labels each failure with the case, as 0 or 1 for each switch.
        const std::string what = "tray " + std::to_string(c.startInTray) + ", host " +
                                 std::to_string(c.trayHost) + ", later " + std::to_string(c.pagesOnFirstShow);
        EXPECT_EQ(form->PagesMade(), c.madeAtStart) << what;
        EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("ListView1")) != nullptr, c.madeAtStart) << what;
        // The language pair is there either way: the language choice binds it at start.
        EXPECT_NE(form->findChild<QCheckBox*>(QStringLiteral("LanCheckBox")), nullptr) << what;
    }
}

// Tasks are saved latest first; once the pages exist the list shows Alpha (09:00) first and
// selects it, so rows follow the schedule rather than the file.
TEST_F(MainFormPagesTest, TheFirstShowMakesThePagesWithTheTasksAndTheStartUpOptions)
{
    (void)m_settings->SetSwitch(settings::kStartInTray, true);
    ASSERT_TRUE(SaveTaskFile(DataDir(), {test::DailyMessageTask("10:00:00", "Bravo"),
                                         test::DailyMessageTask("09:00:00", "Alpha")})
                    .ok());
    auto form = Make();
    form->ShowAtStart();
    ASSERT_FALSE(form->PagesMade());
    // The schedule runs without the list: the menus' task commands follow the tasks.
    EXPECT_EQ(form->Schedule().Table().Size(), 2u);
    EXPECT_TRUE(form->Menus().listDelete->isEnabled());
    // No row can be current while there is no list: -1 until the pages are made, 0 after.
    EXPECT_EQ(form->CurrentRow(), -1);

    // Bringing the window back for Options is what makes the pages, with Options as tab 1.
    form->BringBack(TMainForm::Page::Options);
    // Lets queued work from the show run before the pages are checked.
    QCoreApplication::processEvents();

    ASSERT_TRUE(form->PagesMade());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->PageControl()->count(), 2);
    EXPECT_EQ(form->PageControl()->currentIndex(), 1);
    // Compared exactly, padding spaces included.
    EXPECT_EQ(form->PageControl()->tabText(1), "       Options        ");
    ASSERT_EQ(form->TaskList()->count(), 2);
    EXPECT_TRUE(form->TaskList()->RowText(0).contains(QStringLiteral("Alpha")));
    EXPECT_EQ(form->CurrentRow(), 0);
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("DelBtn"))->isEnabled());
    // The options page takes the start-in-tray switch set above when it is built.
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("TrayCheckBox"))->isChecked());
    // Making the pages late raises no message box.
    EXPECT_EQ(m_boxes, 0);
}

TEST_F(MainFormPagesTest, PagesMadeLaterSpeakTheWindowsLanguage)
{
    (void)m_settings->SetSwitch(settings::kStartInTray, true);
    // Reads language files from the source tree's lang folder and picks DEU; the ASSERT below
    // stops the test if the manager ends with no current file.
    TLangMgr german(
        LangMgrConfig{{QStringLiteral(QUORVEL_SOURCE_DIR "/lang")}, QString(), {QStringLiteral("DEU")}});
    ASSERT_FALSE(german.CurrentFile().isEmpty());
    auto form = Make(german);
    form->ShowAtStart();
    ASSERT_FALSE(form->PagesMade());

    // The pages exist as soon as this returns; no event processing is needed.
    form->BringBack(TMainForm::Page::ScheduledTasks);

    ASSERT_TRUE(form->PagesMade());
    EXPECT_EQ(form->PageControl()->tabText(0), "  Geplante Aufgaben   ");
    EXPECT_EQ(form->PageControl()->tabText(1), "       Optionen        ");
    EXPECT_EQ(form->findChild<QCheckBox*>(QStringLiteral("TrayCheckBox"))->text(),
              "Immer minimiert ausführen");
}

// The tray's run-at-start-up item works before any page exists: its first trigger sets autostart
// and makes the pages without showing the window, and from then on the item and RunCheckBox move
// together.
TEST_F(MainFormPagesTest, TrayRunAtStartupWorksBeforeThePagesAndOnceAfter)
{
    (void)m_settings->SetSwitch(settings::kStartInTray, true);
    auto form = Make();
    form->ShowAtStart();
    // Start-up has marked the options ready by now in a real run; the tray item does not wait for it.
    form->SetOptionsReady();
    // Requests logged up to here are skipped by RequestsSince.
    const int start = int(m_platform.Requests().size());

    TrayRunAtStartup(*form).trigger();
    EXPECT_EQ(RequestsSince(start), QStringList{"SetAutostart /opt/quorvel/quorvel"});
    EXPECT_TRUE(TrayRunAtStartup(*form).isChecked());
    ASSERT_TRUE(form->PagesMade());
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("RunCheckBox"))->isChecked());
    EXPECT_FALSE(form->isVisible()) << "made, not shown";

    // The page answers the item from now on, once per click.
    TrayRunAtStartup(*form).trigger();
    // Two requests in all: one set, one clear.
    EXPECT_EQ(RequestsSince(start), (QStringList{"SetAutostart /opt/quorvel/quorvel", "ClearAutostart"}));
    EXPECT_FALSE(form->findChild<QCheckBox*>(QStringLiteral("RunCheckBox"))->isChecked());

    // A show later finds the page as the tray item left it.
    form->BringBack(TMainForm::Page::Options);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->findChild<QCheckBox*>(QStringLiteral("RunCheckBox"))->isChecked());
    EXPECT_FALSE(TrayRunAtStartup(*form).isChecked());
}

// With password protection on, the dialog hook rejects every dialog, so BringBack neither shows
// the window nor makes its pages.
TEST_F(MainFormPagesTest, ARefusedPasswordLeavesThePagesUnmade)
{
    (void)m_settings->SetSwitch(settings::kStartInTray, true);
    (void)m_settings->SetSwitch(settings::kProtectWithPassword, true);
    (void)m_settings->Write(settings::kLockPassword, std::string("x"));
    m_modal.SetDialogHook([](QDialog&) { return int(QDialog::Rejected); });
    auto form = Make();
    form->ShowAtStart();

    form->BringBack(TMainForm::Page::ScheduledTasks);

    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->PagesMade());
}

}  // namespace
