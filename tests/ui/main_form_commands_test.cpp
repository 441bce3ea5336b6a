/*
 * Exercises the main window's menus, tool bar, tray menu and task-list commands through a fixture
 * that builds a TMainForm with a fixed clock and time format, a temporary task folder, and hooks
 * in place of real dialogs and process exit. The message-box hook records each box's text and
 * caption and answers from m_answers. The dialog hook runs m_dialogs, which rejects unless a test
 * replaces it. A typical test writes task.dat with WriteTasks, calls Make, triggers actions looked
 * up by object name, and then checks the recorded boxes, editor requests, platform requests and
 * the task file on disk. m_helpFile, m_packageRemoveCommand and the language manager are read only
 * inside Make, so a test must set them before building the form.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "core/security/scramble_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "support/daily_message_task.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/lang/menu_mnemonics.h"
#include "ui/main/main_form.h"
#include "ui/main/task_list_view.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

// The fixed formats and the fixed moment at 08:00 keep row texts and start-time order the same on
// every run.
const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");
const LocalMoment kNow{Date{2024, 5, 7}, TimeOfDay{8, 0, 0}, 0};

// Daily message tasks; with the clock at 08:00 the list orders these by their start time.
const std::string kA = test::DailyMessageTask("09:00:00", "Alpha");
const std::string kB = test::DailyMessageTask("10:00:00", "Bravo");
const std::string kC = test::DailyMessageTask("11:00:00", "Charlie");
const std::string kD = test::DailyMessageTask("12:00:00", "Delta");
// Starts before Alpha, so adding it to a file pushes every other task one row down; the
// delete-while-asking test depends on that shift.
const std::string kEarly = test::DailyMessageTask("08:30:00", "Early");

// Spins the event loop in 10 ms slices for up to two seconds, so queued window-state changes can
// take effect. The last call to done reports whether the condition held, not whether the time ran
// out.
bool WaitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// One line per menu entry: its caption, "\t" and its shortcut when it has one, "-" for a
// separator, and a "(hidden)" mark for entries that are there but not shown.
QStringList Entries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        // Mnemonic markers are stripped, so the expected captions read as plain words; separators
        // have no caption of their own.
        QString entry = action->isSeparator() ? QStringLiteral("-") : WithoutMnemonic(action->text());
        if (!action->shortcut().isEmpty()) {
            entry += QLatin1Char('\t') + action->shortcut().toString();
        }
        // Uses the action's own visibility flag, so an entry that is present but hidden is still
        // listed, with its mark.
        if (!action->isVisible()) {
            entry += QStringLiteral(" (hidden)");
        }
        entries << entry;
    }
    return entries;
}

// Shared fixture. SetUp routes every modal box and dialog through hooks and counts end-process
// requests, so no test blocks on a real window or ends the test run.
class CommandsTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        // Answers are taken from the front of m_answers in order. Once the queue is empty, every
        // further box gets Cancel, so a test that queues no Ok leaves its data unchanged.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            m_captions << box.windowTitle();
            return m_answers.isEmpty() ? int(QMessageBox::Cancel) : int(m_answers.takeFirst());
        });
        // Calls through the member rather than a copy, so a test can replace m_dialogs after Make
        // and the form still sees the new behaviour.
        m_modal.SetDialogHook([this](QDialog& dialog) { return m_dialogs(dialog); });
        // Counts instead of exiting; tests compare m_ends to tell whether a command would have
        // ended the program.
        m_hooks.endProcess = [this] { ++m_ends; };
    }

    // With the default path, the help fallback resolves beside the program folder, e.g.
    // /opt/quorvel/quorvel.html.
    TMainForm& Make(const QString& executable = QStringLiteral("/opt/quorvel/quorvel"))
    {
        return Make(m_langMgr, executable);
    }
    // Builds a fresh form on each call, replacing the one held in m_form. The fixed clock and
    // format are installed here, and m_helpFile and m_packageRemoveCommand are copied into the
    // services at this moment.
    TMainForm& Make(TLangMgr& langMgr, const QString& executable = QStringLiteral("/opt/quorvel/quorvel"))
    {
        MainFormServices services = Services(langMgr);
        services.executablePath = executable;
        services.clock = [] { return kNow; };
        services.timeFormat = kFormat;
        services.helpFile = m_helpFile;
        services.packageRemoveCommand = m_packageRemoveCommand;
        m_form = std::make_unique<TMainForm>(std::move(services));
        return *m_form;
    }

    // Records every editor the window asks for.
    void WithEditor()
    {
        // Installing this hook is what enables the New and Edit items; the disabled-items test
        // checks both with and without it. Each request must come from the form built by Make.
        m_hooks.openTaskEditor = [this](TMainForm& window, TaskEditorMode mode) {
            EXPECT_EQ(&window, m_form.get());
            m_editors.push_back(mode);
        };
    }

    void WriteTasks(const std::vector<std::string>& lines)
    {
        // An empty error string from SaveTaskFile means the lines were written to task.dat in the
        // fixture's folder.
        ASSERT_EQ(SaveTaskFile(m_dir.path().toStdString(), lines).error, "");
    }
    std::vector<std::string> TaskFile() const
    {
        // A file that cannot be loaded yields the single line "unreadable", which no expected list
        // contains. A load failure therefore shows up as a mismatch rather than as an empty list.
        return LoadTaskFile(m_dir.path().toStdString()).value_or(std::vector<std::string>{"unreadable"});
    }
    // Row texts as the list shows them, including the "No Task." note that an empty list displays.
    QStringList Shown() const
    {
        QStringList rows;
        for (int i = 0; i < m_form->TaskList()->count(); ++i) {
            rows << m_form->TaskList()->RowText(i);
        }
        return rows;
    }

    // Searches all of the form's descendants by object name; a missing name is reported as a
    // failure that names it.
    QAction& Item(const char* name) const
    {
        auto* action = m_form->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    QMenu& Menu(const char* name) const
    {
        auto* menu = m_form->findChild<QMenu*>(QString::fromLatin1(name));
        EXPECT_NE(menu, nullptr) << name;
        return *menu;
    }

    // Left empty, the form picks its own help page beside the program, as the help test shows.
    QString m_helpFile;
    // Left empty, Uninstall looks for a script beside the program instead of naming a package
    // command.
    QString m_packageRemoveCommand;
    std::unique_ptr<TMainForm> m_form;
    QStringList m_boxes;
    QStringList m_captions;
    // Consumed front first by the box hook; see SetUp.
    QList<QMessageBox::StandardButton> m_answers;
    // The default rejects every dialog, so a password prompt fails unless a test handles the
    // dialog itself.
    std::function<int(QDialog&)> m_dialogs = [](QDialog&) { return int(QDialog::Rejected); };
    std::vector<TaskEditorMode> m_editors;
    int m_ends = 0;
};

// Each menu is compared in full (captions, shortcuts, separators and hidden marks), so any
// reordering or added item fails here.
TEST_F(CommandsTest, MenusHoldTheirItemsInOrder)
{
    Make();
    struct Case {
        const char* menu;
        QStringList entries;
    };
    const Case cases[] = {
        {"File1",
         {"Shut Down", "Restart", "Log Off", "Stand By", "Hibernate", "Lock Desktop", "Close Monitor", "-",
          "Exit"}},
        {"Tools1",
         {"Auto Shutdown ", "Atomic Clock", "Power Management", "-", "Import Tasks File", "Export Tasks File",
          "-", "Uninstall", "Language (hidden)"}},
        {"Help1", {"Contents\tF1", "-", "About..."}},
        {"SystemMenu1", {"Minimize", "Maximize/Restore", "-", "Close"}},
        {"PopupMenu2",
         {"Add New Task", "Modify Seleted Task", "Delete Seleted Task\tDel", "Delete All Tasks"}},
        {"PopupMenu1",
         {"Main Window (hidden)", "Advanced Options", "Power Management", "-", "New Scheduled Task",
          "Show task list...", "Auto Shutdown", "Atomic Clock", "Quick Launch", "-", "Run at Windows Startup",
          "-", "Help\tF1", "About...", "-", "Exit"}},
        {"QuickLaunch1",
         {"Shut Down", "Restart", "Log Off", "Stand By", "Hibernate", "Lock Desktop", "Close Monitor"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Entries(Menu(c.menu)), c.entries) << c.menu;
    }

    QStringList bar;
    for (const QAction* action : m_form->menuBar()->actions()) {
        bar << WithoutMnemonic(action->text());
    }
    EXPECT_EQ(bar, (QStringList{"File", "Tools", "Help"}));
    // The tray menu's default action is the Main Window item, even though that item is hidden in
    // the menu.
    EXPECT_EQ(Menu("PopupMenu1").defaultAction(), &Item("MainWindow1"));
    EXPECT_TRUE(Item("RunatWindowsStartup1").isCheckable());
    // The list's own menu is the one a right click shows.
    EXPECT_EQ(m_form->TaskList()->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Same actions in the same order: the list's right-click menu and PopupMenu2 share their
    // QAction objects.
    EXPECT_EQ(m_form->TaskList()->actions(), Menu("PopupMenu2").actions());
    // The window menu is reachable from the menu bar.
    auto* corner = qobject_cast<QToolButton*>(m_form->menuBar()->cornerWidget(Qt::TopLeftCorner));
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->menu(), &Menu("SystemMenu1"));
}

TEST_F(CommandsTest, ToolBarShowsItsFourButtons)
{
    Make();
    auto* toolBar = m_form->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolBar, nullptr);
    // Text sits under each icon; each button's text is paired with its tool tip in the expected
    // list.
    EXPECT_EQ(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QStringList buttons;
    for (const QAction* action : toolBar->actions()) {
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        buttons << action->text() + QStringLiteral(": ") + action->toolTip();
    }
    EXPECT_EQ(buttons, (QStringList{"New: Add a new scheduled task.", "Edit: View and modify scheduled task",
                                    "Delete: Delete scheduled task.", "Clear: Delete all scheduled tasks."}));
}

TEST_F(CommandsTest, ItemsOfWindowsStillToComeAreDisabledAndSaySo)
{
    // Runs twice on fresh forms, first without and then with an editor hook, because the hook must
    // be in place before Make.
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor);
        if (editor) {
            WithEditor();
        }
        WriteTasks({kA});
        Make();
        for (const char* name : {"AutoShutdown1", "AtomicClock1", "AutoShutdown2", "AtomicClock2"}) {
            EXPECT_FALSE(Item(name).isEnabled()) << name;
            EXPECT_EQ(Item(name).toolTip(),
                      "Not available yet: this version of Quorvel does not have this tool.")
                << name;
        }
        // Menus show tool tips only when asked to.
        Item("AtomicClock1").setEnabled(true);
        // Once the item is enabled, the "not available" tip no longer shows; the tip reads as the
        // caption without its marker.
        EXPECT_EQ(Item("AtomicClock1").toolTip(), WithoutMnemonic(Item("AtomicClock1").text()));
        EXPECT_TRUE(Menu("Tools1").toolTipsVisible());
        EXPECT_TRUE(Menu("PopupMenu1").toolTipsVisible());
        // New and Edit work exactly when there is an editor to open.
        for (const char* name :
             {"NewBtn", "EditBtn", "AddNewTask1", "ModifySeletedTask1", "NewScheduledTask1"}) {
            EXPECT_EQ(Item(name).isEnabled(), editor) << name;
        }
        // These commands work whether or not an editor hook exists, and none of them carries the
        // "not available" tip.
        for (const char* name :
             {"DelBtn", "DelALLBtn", "DeleteSeletedTask1", "DeleteAllTasks1", "Exit1", "Exit2", "Contents1",
              "Help2", "About1", "About2", "PowerManagement1", "PowerManagement2", "Shutoff1", "CloseMo2",
              "RunatWindowsStartup1", "ImportTasksFile1", "ExportTasksFile1"}) {
            EXPECT_TRUE(Item(name).isEnabled()) << name;
            EXPECT_NE(Item(name).toolTip(),
                      "Not available yet: this version of Quorvel does not have this tool.")
                << name;
        }
    }
}

TEST_F(CommandsTest, TaskCommandsAreOfferedOnlyWhileThereAreTasks)
{
    WithEditor();
    TMainForm& form = Make();
    const char* const onTasks[] = {
        "EditBtn", "DelBtn", "DelALLBtn", "ModifySeletedTask1", "DeleteSeletedTask1", "DeleteAllTasks1"};
    // Checks the six task-dependent items together, plus New in both the tool bar and the list
    // menu.
    auto expectEnabled = [&](bool enabled, const char* when) {
        for (const char* name : onTasks) {
            EXPECT_EQ(Item(name).isEnabled(), enabled) << name << " " << when;
        }
        // New is always there.
        EXPECT_TRUE(Item("NewBtn").isEnabled()) << when;
        EXPECT_TRUE(Item("AddNewTask1").isEnabled()) << when;
    };
    expectEnabled(false, "empty");
    // "No Task." is a note, not a task to select.
    ASSERT_EQ(Shown(), QStringList{"No Task."});
    // The note row is not selectable, so the click below leaves no selection and no current row.
    EXPECT_FALSE(form.TaskList()->model()->index(0, 0).flags() & Qt::ItemIsSelectable);
    form.show();
    // A real mouse click needs the window shown and exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.TaskList()->viewport(), Qt::LeftButton, {},
                      form.TaskList()->visualRect(form.TaskList()->model()->index(0, 0)).center());
    EXPECT_TRUE(form.TaskList()->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(form.TaskList()->currentRow(), -1);

    WriteTasks({kA, kB});
    // RebuildSchedule reloads task.dat, so the commands follow the new file without building a new
    // form.
    form.RebuildSchedule();
    expectEnabled(true, "two tasks");
    EXPECT_TRUE(form.TaskList()->model()->index(0, 0).flags() & Qt::ItemIsSelectable);

    // A single Ok answers the delete-all confirmation; once the list is empty, the items turn off
    // again.
    m_answers = {QMessageBox::Ok};
    Item("DelALLBtn").trigger();
    expectEnabled(false, "all deleted");
}

TEST_F(CommandsTest, TasksThatWillNotFireAreGreyed)
{
    const std::string passed = [] {
        std::string line = kA;
        // 11 is the length of the replaced repeat text. The task becomes a one-time run that has
        // already passed at 08:00.
        return line.replace(line.find("l1-EveryDay"), 11, "l2-2024-5-1");  // once, a week ago
    }();
    const std::string disabled = [] {
        std::string line = kB;
        // 7 is the length of "Enabled", so only that word is swapped.
        return line.replace(line.find("Enabled"), 7, "Disabled");
    }();
    WriteTasks({passed, disabled, kC});
    TMainForm& form = Make();
    ASSERT_EQ(form.TaskList()->count(), 3);
    const QColor text = form.TaskList()->palette().color(QPalette::Text);
    QMap<QString, QColor> colours;
    for (int i = 0; i < form.TaskList()->count(); ++i) {
        const QModelIndex item = form.TaskList()->model()->index(i, 0);
        const QBrush brush = item.data(Qt::ForegroundRole).value<QBrush>();
        // Keys each colour by the text after the last "---- ", which is the task's title. A row
        // with no foreground brush counts as having the plain text colour.
        colours[item.data().toString().section(QStringLiteral("---- "), -1)] =
            brush.style() == Qt::NoBrush ? text : brush.color();
    }
    // Three entries confirm that the three rows gave three different titles.
    ASSERT_EQ(colours.size(), 3) << Shown().join('\n').toStdString();
    EXPECT_EQ(colours.value("Charlie"), text);
    for (const char* title : {"Alpha", "Bravo"}) {
        const QColor grey = colours.value(QString::fromLatin1(title));
        EXPECT_NE(grey, text) << title;
        // Still readable: between the text and the white page, not the style's faint grey.
        EXPECT_GT(grey.lightness(), text.lightness()) << title;
        // 160 on the 0-255 lightness scale is the same darkness bar the New-icon test uses.
        EXPECT_LT(grey.lightness(), 160) << title;
    }
    // The texts stay as they are: the status words still say what happened.
    EXPECT_TRUE(Shown().join('\n').contains("Passed")) << Shown().join('\n').toStdString();
}

TEST_F(CommandsTest, DeleteKeyInTheListDeletesTheCurrentTaskAfterAsking)
{
    WriteTasks({kA, kB, kC});
    TMainForm& form = Make();
    form.show();
    form.activateWindow();
    // Key events reach the list only when the window is active and the list has focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.TaskList()->setFocus();
    form.TaskList()->setCurrentRow(1);

    // Cancel first: the box appears, but the file keeps all three tasks.
    m_answers = {QMessageBox::Cancel};
    QTest::keyClick(form.TaskList(), Qt::Key_Delete);
    EXPECT_EQ(m_boxes, QStringList{"Confirm delete?"});
    EXPECT_EQ(TaskFile(), (std::vector<std::string>{kA, kB, kC}));

    // Row 1 is Bravo in start order; with Ok it is removed and Alpha and Charlie stay.
    form.TaskList()->setCurrentRow(1);
    m_answers = {QMessageBox::Ok};
    QTest::keyClick(form.TaskList(), Qt::Key_Delete);
    EXPECT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(TaskFile(), (std::vector<std::string>{kA, kC}));

    // Typed anywhere else in the window, the key deletes nothing.
    form.PageControl()->setCurrentIndex(1);
    // Delete sent to the page control rather than the list raises no box, so the count stays at
    // two.
    QTest::keyClick(form.PageControl(), Qt::Key_Delete);
    EXPECT_EQ(m_boxes.size(), 2);
}

TEST_F(CommandsTest, PowerManagementSaysSoWhenThereIsNoSettingsProgram)
{
    Make();
    for (const char* name : {"PowerManagement1", "PowerManagement2"}) {
        m_boxes.clear();
        // The power-options backend is preset before each trigger. When the settings program is
        // found, it opens silently; when it is not, one box appears with the caption checked
        // below.
        m_platform.backend.powerOptions->PresetSettingsProgramFound(true);
        Item(name).trigger();
        EXPECT_TRUE(m_boxes.isEmpty()) << name;

        m_platform.backend.powerOptions->PresetSettingsProgramFound(false);
        Item(name).trigger();
        ASSERT_EQ(m_boxes, QStringList{"This desktop has no power settings program that Quorvel knows of, "
                                       "so none could be opened."})
            << name;
        // The caption is compared as it stands, trailing spaces included.
        EXPECT_EQ(m_captions.last(), "Horalux  ");
    }
}

// Alt+letter reaches every menu and item; each letter leads to one place only.
TEST_F(CommandsTest, MenusHaveUniqueMnemonicsInEveryLanguage)
{
    // A second language manager loads the German file from the source tree; the assert confirms a
    // file was found.
    TLangMgr german(
        LangMgrConfig{{QStringLiteral(QUORVEL_SOURCE_DIR "/lang")}, QString(), {QStringLiteral("DEU")}});
    ASSERT_FALSE(german.CurrentFile().isEmpty());
    for (TLangMgr* langMgr : {&m_langMgr, &german}) {
        SCOPED_TRACE(langMgr == &german ? "German" : "English");
        // Each pass rebuilds the form in that language and replaces the previous form, so the
        // checks after the loop see the German one.
        Make(*langMgr);
        auto expectUnique = [](const QList<QAction*>& items, const QString& where) {
            QSet<QChar> letters;
            for (const QAction* item : items) {
                // Separators and hidden items take no letter, so they are skipped rather than
                // counted.
                if (item->isSeparator() || !item->isVisible()) {
                    continue;
                }
                // A null letter means the caption has no marker at all.
                const QChar letter = MnemonicOf(item->text());
                EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << item->text().toStdString();
                EXPECT_FALSE(letters.contains(letter))
                    << where.toStdString() << ": " << item->text().toStdString();
                letters.insert(letter);
            }
        };
        const QList<QAction*> bar = m_form->menuBar()->actions();
        ASSERT_EQ(bar.size(), 3);
        expectUnique(bar, QStringLiteral("menu bar"));
        for (const QAction* top : bar) {
            // Letters need only be unique within one menu; the same letter may appear again in
            // another menu.
            expectUnique(top->menu()->actions(), top->text());
        }
    }
    // The words are the language's own; only the marker is added.
    EXPECT_EQ(Menu("File1").title(), "&Datei");
    EXPECT_EQ(WithoutMnemonic(Item("Exit1").text()), "Beenden");
}

TEST_F(CommandsTest, NewPictureStandsOutOnTheWhitePage)
{
    Make();
    // Drawn on white as the page shows it: a picture made of near-white pixels cannot be seen.
    const QSize size = m_form->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->iconSize();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Painted at the tool bar's icon size onto white, as the page would show it.
        Item("NewBtn").icon().paint(&painter, image.rect());
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += QColor(image.pixel(x, y)).lightness() < 160 ? 1 : 0;
        }
    }
    // More than a tenth of the pixels must be dark. For example, a 24x24 icon has 576 pixels,
    // 576/10 is 57, so at least 58 must be dark.
    EXPECT_GT(dark, image.width() * image.height() / 10);
}

TEST_F(CommandsTest, PowerItemsRequestTheirOperation)
{
    Make();
    struct Case {
        const char* tray;
        const char* file;
        QStringList requests;
    };
    // Each power command has a tray item and a file-menu item, and both must log the same platform
    // requests.
    const Case cases[] = {
        // No power-on task waits, so Shut Down simply powers off.
        {"Shutoff1", "Shutoff2", {"PowerOffSystem"}},
        {"Reboot1", "Reboot2", {"RestartSystem"}},
        {"Logoff1", "Logoff2", {"LogOffSession"}},
        {"Standby1", "Standby2", {"EnabledDebugPrivilege 1", "Suspend"}},
        {"Hibernate1", "Hibernate2", {"EnabledDebugPrivilege 1", "Hibernate"}},
        {"Locksystem1", "LockSystem2", {"LockDesktop"}},
        {"CloseMo1", "CloseMo2", {"TurnMonitorOff"}},
        {"PowerManagement1", "PowerManagement2", {"OpenPowerOptions"}},
    };
    for (const Case& c : cases) {
        for (const char* name : {c.tray, c.file}) {
            // The log is cleared before each trigger, so Requests holds only that item's calls.
            m_platform.log->ClearLines();
            Item(name).trigger();
            EXPECT_EQ(m_platform.Requests(), c.requests) << name;
        }
    }
    // None of the power commands asks anything or ends the program.
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(m_ends, 0);
}

TEST_F(CommandsTest, HelpOpensTheHelpPageWithTheDesktopsHandler)
{
    struct Case {
        QString helpFile;
        QString opened;
    };
    // With an empty help file, the form opens an .html named after the program, in the program's
    // folder. A help file that is set is opened as given.
    for (const Case& c :
         {Case{"", "/opt/quorvel/quorvel.html"},
          Case{"/usr/share/quorvel/help/quorvel.html", "/usr/share/quorvel/help/quorvel.html"}}) {
        m_helpFile = c.helpFile;
        Make();
        for (const char* name : {"Contents1", "Help2"}) {
            m_platform.log->ClearLines();
            Item(name).trigger();
            EXPECT_EQ(m_platform.Requests(), QStringList{"ShellOpen " + c.opened}) << name;
        }
    }
}

TEST_F(CommandsTest, AboutShowsNameAndVersionAndOkCloses)
{
    Make();
    QStringList seen;
    // The hook reads the two labels, checks the icon is drawn, and presses OK itself. Returning
    // dialog.result() hands back what OK set.
    m_dialogs = [&seen](QDialog& dialog) {
        for (const char* label : {"ProductName", "Version"}) {
            seen << dialog.findChild<QLabel*>(QString::fromLatin1(label))->text();
        }
        EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
        dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        return dialog.result();
    };
    for (const char* name : {"About1", "About2"}) {
        seen.clear();
        Item(name).trigger();
        EXPECT_EQ(seen, (QStringList{"Quorvel", "Version:2.05"})) << name;
    }
}

TEST_F(CommandsTest, NewAndEditOpenTheEditor)
{
    WithEditor();
    WriteTasks({kA, kB});
    TMainForm& form = Make();
    // Both New items ask for New and both Edit items ask for Edit, in trigger order.
    for (const char* name : {"NewBtn", "AddNewTask1", "EditBtn", "ModifySeletedTask1"}) {
        Item(name).trigger();
    }
    form.TaskList()->setCurrentRow(1);
    // Double-clicking a row makes the fifth request, an Edit, and leaves that row current.
    emit form.TaskList()->doubleClicked(form.TaskList()->model()->index(1, 0));
    using M = TaskEditorMode;
    EXPECT_EQ(m_editors, (std::vector<M>{M::New, M::New, M::Edit, M::Edit, M::Edit}));
    EXPECT_EQ(form.CurrentRow(), 1);
    // The tool bar's New asks no password even when the settings are protected: the window was
    // guarded when it was shown.
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(CommandsTest, EditOnAnEmptyListDoesNothing)
{
    WithEditor();
    TMainForm& form = Make();
    EXPECT_EQ(Shown(), QStringList{"No Task."});
    EXPECT_EQ(form.CurrentRow(), -1);
    Item("EditBtn").trigger();
    Item("ModifySeletedTask1").trigger();
    // Double-clicking the note row opens nothing, matching the Edit items on an empty list.
    emit form.TaskList()->doubleClicked(form.TaskList()->model()->index(0, 0));
    EXPECT_TRUE(m_editors.empty());
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(CommandsTest, TrayNewTaskAsksThePasswordWhenProtected)
{
    WithEditor();
    (void)m_settings->SetSwitch(settings::kProtectWithPassword, true);
    (void)m_settings->Write(settings::kLockPassword, ScramblePassword("secret"));
    Make();
    int prompts = 0;
    QString typed;
    // Fills the password prompt with whatever typed holds at trigger time, then presses its
    // button.
    m_dialogs = [&](QDialog& dialog) {
        ++prompts;
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(typed);
        dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        return dialog.result();
    };
    // A wrong password closes the prompt without opening the editor; the right one opens it, after
    // a second prompt.
    typed = "wrong";
    Item("NewScheduledTask1").trigger();
    EXPECT_TRUE(m_editors.empty());
    typed = "secret";
    Item("NewScheduledTask1").trigger();
    EXPECT_EQ(m_editors, std::vector<TaskEditorMode>{TaskEditorMode::New});
    EXPECT_EQ(prompts, 2);
    // The tool bar's New does not ask.
    Item("NewBtn").trigger();
    // The count stays at two prompts while the editor count rises to two.
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(m_editors.size(), 2u);
}

TEST_F(CommandsTest, DeleteRemovesTheSelectedTaskAndSavesTheListInOrder)
{
    // Written out of order: the list, and so the saved file, follow the schedule's order.
    WriteTasks({kC, kA, kD, kB});
    TMainForm& form = Make();
    // The schedule keeps start order, Alpha to Delta, whatever order the file has.
    ASSERT_EQ(form.Schedule().TaskLines(), (std::vector<std::string>{kA, kB, kC, kD}));
    for (const char* name : {"DelBtn", "DeleteSeletedTask1"}) {
        SCOPED_TRACE(name);
        // Each pass restores and reloads the file, so both delete items start from the same four
        // tasks.
        WriteTasks({kC, kA, kD, kB});
        form.RebuildSchedule();
        // Row 2 is Charlie in start order, so Charlie is removed and the rest are saved in start
        // order.
        form.TaskList()->setCurrentRow(2);
        m_boxes.clear();
        m_answers = {QMessageBox::Ok};
        Item(name).trigger();
        EXPECT_EQ(m_boxes, QStringList{"Confirm delete?"});
        EXPECT_EQ(m_captions.last(), "Horalux  ");
        EXPECT_EQ(TaskFile(), (std::vector<std::string>{kA, kB, kD}));
        ASSERT_EQ(Shown().size(), 3);
        EXPECT_FALSE(Shown().join('\n').contains("Charlie"));
        // After the delete, the current row is 0.
        EXPECT_EQ(form.CurrentRow(), 0);
    }
}

TEST_F(CommandsTest, DeleteRemovesTheChosenTaskEvenWhenTheListChangedWhileAsking)
{
    struct Case {
        const char* name;
        std::vector<std::string> meanwhile;  // task.dat as a rebuild during the question finds it
        std::vector<std::string> saved;
    };
    // In each case the hook rewrites the file and rebuilds before answering, so the list changes
    // while the question is open.
    const Case cases[] = {
        // A task added before it: row 1 now shows Alpha.
        {"Moved", {kEarly, kA, kB, kC}, {kEarly, kA, kC}},
        {"AlreadyGone", {kA, kC}, {kA, kC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTasks({kA, kB, kC});
        TMainForm& form = Make();
        form.TaskList()->setCurrentRow(1);
        // Replaces the answer-queue hook for this form, so m_answers is not consulted here.
        m_modal.SetBoxHook([&](QMessageBox&) {
            WriteTasks(c.meanwhile);
            form.RebuildSchedule();
            form.TaskList()->setCurrentRow(1);
            return int(QMessageBox::Ok);
        });
        // The delete targets the task chosen before the box, Bravo, not whatever row 1 holds
        // afterwards. When Bravo is already gone, nothing more is removed.
        Item("DelBtn").trigger();
        EXPECT_EQ(TaskFile(), c.saved);
    }
}

TEST_F(CommandsTest, DeleteAllEmptiesTheTaskFile)
{
    WriteTasks({kA, kB, kC});
    Make();
    m_answers = {QMessageBox::Ok};
    Item("DeleteAllTasks1").trigger();
    EXPECT_EQ(m_boxes, QStringList{"Confirm delete all?"});
    EXPECT_TRUE(TaskFile().empty());
    // The file holds no bytes, not even an empty line.
    EXPECT_EQ(QFile(m_dir.filePath("task.dat")).size(), 0);
    EXPECT_EQ(Shown(), QStringList{"No Task."});
}

TEST_F(CommandsTest, CancelledConfirmationChangesNothing)
{
    WriteTasks({kC, kA, kB});
    // Raw bytes are taken before any form exists, so the check proves cancelling rewrites nothing,
    // not just that the lines load the same.
    const QByteArray before = [&] {
        QFile file(m_dir.filePath("task.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    TMainForm& form = Make();
    const QStringList shown = Shown();
    // Four commands with one Cancel each give four boxes in all.
    for (const char* name : {"DelBtn", "DelALLBtn", "DeleteSeletedTask1", "DeleteAllTasks1"}) {
        form.TaskList()->setCurrentRow(1);
        m_answers = {QMessageBox::Cancel};
        Item(name).trigger();
        QFile file(m_dir.filePath("task.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << name;
        EXPECT_EQ(Shown(), shown) << name;
    }
    EXPECT_EQ(m_boxes.size(), 4);
}

TEST_F(CommandsTest, DeleteOnAnEmptyListAsksNothing)
{
    Make();
    for (const char* name : {"DelBtn", "DelALLBtn", "DeleteSeletedTask1", "DeleteAllTasks1"}) {
        Item(name).trigger();
    }
    EXPECT_TRUE(m_boxes.isEmpty());
    // No box and no file: nothing is written when there was nothing to delete.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("task.dat")));
}

TEST_F(CommandsTest, WindowMenuMinimisesMaximisesAndCloses)
{
    TMainForm& form = Make();
    form.show();
    // The same item toggles between maximised and restored.
    Item("MaximizeRestore1").trigger();
    EXPECT_TRUE(form.isMaximized());
    Item("MaximizeRestore1").trigger();
    EXPECT_FALSE(form.isMaximized());

    // Minimising always ends in the tray.
    Item("Minimize1").trigger();
    // Hiding may be queued, so the test waits for it rather than checking at once.
    EXPECT_TRUE(WaitUntil([&] { return !form.isVisible(); }));

    // The window is brought back first, so Close is tried from a visible window.
    form.BringBack(TMainForm::Page::ScheduledTasks);
    m_boxes.clear();
    // Ok to the tray question hides the window instead of ending the program, so m_ends stays 0.
    m_answers = {QMessageBox::Ok};
    Item("Close1").trigger();
    EXPECT_EQ(m_boxes,
              QStringList{"Quit this program all functions will be disabled!\nMinimize to system tray?"});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(m_ends, 0);
}

TEST_F(CommandsTest, TrayItemsBringTheWindowBackOnTheirPage)
{
    TMainForm& form = Make();
    struct Case {
        const char* item;
        int page;
    };
    for (const Case c : {Case{"MainWindow1", 0}, Case{"Showtasklist1", 0}, Case{"AdvancedOptions1", 1}}) {
        // Starts on the other page, so the check proves the item switched page as well as showing
        // the window.
        form.PageControl()->setCurrentIndex(1 - c.page);
        form.MinimizeApplication();
        ASSERT_FALSE(form.isVisible());
        Item(c.item).trigger();
        EXPECT_TRUE(form.isVisible()) << c.item;
        EXPECT_EQ(form.PageControl()->currentIndex(), c.page) << c.item;
    }
}

class UninstallTest : public CommandsTest {
protected:
    // A folder like an installed bin folder: the program and, when asked, its uninstall script.
    QString InstalledProgram(bool withScript)
    {
        // A bin folder under the temporary folder holds the program path and, optionally, the
        // script.
        const QString bin = m_dir.filePath("bin");
        QDir().mkpath(bin);
        if (withScript) {
            QFile script(bin + "/quorvel-uninstall");
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n");
            // The script holds only a shebang line and gets the owner-execute bit.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        // Returns the program path, not the folder; the form looks for the script beside it.
        return bin + "/quorvel";
    }
};

TEST_F(UninstallTest, DisabledWithoutAScriptBesideTheProgram)
{
    Make(InstalledProgram(false));
    EXPECT_FALSE(Item("Uninstall1").isEnabled());
}

TEST_F(UninstallTest, StartsTheScriptAndEndsOnlyAfterOk)
{
    const QString program = InstalledProgram(true);
    Make(program);
    ASSERT_TRUE(Item("Uninstall1").isEnabled());
    m_platform.log->ClearLines();

    // With Cancel, the question shows but no request is made and the program keeps running.
    m_answers = {QMessageBox::Cancel};
    Item("Uninstall1").trigger();
    EXPECT_EQ(m_boxes,
              QStringList{"Remove Quorvel from this computer? Your scheduled tasks and settings are kept."});
    EXPECT_TRUE(m_platform.Requests().isEmpty());
    EXPECT_EQ(m_ends, 0);

    m_answers = {QMessageBox::Ok};
    Item("Uninstall1").trigger();
    // After Ok, the script is started, a screen-saver request follows, and the program ends
    // exactly once.
    EXPECT_EQ(m_platform.Requests(),
              (QStringList{"StartProgram " + m_dir.filePath("bin/quorvel-uninstall"), "SetScreenSaver 1"}));
    EXPECT_EQ(m_ends, 1);
}

TEST_F(UninstallTest, PackagedProgramNamesThePackageManagerAndRunsNoScript)
{
    // With or without a leftover script beside it, the package manager owns the files.
    for (const bool withScript : {false, true}) {
        SCOPED_TRACE(withScript ? "with a script" : "without a script");
        // With a package remove command set, Uninstall only tells the user that command and starts
        // nothing, whether or not a script exists.
        m_packageRemoveCommand = QStringLiteral("apt remove quorvel");
        // Each pass builds a new form, so the command set just above is picked up.
        Make(InstalledProgram(withScript));
        ASSERT_TRUE(Item("Uninstall1").isEnabled());
        m_platform.log->ClearLines();
        m_boxes.clear();

        m_answers = {QMessageBox::Ok};
        Item("Uninstall1").trigger();
        EXPECT_EQ(m_boxes,
                  QStringList{"Quorvel was installed with the package manager, which removes it too. "
                              "Run this command in a terminal: sudo apt remove quorvel"});
        EXPECT_TRUE(m_platform.Requests().isEmpty());
        EXPECT_EQ(m_ends, 0);
    }
}

}  // namespace
