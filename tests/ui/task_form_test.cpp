/*
 * Drives the task editor dialog (TTaskForm) end to end with GoogleTest and QtTest. Each test
 * writes task lines into the fixture's data folder and lets the main window load them. It then
 * opens the editor in New or Edit mode, works its named child widgets, presses OK and compares the
 * lines read back from the task file. The TaskEditorTest fixture answers message boxes from a
 * queue while recording their texts and titles, and routes program and macro dialogs to per-test
 * callbacks. It also gives the editor a fixed clock, a time format and a scripted file chooser.
 * The parameterised suites reuse that fixture over tables of cases, and tests that use a 12-hour
 * format hold ScopedCTimeLocale for the whole test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/editor/action_rules.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_line.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/editor/long_time_edit.h"
#include "ui/editor/open_task_editor.h"
#include "ui/editor/program_form.h"
#include "ui/editor/task_form.h"
#include "ui/lang/lang_mgr.h"
#include "ui/macro/macro_form.h"
#include "ui/main/main_form.h"
#include "ui/main/task_list_view.h"
#include "ui/modal/modal_host.h"
#include "ui/schedule/schedule_runner.h"

using namespace quorvel;

namespace {

// 24-hour time patterns and day-first date patterns in strftime style. This is the fixture's
// default m_format, so a clock of 14:05:09 shows as "14:05:09" in the editor's time box.
const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");

// The worked examples of a task file, one of each kind.
const std::string kNightShutdown =
    "22:30:00*Enabled*l1-EveryDay*********Shutdown*30*************Night shutdown";
// With no title, the editor stores the ticked action's caption after a leading space as the title.
// OncePowerOnWithoutTitle produces this " Power on" the same way, and " Restart", " Open URL" and
// " Terminate Process" appear in other tests.
const std::string kPowerOn = "07:00:00*Enabled*l2-2008-3-15********************Power-on*** Power on";
const std::string kBreak =
    "12:00:00*Enabled**Mon**Wed**Fri*******Show Message:Please take a rest.***********Break";
// The program path and its arguments are stored joined by " | ", which is the form
// Rules().LaunchProgramValue() reports for a chosen program.
const std::string kBackup =
    "09:00:00*Enabled*l4-1***********Run Program:C:\\Tools\\backup.exe | /quiet************Backup";
// The annual code is month then day, so 25 December becomes "l3-12-25".
const std::string kCarols =
    "08:00:00*Enabled*l3-12-25***************Open File:C:\\Music\\carols.mp3********Carols";
// The time is 18:00:01 because the ProducedCase that types this task already has a task at
// 18:00:00, so the editor moves it on by one second. Close Program keeps only the file name of the
// chosen path, and 60 is the countdown typed into "num".
const std::string kTerminate =
    "18:00:01*Enabled*l1-EveryDay**********60******Close Program:notepad.exe******* Terminate Process";
// No ProducedCase builds this weekend macro line, so only the load-and-save round trip in
// WorkedExamplesLoadAndSaveBackUnchanged covers it.
const std::string kWeekendMacro =
    "03:15:00*Enabled*******Sat*Sun***************Macro:C:\\Macros\\cleanup.mco*Weekend macro";

// Asked when OK is pressed with no action ticked. An Ok answer leaves the editor open with its
// input, and Cancel rejects the dialog without writing anything.
const QString kNonCheck = QStringLiteral("You have not chosen anything! Do you want to continue? ");
// Asked when Shut down is ticked outside the loading phase. Ok swaps the tick to the sleep box
// chosen from the reported RTC wake support, and Cancel keeps Shut down.
const QString kDontShutDown = QStringLiteral(
    "Entering the shut-down state your system will be unable to power on automatically. Do you want to "
    "enter the deepest sleep state? ");
// Shown when Power on is ticked, or a stored power-on task is opened, while the platform reports
// SystemPowerState::Working as its RTC wake state.
const QString kNonWake = QStringLiteral("Your hardware does not support this function.");

// The long time format of a 12-hour locale such as en_US.
const TimeFormat kTwelveHour("%I:%M:%S %p", "%I:%M %p", "%A %m/%d/%Y", "%m/%d/%Y");

// Times are formatted and read in the C locale's LC_TIME while it lives, so that "%p" is AM/PM
// whatever the machine's locale (a German LC_TIME has no AM/PM texts).
class ScopedCTimeLocale {
public:
    // setlocale with a null locale only queries the current name. The name is copied into a
    // std::string before the second call because the C library may overwrite the returned buffer
    // on the next setlocale.
    ScopedCTimeLocale() : m_previous(std::setlocale(LC_TIME, nullptr)) { std::setlocale(LC_TIME, "C"); }
    // Restores the LC_TIME name saved at construction, so one test's locale change cannot leak
    // into the next test.
    ~ScopedCTimeLocale() { std::setlocale(LC_TIME, m_previous.c_str()); }
    // Copying is deleted so that exactly one object restores the saved name.
    ScopedCTimeLocale(const ScopedCTimeLocale&) = delete;
    ScopedCTimeLocale& operator=(const ScopedCTimeLocale&) = delete;

private:
    std::string m_previous;
};

// A daily Restart task.
std::string Daily(const std::string& start, const std::string& title)
{
    // For example, Daily("08:00:00", "first") gives "08:00:00*Enabled*l1-EveryDay", then 13 stars,
    // "Reboot", 10 stars and "first". That is the same layout the editor writes when CheckBox2
    // (Restart) is ticked, which lets tests compare whole lines.
    return start + "*Enabled*l1-EveryDay" + std::string(13, '*') + "Reboot" + std::string(10, '*') + title;
}

// The main window over a data folder of its own with the recording backend, and the editor opened
// on it; message boxes are answered from a queue (OK when it is empty) and recorded.
class TaskEditorTest : public test::MainWindowFixture {
public:
    // Runs after the base fixture has made m_settings, m_modal and m_platform. It writes a
    // setting, installs the box and dialog hooks and picks the RTC wake state, all before Main()
    // lazily builds a window.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        // Each message box is recorded and answered with the front of m_answers, or with Ok once
        // the queue is empty. A test that needs Cancel must queue it before the click that raises
        // the box.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            m_boxTitles << box.windowTitle();
            if (m_answers.empty()) {
                return int(QMessageBox::Ok);
            }
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
        // Macro dialogs go to m_macroDialog and program dialogs to m_programDialog. Any other
        // dialog, or a kind with no callback set, is answered Rejected, so it acts as cancelled.
        m_modal.SetDialogHook([this](QDialog& dialog) {
            if (auto* macro = qobject_cast<TMacroForm*>(&dialog)) {
                return m_macroDialog ? m_macroDialog(*macro) : int(QDialog::Rejected);
            }
            auto* program = qobject_cast<TProgramForm*>(&dialog);
            return program && m_programDialog ? m_programDialog(*program) : int(QDialog::Rejected);
        });
        // Hibernate wake is the default, so answering kDontShutDown with Ok moves the tick to
        // CheckBox5 unless a test sets another state first.
        m_platform.backend.powerCapabilities->SetRtcWake(SystemPowerState::Hibernate);
    }

    // The editor was built with &Main() and the main window's runner, so it is released before the
    // main window.
    void TearDown() override
    {
        m_editor.reset();
        m_main.reset();
    }

    void WriteTasks(const std::vector<std::string>& lines)
    {
        // An empty error string means the task file was written. The ASSERT only returns from this
        // helper, and the calling test carries on.
        ASSERT_EQ(SaveTaskFile(DataDir(), lines).error, "");
    }
    std::vector<std::string> SavedLines() const
    {
        // A missing or unreadable file reads as no lines, so an empty result cannot tell "no file"
        // from "no tasks".
        return LoadTaskFile(DataDir()).value_or(std::vector<std::string>{});
    }

    TMainForm& Main()
    {
        // The main window is built once, on first use. The clock lambda reads m_now on every call,
        // but m_format is copied now, so tests that change the format must do it before anything
        // calls Main().
        if (!m_main) {
            MainFormServices services = Services();
            services.clock = [this] { return m_now; };
            services.timeFormat = m_format;
            m_main = std::make_unique<TMainForm>(std::move(services));
        }
        return *m_main;
    }

    TTaskForm& Open(TaskEditorMode mode, int row = -1)
    {
        // Edit mode loads whichever row is current when the editor is built. The default row of -1
        // selects nothing, which New mode uses.
        Main().TaskList()->setCurrentRow(row);
        TaskEditorServices services{m_langMgr,
                                    m_modal,
                                    m_platform.services,
                                    m_dir.path(),
                                    m_format,
                                    [this] { return m_now; },
                                    [this](QWidget&, const FileChoice& choice) {
                                        m_choices.push_back(choice);
                                        return m_chosenFile;
                                    }};
        // The previous editor is destroyed before the next one is made, so at most one editor
        // exists and m_editor always names the current one.
        m_editor.reset();
        m_editor = std::make_unique<TTaskForm>(&Main(), mode, std::move(services), Main().Runner());
        return *m_editor;
    }
    // Opens the row of the list that shows `line`.
    TTaskForm& OpenOn(const std::string& line)
    {
        // Searches the schedule's lines rather than the file. After WriteTasks the schedule only
        // matches if the main window is first built afterwards or RebuildSchedule is called. A
        // line that is not found fails the expectation and then passes a row equal to the line
        // count.
        const std::vector<std::string>& lines = Main().Schedule().TaskLines();
        const auto at = std::find(lines.begin(), lines.end(), line);
        EXPECT_NE(at, lines.end()) << line;
        return Open(TaskEditorMode::Edit, int(at - lines.begin()));
    }
    // Calls the settling timer's slot directly instead of waiting its 200 ms interval. Tests use
    // this to end the loading phase, after which Rules().Loading() is false.
    void Settle() { m_editor->tmr1Timer(); }

    template <typename Widget = QCheckBox>
    Widget* Find(const char* name) const
    {
        // A missing child fails the expectation but still returns null, so the caller that uses it
        // crashes on the spot.
        auto* widget = m_editor->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // QAbstractButton::click toggles the box and emits its signals as a mouse click would, so the
    // editor's rules run.
    void Click(const char* name) const { Find<QCheckBox>(name)->click(); }
    bool Ticked(const char* name) const { return Find<QCheckBox>(name)->isChecked(); }
    // The editor marks the chosen repetition, the ticked action and the active countdown with a
    // bold font, and this reads that mark.
    bool Bold(const char* name) const { return Find<QWidget>(name)->font().bold(); }
    void SetTime(int h, int m, int s) const { Find<LongTimeEdit>("TimeP1")->SetTime(TimeOfDay{h, m, s}); }
    void SetTitle(const char* title) const { Find<QLineEdit>("title")->setText(QString::fromUtf8(title)); }
    void Choose(const char* radio) const { Find<QRadioButton>(radio)->click(); }
    // Calls the OK slot directly. Result() stays 0 while the editor is still open, and becomes
    // Accepted or Rejected once it closes.
    void Ok() const { m_editor->Button2Click(); }
    int Result() const { return m_editor->result(); }

    // The default clock is Saturday 1 June 2024 at 06:00:00, which is also the default date of the
    // Once picker.
    LocalMoment m_now{Date{2024, 6, 1}, TimeOfDay{6, 0, 0}, 0};  // a Saturday
    TimeFormat m_format = kFormat;
    std::unique_ptr<TMainForm> m_main;
    std::unique_ptr<TTaskForm> m_editor;
    QStringList m_boxes;
    QStringList m_boxTitles;
    // Answers for message boxes, taken front first; an empty queue means Ok.
    std::deque<int> m_answers;
    std::vector<FileChoice> m_choices;
    // The path the scripted file chooser returns; empty means the choice was cancelled.
    QString m_chosenFile;
    // Optional callbacks that fill in and answer program and macro dialogs; left empty, those
    // dialogs are rejected.
    std::function<int(TProgramForm&)> m_programDialog;
    std::function<int(TMacroForm&)> m_macroDialog;
};

TEST_F(TaskEditorTest, NewTaskStartsFromTheDefaults)
{
    // Setting the clock to 14:05:09 before opening shows that a new task takes its time and its
    // Once date from the clock.
    m_now = LocalMoment{Date{2024, 6, 1}, TimeOfDay{14, 5, 9}, 0};
    TTaskForm& editor = Open(TaskEditorMode::New);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("New Scheduled Task"));
    EXPECT_FALSE(editor.Rules().Loading());
    EXPECT_EQ(Find<LongTimeEdit>("TimeP1")->Time(), (TimeOfDay{14, 5, 9}));
    EXPECT_EQ(Find<LongTimeEdit>("TimeP1")->text(), QStringLiteral("14:05:09"));
    EXPECT_TRUE(Find<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_TRUE(Bold("RadioButton1"));
    EXPECT_EQ(Find<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 6, 1));
    EXPECT_EQ(Find<QComboBox>("ComboBox8")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Find<QComboBox>("ComboBox10")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Find<QComboBox>("ComboBox11")->currentText(), QStringLiteral("6"));
    // Daily is chosen, so the weekday boxes keep their Monday-to-Friday ticks but stay greyed
    // until Weekly is chosen.
    for (const char* day : {"Mon", "Tues", "Wed", "Thurs", "Fri"}) {
        EXPECT_TRUE(Ticked(day) && !Find<QCheckBox>(day)->isEnabled()) << day;
    }
    EXPECT_FALSE(Ticked("Sat") || Ticked("Sun"));
    EXPECT_FALSE(Ticked("CheckBox15"));
    // 30 is the default countdown in seconds. It appears as "*30*" in kNightShutdown once
    // CheckBox15 is ticked.
    EXPECT_EQ(Find<QLineEdit>("num")->text(), QStringLiteral("30"));
    EXPECT_EQ(Find<QLineEdit>("edit5")->text(), QStringLiteral("http://"));
    const QComboBox* messages = Find<QComboBox>("ComboBox1");
    ASSERT_EQ(messages->count(), 3);
    EXPECT_EQ(messages->itemText(2), QStringLiteral("Please take a rest."));
    EXPECT_TRUE(Find<QPushButton>("suiButton8")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("suiButton11")->isEnabled()) << "no dial-up window yet";
    EXPECT_TRUE(Find<QPushButton>("Button2")->isDefault());
    // The settling timer runs even for a new task, and its 200 ms interval ends the loading phase.
    EXPECT_TRUE(editor.SettlingTimer()->isActive());
    EXPECT_EQ(editor.SettlingTimer()->interval(), 200);
}

struct RepetitionCase {
    // Used as the suffix of the generated test name.
    const char* name;
    // Object name of the repetition radio button the case clicks.
    const char* choice;
    // The only date and day controls that should be enabled after the click; every other one in
    // the list below must be greyed.
    std::vector<const char*> enabled;
};

class RepetitionTest : public TaskEditorTest, public ::testing::WithParamInterface<RepetitionCase> {};

TEST_P(RepetitionTest, EnablesOnlyTheControlsOfTheChosenRepetitionAndMakesItBold)
{
    const RepetitionCase& c = GetParam();
    Open(TaskEditorMode::New);
    // Only the clicked radio may be bold. For example, "Monthly" enables just Label4 and
    // ComboBox8, and greys the Once date picker and all seven weekdays.
    Choose(c.choice);
    for (const char* radio :
         {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"}) {
        EXPECT_EQ(Bold(radio), std::string(radio) == c.choice) << radio;
    }
    for (const char* control : {"DateTimePicker1", "Label4", "ComboBox8", "Label5", "ComboBox10", "Label6",
                                "ComboBox11", "Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"}) {
        // Names are compared as std::string because equal string literals are not guaranteed to
        // share one address.
        const bool expected = std::any_of(c.enabled.begin(), c.enabled.end(),
                                          [&](const char* e) { return std::string(e) == control; });
        EXPECT_EQ(Find<QWidget>(control)->isEnabled(), expected) << control;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RepetitionTest,
    ::testing::Values(
        RepetitionCase{"Daily", "RadioButton1", {}},
        RepetitionCase{"Once", "RadioButton2", {"DateTimePicker1"}},
        RepetitionCase{"Monthly", "RadioButton3", {"Label4", "ComboBox8"}},
        RepetitionCase{"Annually", "RadioButton4", {"Label5", "ComboBox10", "Label6", "ComboBox11"}},
        RepetitionCase{"Weekly", "RadioButton5", {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"}}),
    [](const ::testing::TestParamInfo<RepetitionCase>& caseInfo) {
        // The case name becomes the test name, such as Choices/RepetitionTest.Weekly.
        return std::string(caseInfo.param.name);
    });

TEST_F(TaskEditorTest, NewTaskAtATakenTimeMovesToTheFirstFreeSecondAndIsSelected)
{
    // Two daily tasks take 08:00:00 and 08:00:01. A new task set to 08:00:00 must skip both and
    // land on 08:00:02, with the title " Restart" because none was typed.
    WriteTasks({Daily("08:00:00", "first"), Daily("08:00:01", "second")});
    Open(TaskEditorMode::New);
    SetTime(8, 0, 0);
    Click("CheckBox2");  // Restart
    Ok();
    EXPECT_EQ(Result(), QDialog::Accepted);
    const std::vector<std::string> saved = SavedLines();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2], Daily("08:00:02", " Restart"));
    // The new line is the third in the file, and the list selects it at row 2.
    EXPECT_EQ(Main().TaskList()->currentRow(), 2);
}

TEST_F(TaskEditorTest, EditingKeepsTheTasksOwnTimeAndMovesPastAnotherTasksTime)
{
    WriteTasks({Daily("08:00:00", "first"), Daily("09:00:00", "second")});
    // A task's own time does not count as taken, so renaming it keeps 09:00:00.
    OpenOn(Daily("09:00:00", "second"));
    SetTitle("renamed");
    Ok();
    EXPECT_EQ(SavedLines(),
              (std::vector<std::string>{Daily("08:00:00", "first"), Daily("09:00:00", "renamed")}));

    OpenOn(Daily("09:00:00", "renamed"));
    // Moving it onto the other task's 08:00:00 pushes it to 08:00:01. The list still shows it at
    // row 1 because it stays after "first".
    SetTime(8, 0, 0);
    Ok();
    EXPECT_EQ(SavedLines(),
              (std::vector<std::string>{Daily("08:00:00", "first"), Daily("08:00:01", "renamed")}));
    EXPECT_EQ(Main().TaskList()->currentRow(), 1) << "the saved task stays selected at its new place";
}

TEST_F(TaskEditorTest, NothingTickedAsksAndEitherStaysOrClosesWithoutSaving)
{
    WriteTasks({Daily("08:00:00", "first")});
    Open(TaskEditorMode::New);
    SetTitle("kept");
    Ok();
    // The question's title is the editor's caption, "New Scheduled Task" in New mode.
    EXPECT_EQ(m_boxes, QStringList{kNonCheck});
    EXPECT_EQ(m_boxTitles, QStringList{QStringLiteral("New Scheduled Task")});
    // The empty queue answers Ok, so the editor stays open and the typed title is kept.
    EXPECT_EQ(Result(), 0) << "OK returns to the editor";
    EXPECT_EQ(Find<QLineEdit>("title")->text(), QStringLiteral("kept"));

    // A second OK answered with Cancel closes the editor as rejected, and the file still holds
    // only the earlier task.
    m_answers = {QMessageBox::Cancel};
    Ok();
    EXPECT_EQ(Result(), QDialog::Rejected);
    EXPECT_EQ(SavedLines(), std::vector<std::string>{Daily("08:00:00", "first")});
}

TEST_F(TaskEditorTest, ActionWithoutItsTargetIsUntickedAtOk)
{
    Open(TaskEditorMode::New);
    Click("CheckBox9");  // Launch Program, no program chosen
    // Clearing the message text makes sure no other action has a target. Launch Program without a
    // program is then unticked at OK, leaving nothing ticked, so kNonCheck is asked.
    Find<QComboBox>("ComboBox1")->setEditText(QString());
    Ok();
    EXPECT_FALSE(Ticked("CheckBox9"));
    EXPECT_EQ(m_boxes, QStringList{kNonCheck});
}

TEST_F(TaskEditorTest, CancelEscapeAndCloseWriteNothing)
{
    WriteTasks({Daily("08:00:00", "first")});
    // The three ways out are the Cancel button, the Escape key and the window's close. None of
    // them may save.
    const std::vector<std::function<void(TTaskForm&)>> leaves = {
        [](TTaskForm& editor) { editor.findChild<QPushButton*>(QStringLiteral("Button1"))->click(); },
        [](TTaskForm& editor) { QTest::keyClick(&editor, Qt::Key_Escape); },
        [](TTaskForm& editor) { editor.close(); },
    };
    for (std::size_t way = 0; way < leaves.size(); ++way) {
        // Each pass opens a fresh editor on row 0, shows it and makes real changes, so a save by
        // any way out would change the file.
        TTaskForm& editor = Open(TaskEditorMode::Edit, 0);
        editor.show();
        SetTitle("changed");
        Click("CheckBox4");
        leaves[way](editor);
        EXPECT_EQ(Result(), QDialog::Rejected) << way;
        EXPECT_FALSE(editor.isVisible()) << way;
    }
    // After all three passes the file still holds only the original line.
    EXPECT_EQ(SavedLines(), std::vector<std::string>{Daily("08:00:00", "first")});
}

TEST_F(TaskEditorTest, ShutDownWithoutTitleGetsTheCaptionAsTitle)
{
    Open(TaskEditorMode::New);
    SetTime(22, 30, 0);
    // Cancel answers kDontShutDown so Shut down stays ticked and is not swapped for a sleep state.
    m_answers = {QMessageBox::Cancel};  // keep Shut down rather than sleep
    Click("CheckBox1");
    EXPECT_EQ(m_boxes, QStringList{kDontShutDown});
    Ok();
    // With no title typed, the stored title is the caption " Shut down " with a space on both
    // sides.
    EXPECT_EQ(SavedLines(), std::vector<std::string>{
                                "22:30:00*Enabled*l1-EveryDay*********Shutdown************** Shut down "});
}

TEST_F(TaskEditorTest, OnceOnADateWritesItsCodeWithoutLeadingZeros)
{
    Open(TaskEditorMode::New);
    SetTime(7, 0, 0);
    Choose("RadioButton2");
    // 7 May 2024 is written as "l2-2024-5-7", with no zero padding on month or day.
    Find<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 5, 7));
    Click("CheckBox3");
    SetTitle("Lock");
    Ok();
    ASSERT_EQ(SavedLines().size(), 1u);
    EXPECT_EQ(SavedLines()[0], "07:00:00*Enabled*l2-2024-5-7**************Lock Computer*********Lock");
}

TEST_F(TaskEditorTest, AnnualDayTheMonthLacksIsSavedAsTyped)
{
    // The scheduler dates such a day on the month's last day, so the editor keeps what was typed.
    struct Case {
        const char* day;
        const char* month;
        const char* savedCode;
    };
    // Each case is a day the month lacks, or 31 December as a control. The code is l3-month-day,
    // so day 31 of month 4 becomes "l3-4-31".
    for (const Case& c : {Case{"31", "4", "l3-4-31"}, Case{"30", "2", "l3-2-30"}, Case{"29", "2", "l3-2-29"},
                          Case{"31", "12", "l3-12-31"}}) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month);
        // Each pass empties the file, rebuilds the schedule and clears the recorded boxes. That
        // way exactly one saved line and no box belong to this case.
        WriteTasks({});
        Main().RebuildSchedule();
        m_boxes.clear();
        Open(TaskEditorMode::New);
        Choose("RadioButton4");
        Find<QComboBox>("ComboBox10")->setEditText(QString::fromLatin1(c.day));
        Find<QComboBox>("ComboBox11")->setEditText(QString::fromLatin1(c.month));
        Click("CheckBox2");
        Ok();
        EXPECT_TRUE(m_boxes.isEmpty());
        ASSERT_EQ(SavedLines().size(), 1u);
        EXPECT_EQ(ParseTaskLine(SavedLines()[0]).RepeatCode, c.savedCode);
    }
}

TEST_F(TaskEditorTest, DisabledTaskStaysDisabled)
{
    // OK on an untouched disabled task must keep "Disabled" and every other field of the line.
    const std::string disabled = "10:00:00*Disabled*l1-EveryDay*************Reboot**********Off for now";
    WriteTasks({disabled});
    Open(TaskEditorMode::Edit, 0);
    Ok();
    EXPECT_EQ(SavedLines(), std::vector<std::string>{disabled});
}

TEST_F(TaskEditorTest, WorkedExamplesLoadAndSaveBackUnchanged)
{
    // Every worked example is opened by its own row, saved with OK and must leave the file's
    // contents unchanged.
    const std::vector<std::string> examples = {kNightShutdown, kPowerOn,   kBreak,       kBackup,
                                               kCarols,        kTerminate, kWeekendMacro};
    WriteTasks(examples);
    for (const std::string& example : examples) {
        OpenOn(example);
        Ok();
        EXPECT_EQ(Result(), QDialog::Accepted) << example;
        std::vector<std::string> saved = SavedLines();
        std::vector<std::string> expected = examples;
        // Both sides are sorted, so only the set of lines is compared and not their order in the
        // file.
        std::sort(saved.begin(), saved.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(saved, expected) << "after saving " << example;
    }
    // No box may appear during the whole round trip. This includes the power-on task, since the
    // fixture reports hibernate wake support, and the shutdown task, whose tick comes from
    // loading.
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join(QLatin1Char('|')).toStdString();
}

// How the user fills a new task to get one of the worked examples.
struct ProducedCase {
    const char* name;
    // Tasks written before the new one; their times can push the new task's start time on.
    std::vector<std::string> others;  // tasks already there
    // Sets the controls of a new task the way a user would, and may queue box answers or set
    // chooser results.
    std::function<void(TaskEditorTest&)> fill;
    // The exact line OK must append, which is also the line the reopened editor must save back.
    std::string line;
};

class ProducedTest : public TaskEditorTest, public ::testing::WithParamInterface<ProducedCase> {};

TEST_P(ProducedTest, ControlsMakeTheLineAndShowItAgainWhenLoaded)
{
    // First pass: fill a new task and check that the last saved line is the worked example.
    const ProducedCase& c = GetParam();
    WriteTasks(c.others);
    Open(TaskEditorMode::New);
    c.fill(*this);
    Ok();
    ASSERT_EQ(Result(), QDialog::Accepted);
    std::vector<std::string> saved = SavedLines();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back(), c.line);

    // Loaded again, the controls give the same line.
    OpenOn(c.line);
    Settle();
    Ok();
    saved = SavedLines();
    EXPECT_EQ(saved.size(), c.others.size() + 1);
    EXPECT_NE(std::find(saved.begin(), saved.end(), c.line), saved.end());
}

void TickMessage(TaskEditorTest& t, const char* message)
{
    // Ticks Show Message and puts the given text in the message drop-down's edit box.
    t.Click("CheckBox12");
    t.Find<QComboBox>("ComboBox1")->setEditText(QString::fromUtf8(message));
}

const ProducedCase kProducedCases[] = {
    {"DailyShutDownWithCountdown",
     {},
     [](TaskEditorTest& t) {
         t.SetTitle("Night shutdown");
         t.SetTime(22, 30, 0);
         // Cancel is queued before the click so Shut down stays ticked. Ticking CheckBox15 keeps
         // the default 30 seconds, which gives "Shutdown*30" in kNightShutdown.
         t.m_answers = {QMessageBox::Cancel};
         t.Click("CheckBox1");
         t.Click("CheckBox15");
     },
     kNightShutdown},
    {"OncePowerOnWithoutTitle",
     {},
     [](TaskEditorTest& t) {
         // No title is typed, so the line ends in " Power on". The once date 15 March 2008 is
         // written as "l2-2008-3-15".
         t.SetTime(7, 0, 0);
         t.Choose("RadioButton2");
         t.Find<QDateEdit>("DateTimePicker1")->setDate(QDate(2008, 3, 15));
         t.Click("CheckBox6");
     },
     kPowerOn},
    {"WeeklyMessage",
     {},
     [](TaskEditorTest& t) {
         t.SetTitle("Break");
         t.SetTime(12, 0, 0);
         // A new task already has Monday to Friday ticked. Clicking Tues and Thurs unticks them,
         // which leaves the Mon, Wed and Fri of kBreak.
         t.Choose("RadioButton5");
         t.Click("Tues");
         t.Click("Thurs");
         TickMessage(t, "Please take a rest.");
     },
     kBreak},
    {"MonthlyProgram",
     {},
     [](TaskEditorTest& t) {
         t.SetTitle("Backup");
         t.SetTime(9, 0, 0);
         t.Choose("RadioButton3");
         // Day 1 of each month is stored as "l4-1".
         t.Find<QComboBox>("ComboBox8")->setEditText(QStringLiteral("1"));
         // The program dialog's path box (Edit2) and argument box (Edit1) become
         // "C:\Tools\backup.exe | /quiet" in the stored line.
         t.m_programDialog = [](TProgramForm& dialog) {
             dialog.findChild<QLineEdit*>(QStringLiteral("Edit2"))
                 ->setText(QStringLiteral("C:\\Tools\\backup.exe"));
             dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("/quiet"));
             return int(QDialog::Accepted);
         };
         t.Find<QPushButton>("suiButton9")->click();
     },
     kBackup},
    {"AnnualFile",
     {},
     [](TaskEditorTest& t) {
         t.SetTitle("Carols");
         t.SetTime(8, 0, 0);
         t.Choose("RadioButton4");
         // Month 12 and day 25 give the annual code "l3-12-25". The chosen path is taken through
         // suiButton7 into Open File.
         t.Find<QComboBox>("ComboBox11")->setEditText(QStringLiteral("12"));
         t.Find<QComboBox>("ComboBox10")->setEditText(QStringLiteral("25"));
         t.m_chosenFile = QStringLiteral("C:\\Music\\carols.mp3");
         t.Find<QPushButton>("suiButton7")->click();
     },
     kCarols},
    {"DailyTerminateAfterAnotherTasksTime",
     {Daily("18:00:00", "other")},
     [](TaskEditorTest& t) {
         // 18:00:00 is already taken by "other", so the saved time becomes 18:00:01. The chooser's
         // full path is reduced to the file name in Close Program.
         t.SetTime(18, 0, 0);
         t.m_chosenFile = QStringLiteral("C:\\Windows\\notepad.exe");
         t.Find<QPushButton>("suiButton10")->click();
         t.Find<QLineEdit>("num")->setText(QStringLiteral("60"));
     },
     kTerminate},
};

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ProducedTest, ::testing::ValuesIn(kProducedCases),
                         [](const ::testing::TestParamInfo<ProducedCase>& caseInfo) {
                             // The case name becomes the test name, such as
                             // WorkedExamples/ProducedTest.AnnualFile.
                             return std::string(caseInfo.param.name);
                         });

TEST_F(TaskEditorTest, RebuildWhileOpenStillReplacesTheLoadedTask)
{
    const std::string first = Daily("08:00:00", "first");
    const std::string second = Daily("09:00:00", "second");
    WriteTasks({first, second});
    OpenOn(second);
    SetTitle("second, renamed");

    // Meanwhile a task fired and the list moved on: an earlier task now stands where the edited
    // one stood, and the edited task sits one row further down.
    const std::string earlier = Daily("07:30:00", "earlier");
    // The file now has an earlier task first, and the rebuilt schedule puts "first" at the row the
    // editor was opened on.
    WriteTasks({earlier, first, second});
    Main().RebuildSchedule();
    // This proves the edited task no longer sits at the opened row. OK must therefore find it by
    // its loaded line, not by that row.
    ASSERT_EQ(Main().Schedule().TaskLines()[1], first);

    Ok();
    // Only "second" is replaced. "first", now at the old row, and the new "earlier" are left as
    // they were.
    EXPECT_EQ(SavedLines(), (std::vector<std::string>{earlier, first, Daily("09:00:00", "second, renamed")}));
}

TEST_F(TaskEditorTest, TaskDeletedWhileOpenIsSavedAsANewTaskBesideTheRest)
{
    const std::string first = Daily("08:00:00", "first");
    const std::string second = Daily("09:00:00", "second");
    WriteTasks({first, second});
    OpenOn(second);
    SetTitle("kept edit");
    // The task being edited disappears from the file and the rebuilt schedule before OK.
    WriteTasks({first});
    Main().RebuildSchedule();
    Ok();
    // OK finds no loaded line to replace, so the edit is saved as a new task with its own 09:00:00
    // next to the remaining one.
    EXPECT_EQ(SavedLines(), (std::vector<std::string>{first, Daily("09:00:00", "kept edit")}));
}

TEST_F(TaskEditorTest, UrlBoxOfALoadedTaskWithoutUrlStartsEmpty)
{
    WriteTasks({Daily("08:00:00", "first")});
    Open(TaskEditorMode::Edit, 0);
    // The editor must be shown for focus changes to take effect.
    m_editor->show();
    Settle();
    EXPECT_EQ(Find<QLineEdit>("edit5")->text(), QString());
    Find<QLineEdit>("edit5")->setFocus();
    // Lets the focus change be delivered. Focusing the URL box ticks Open URL and unticks the
    // loaded Restart.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ticked("CheckBox11"));
    EXPECT_FALSE(Ticked("CheckBox2")) << "entering the URL takes over from the task's own action";
    // At OK the empty URL unticks Open URL, nothing is left ticked, and kNonCheck is asked.
    Ok();
    EXPECT_FALSE(Ticked("CheckBox11"));
    EXPECT_EQ(m_boxes, QStringList{kNonCheck});
    m_editor->hide();
}

TEST_F(TaskEditorTest, FailedSaveIsReportedAndTheEditorStaysOpenWithItsInput)
{
    const std::string first = Daily("08:00:00", "first");
    WriteTasks({first});
    // The main window loads the file before it is moved aside, so the schedule still holds
    // "first".
    Main();
    Open(TaskEditorMode::New);
    SetTitle("new one");
    Click("CheckBox3");
    // task.dat cannot be replaced while a folder of that name with something in it stands there.
    const QString taskFile = m_dir.filePath(QStringLiteral("task.dat"));
    // The real task.dat is moved aside so it can be restored once the failing save has been
    // checked.
    ASSERT_TRUE(QFile::rename(taskFile, m_dir.filePath(QStringLiteral("kept.dat"))));
    // A non-empty folder named task.dat stops the save from replacing it.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("task.dat/inside")));
    Ok();
    ASSERT_EQ(m_boxes.size(), 1);
    // The error box begins "Unable to write to " followed by the task file's full path.
    EXPECT_TRUE(m_boxes[0].startsWith(QStringLiteral("Unable to write to ") + taskFile))
        << m_boxes[0].toStdString();
    // The editor stays open (result 0) and keeps the title and the ticked Lock action for another
    // try.
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(Find<QLineEdit>("title")->text(), QStringLiteral("new one"));
    EXPECT_TRUE(Ticked("CheckBox3"));

    // Once the file can be written again the same OK stores the task.
    ASSERT_TRUE(QDir(taskFile).removeRecursively());
    ASSERT_TRUE(QFile::rename(m_dir.filePath(QStringLiteral("kept.dat")), taskFile));
    Ok();
    EXPECT_EQ(Result(), QDialog::Accepted);
    EXPECT_EQ(SavedLines().size(), 2u);
}

TEST_F(TaskEditorTest, OneActionPerTaskShownInBold)
{
    Open(TaskEditorMode::New);
    Click("CheckBox4");  // Stand by
    // Ticking Restart unticks Stand by and takes over the bold mark, because only one action may
    // be ticked.
    Click("CheckBox2");  // Restart
    EXPECT_FALSE(Ticked("CheckBox4"));
    EXPECT_FALSE(Bold("CheckBox4"));
    EXPECT_TRUE(Ticked("CheckBox2"));
    EXPECT_TRUE(Bold("CheckBox2"));

    // Close Monitor then the macro stay together; not the other way round.
    Click("CheckBox14");
    EXPECT_TRUE(Ticked("CheckBox14") && !Ticked("CheckBox2"));
    // After CheckBox14, ticking the macro keeps both. Ticking CheckBox14 again while the macro is
    // ticked drops the macro, so the pairing only holds in that order.
    Find<QCheckBox>("CheckBox8")->click();
    EXPECT_TRUE(Ticked("CheckBox14") && Ticked("CheckBox8"));
    Click("CheckBox14");  // off
    Click("CheckBox14");  // on again: the macro goes
    EXPECT_TRUE(Ticked("CheckBox14"));
    EXPECT_FALSE(Ticked("CheckBox8"));

    // Unticking the last action removes its bold mark as well.
    Click("CheckBox14");
    EXPECT_FALSE(Ticked("CheckBox14"));
    EXPECT_FALSE(Bold("CheckBox14"));
}

struct ShutDownCase {
    const char* name;
    // RTC wake state the fake platform reports for this case.
    SystemPowerState rtcWake;
    // The answer given to kDontShutDown.
    int answer;
    const char* ticked;  // the one box ticked afterwards
};

class ShutDownQuestionTest : public TaskEditorTest, public ::testing::WithParamInterface<ShutDownCase> {};

// Each case ticks Shut down and checks which single box among Shut down, CheckBox4 and CheckBox5
// ends up ticked and bold.
TEST_P(ShutDownQuestionTest, OffersTheDeepestSleepTheClockWakesFrom)
{
    const ShutDownCase& c = GetParam();
    // Replaces the fixture's Hibernate default before the editor is opened.
    m_platform.backend.powerCapabilities->SetRtcWake(c.rtcWake);
    Open(TaskEditorMode::New);
    m_answers = {c.answer};
    Click("CheckBox1");
    EXPECT_EQ(m_boxes, QStringList{kDontShutDown});
    for (const char* box : {"CheckBox1", "CheckBox4", "CheckBox5"}) {
        EXPECT_EQ(Ticked(box), std::string(box) == c.ticked) << box;
        EXPECT_EQ(Bold(box), std::string(box) == c.ticked) << box;
    }
}

// Hibernate wake with Ok gives CheckBox5. Sleeping3 or Unspecified with Ok gives CheckBox4. Cancel
// keeps CheckBox1 whatever the wake state.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShutDownQuestionTest,
    ::testing::Values(
        ShutDownCase{"HibernateWakes", SystemPowerState::Hibernate, QMessageBox::Ok, "CheckBox5"},
        ShutDownCase{"OnlySuspendWakes", SystemPowerState::Sleeping3, QMessageBox::Ok, "CheckBox4"},
        ShutDownCase{"NothingWakes", SystemPowerState::Unspecified, QMessageBox::Ok, "CheckBox4"},
        ShutDownCase{"Cancelled", SystemPowerState::Hibernate, QMessageBox::Cancel, "CheckBox1"}),
    [](const ::testing::TestParamInfo<ShutDownCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TaskEditorTest, ShutDownLoadedFromATaskAsksNothingUntilTheEditorHasSettled)
{
    WriteTasks({kNightShutdown});
    Open(TaskEditorMode::Edit, 0);
    // Right after opening in Edit mode the rules are still loading, and Shut down is already
    // ticked from the stored line.
    EXPECT_TRUE(m_editor->Rules().Loading());
    EXPECT_TRUE(Ticked("CheckBox1"));
    EXPECT_EQ(m_editor->windowTitle(), QStringLiteral("Edit Scheduled Task"));
    // Unticking and reticking during loading asks nothing, so a loaded shutdown task never raises
    // the question.
    Click("CheckBox1");  // off
    Click("CheckBox1");  // on, still loading: no question
    EXPECT_TRUE(m_boxes.isEmpty());
    Settle();
    EXPECT_FALSE(m_editor->Rules().Loading());
    // After settling, the first click unticks without a box. Cancel is queued only for the retick,
    // which asks once.
    Click("CheckBox1");
    m_answers = {QMessageBox::Cancel};
    Click("CheckBox1");
    EXPECT_EQ(m_boxes, QStringList{kDontShutDown});
}

TEST_F(TaskEditorTest, PowerOnWithoutWakeSupportIsRefused)
{
    // Working as the RTC wake state means the machine cannot be woken by the clock.
    m_platform.backend.powerCapabilities->SetRtcWake(SystemPowerState::Working);
    Open(TaskEditorMode::New);
    Click("CheckBox6");
    EXPECT_EQ(m_boxes, QStringList{kNonWake});
    EXPECT_FALSE(Ticked("CheckBox6"));
    // The refused Power on leaves the countdown row usable, because Power on is what greys it.
    EXPECT_TRUE(Find<QCheckBox>("CheckBox15")->isEnabled());

    // A stored power-on task on such a machine opens without its action.
    WriteTasks({kPowerOn});
    // The main window is already built, so the schedule must be rebuilt to see the newly written
    // power-on task.
    Main().RebuildSchedule();
    m_boxes.clear();
    Open(TaskEditorMode::Edit, 0);
    // Opening the stored task shows kNonWake straight away and loads it without Power on ticked.
    EXPECT_EQ(m_boxes, QStringList{kNonWake});
    EXPECT_FALSE(Ticked("CheckBox6"));
}

TEST_F(TaskEditorTest, CountdownRowIsUnavailableWhileShowMessageOrPowerOnIsTicked)
{
    Open(TaskEditorMode::New);
    // Checks that the box, the number and the "Sec" label are always enabled together, and returns
    // that shared state.
    const auto available = [this] {
        const bool box = Find<QCheckBox>("CheckBox15")->isEnabled();
        EXPECT_EQ(Find<QLineEdit>("num")->isEnabled(), box);
        EXPECT_EQ(Find<QLabel>("Sec")->isEnabled(), box);
        return box;
    };
    Click("CheckBox15");
    Click("CheckBox12");  // Show message
    EXPECT_FALSE(available());
    // Greying keeps the tick, so the countdown comes back as it was once the blocking action goes.
    EXPECT_TRUE(Ticked("CheckBox15")) << "the count stays ticked, only greyed";
    // Power on unticks Show Message but still greys the countdown row itself; unticking Power on
    // frees the row again.
    Click("CheckBox6");  // Power on unticks Show message
    EXPECT_FALSE(Ticked("CheckBox12"));
    EXPECT_FALSE(available());
    Click("CheckBox6");
    EXPECT_TRUE(available());
}

TEST_F(TaskEditorTest, CountdownNumberTakesDigitsOnlyAndTicksItsBox)
{
    Open(TaskEditorMode::New);
    QLineEdit* num = Find<QLineEdit>("num");
    num->selectAll();
    // The "x" is refused, which leaves "45". Typing a number also ticks CheckBox15 and makes both
    // it and the "Sec" label bold.
    QTest::keyClicks(num, QStringLiteral("4x5"));
    EXPECT_EQ(num->text(), QStringLiteral("45"));
    EXPECT_TRUE(Ticked("CheckBox15"));
    EXPECT_TRUE(Bold("CheckBox15"));
    EXPECT_TRUE(Bold("Sec"));
    num->clear();
    // A cleared number becomes "0" when editing finishes, not empty.
    emit num->editingFinished();
    EXPECT_EQ(num->text(), QStringLiteral("0"));
    Click("CheckBox15");
    // Unticking the countdown takes the bold mark off both the box and its label.
    EXPECT_FALSE(Bold("CheckBox15") || Bold("Sec"));
}

TEST_F(TaskEditorTest, FieldsRefuseTheFieldSeparator)
{
    Open(TaskEditorMode::New);
    QLineEdit* url = Find<QLineEdit>("edit5");
    url->setFocus();
    url->end(false);
    QTest::keyClicks(url, QStringLiteral("a*b"));
    EXPECT_EQ(url->text(), QStringLiteral("http://ab"));
    QLineEdit* message = Find<QComboBox>("ComboBox1")->lineEdit();
    QTest::keyClicks(message, QStringLiteral("x*y"));
    EXPECT_EQ(message->text(), QStringLiteral("xy"));

    // A chosen file whose path holds "*" is not taken: the Open File box stays empty and its
    // action stays unticked.
    m_chosenFile = QStringLiteral("/tmp/odd*name.mp3");
    Find<QPushButton>("suiButton7")->click();
    EXPECT_EQ(Find<QLineEdit>("Edit4")->text(), QString());
    EXPECT_FALSE(Ticked("CheckBox7"));
}

TEST_F(TaskEditorTest, PastedLineBreakNeverSplitsTheSavedTask)
{
    Open(TaskEditorMode::New);
    QLineEdit* title = Find<QLineEdit>("title");
    QGuiApplication::clipboard()->setText(QStringLiteral("Two\nlines"));
    // The pasted line break becomes a space, so the title reads "Two lines".
    title->paste();
    // Unlike the other fields, the title accepts "*", and ParseTaskLine still reads the whole
    // title back.
    QTest::keyClicks(title, QStringLiteral("a*b"));  // the title may hold the separator
    Click("CheckBox2");
    Ok();
    const std::vector<std::string> saved = SavedLines();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(ParseTaskLine(saved[0]).Title, "Two linesa*b");
}

struct DropDownCase {
    const char* name;
    const char* comboBox;
    // Text typed key by key into the drop-down's edit box.
    const char* typed;
    // Text left in the box after the refused keys are dropped.
    const char* shown;
};

class DropDownTest : public TaskEditorTest, public ::testing::WithParamInterface<DropDownCase> {};

TEST_P(DropDownTest, TakesOnlyValidNumbers)
{
    const DropDownCase& c = GetParam();
    Open(TaskEditorMode::New);
    // Ends with the radio that enables the drop-down under test. ComboBox8 belongs to Monthly
    // (RadioButton3), and ComboBox10 and ComboBox11 belong to Annually (RadioButton4).
    Choose("RadioButton4");
    Choose("RadioButton3");
    if (std::string(c.comboBox) != "ComboBox8") {
        Choose("RadioButton4");
    }
    QLineEdit* edit = Find<QComboBox>(c.comboBox)->lineEdit();
    edit->clear();
    // A key that would make an invalid number is dropped. "32" stops at "3", "13" stops at "1",
    // and "0" leaves the box empty.
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Texts, DropDownTest,
                         ::testing::Values(DropDownCase{"DayThirtyOne", "ComboBox8", "31", "31"},
                                           DropDownCase{"DayThirtyTwoStopsAtThree", "ComboBox8", "32", "3"},
                                           DropDownCase{"DayZero", "ComboBox10", "0", ""},
                                           DropDownCase{"DayLetters", "ComboBox10", "1a", "1"},
                                           DropDownCase{"MonthTwelve", "ComboBox11", "12", "12"},
                                           DropDownCase{"MonthThirteen", "ComboBox11", "13", "1"}),
                         [](const ::testing::TestParamInfo<DropDownCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(TaskEditorTest, EnteringTheUrlOrMessageTicksItsAction)
{
    Open(TaskEditorMode::New);
    m_editor->show();
    // Restart is ticked first so that taking focus visibly swaps the action.
    Click("CheckBox2");
    Find<QLineEdit>("edit5")->setFocus();
    // Focus on the URL box ticks Open URL in place of Restart. Focus on the message drop-down then
    // ticks Show Message in place of Open URL.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ticked("CheckBox11"));
    EXPECT_FALSE(Ticked("CheckBox2"));
    Find<QComboBox>("ComboBox1")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ticked("CheckBox12"));
    EXPECT_FALSE(Ticked("CheckBox11"));
    m_editor->hide();
}

TEST_F(TaskEditorTest, UntouchedUrlOfANewTaskIsSavedAsTyped)
{
    Open(TaskEditorMode::New);
    SetTime(6, 30, 0);
    Click("CheckBox11");
    Ok();
    ASSERT_EQ(SavedLines().size(), 1u);
    EXPECT_EQ(SavedLines()[0],
              "06:30:00*Enabled*l1-EveryDay*****************Open URL:http://****** Open URL");
}

TEST_F(TaskEditorTest, PickersFillTheirFieldsAndTickTheirActions)
{
    Open(TaskEditorMode::New);
    m_chosenFile = QStringLiteral("/usr/bin/gedit");
    // The Close Program picker asks for executables first and starts in the home folder. Its box
    // gets only the file name, "gedit" from "/usr/bin/gedit".
    Find<QPushButton>("suiButton10")->click();
    EXPECT_EQ(Find<QLineEdit>("Edit3")->text(), QStringLiteral("gedit"));
    EXPECT_TRUE(Ticked("CheckBox10"));
    ASSERT_EQ(m_choices.size(), 1u);
    EXPECT_TRUE(m_choices[0].firstFilterExecutablesOnly);
    EXPECT_EQ(m_choices[0].startFolder, QDir::homePath());

    m_chosenFile = QStringLiteral("/home/u/song.mp3");
    // The Open File picker keeps the full path, ticks its own action in place of Close Program,
    // and offers an all-files filter before the sound-file filter.
    Find<QPushButton>("suiButton7")->click();
    EXPECT_EQ(Find<QLineEdit>("Edit4")->text(), QStringLiteral("/home/u/song.mp3"));
    EXPECT_TRUE(Ticked("CheckBox7"));
    EXPECT_FALSE(Ticked("CheckBox10"));
    ASSERT_EQ(m_choices.size(), 2u);
    EXPECT_EQ(m_choices[1].nameFilters,
              (QStringList{QStringLiteral("*.* (*)"),
                           QStringLiteral("Sound files (*.wav *.rm *.ram *.ra *.swf *.mp3 *.wma *.mid)")}));
    EXPECT_EQ(m_choices[1].startFolder, QDir::homePath()) << "each box has its own folder";

    // Cancelled choices change nothing.
    m_chosenFile.clear();
    // With an empty result the choice is cancelled. It was still recorded, and its start folder is
    // where this picker's last file came from.
    Find<QPushButton>("suiButton10")->click();
    ASSERT_EQ(m_choices.size(), 3u);
    EXPECT_EQ(m_choices[2].startFolder, QStringLiteral("/usr/bin")) << "where its last file was chosen";
    // A rejected program dialog leaves the ticks and every box as they were.
    m_programDialog = [](TProgramForm&) { return int(QDialog::Rejected); };
    Find<QPushButton>("suiButton9")->click();
    EXPECT_TRUE(Ticked("CheckBox7"));
    EXPECT_EQ(Find<QLineEdit>("Edit3")->text(), QStringLiteral("gedit"));
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QString());

    m_programDialog = [](TProgramForm& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("/usr/bin/vlc"));
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("/home/u/film.mkv"));
        return int(QDialog::Accepted);
    };
    // The accepted program dialog's path and arguments show as "/usr/bin/vlc /home/u/film.mkv"
    // joined by a space. The rules keep them joined by " | ".
    Find<QPushButton>("suiButton9")->click();
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QStringLiteral("/usr/bin/vlc /home/u/film.mkv"));
    EXPECT_TRUE(Ticked("CheckBox9"));
    EXPECT_EQ(m_editor->Rules().LaunchProgramValue(), "/usr/bin/vlc | /home/u/film.mkv");
}

TEST_F(TaskEditorTest, MacroButtonOpensTheMacroDialogAndTakesItsFileOnOk)
{
    Open(TaskEditorMode::New);
    QString offered = QStringLiteral("not opened");
    // The first opening has no macro file to offer, and Cancel ticks nothing.
    m_macroDialog = [&offered](TMacroForm& dialog) {
        offered = dialog.MacroFile();
        return int(QDialog::Rejected);
    };
    Find<QPushButton>("suiButton8")->click();
    EXPECT_EQ(offered, QString());
    EXPECT_FALSE(Ticked("CheckBox8")) << "Cancel changes nothing";

    // Accepting with a file ticks the macro action and copies the file into the editor's Edit1.
    m_macroDialog = [](TMacroForm& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("/home/u/tidy.mco"));
        return int(QDialog::Accepted);
    };
    Find<QPushButton>("suiButton8")->click();
    EXPECT_TRUE(Ticked("CheckBox8"));
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QStringLiteral("/home/u/tidy.mco"));

    // The dialog now opens on the editor's file. Accepting with its box cleared keeps the editor's
    // previous file.
    m_macroDialog = [&offered](TMacroForm& dialog) {
        offered = dialog.MacroFile();
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->clear();
        return int(QDialog::Accepted);
    };
    Find<QPushButton>("suiButton8")->click();
    EXPECT_EQ(offered, QStringLiteral("/home/u/tidy.mco")) << "the dialog opens on the editor's file";
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QStringLiteral("/home/u/tidy.mco")) << "OK without a file";
}

TEST_F(TaskEditorTest, TranslatedCaptionsHaveTheirBoldRoomWhenShown)
{
    // The editor is placed on the screen when it is shown; if ticked (bold) translated captions only
    // got their room at the settling timer, it would grow past the screen's edge afterwards.
    TLangMgr german(
        LangMgrConfig{{QStringLiteral(QUORVEL_SOURCE_DIR "/lang")}, QString(), {QStringLiteral("DEU")}});
    ASSERT_FALSE(german.CurrentFile().isEmpty());
    // The chooser is left empty because this test never opens a file picker.
    TaskEditorServices services{
        german, m_modal, m_platform.services, m_dir.path(), kFormat, [this] { return m_now; }, {}};
    TTaskForm editor(&Main(), TaskEditorMode::New, std::move(services), Main().Runner());
    // Maps each check box and radio button, keyed by object name and caption, to the minimum width
    // its caption has reserved.
    const auto roomOfCaptions = [&editor] {
        std::map<std::string, int> room;
        for (const QAbstractButton* button : editor.findChildren<QAbstractButton*>()) {
            if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
                room[(button->objectName() + QLatin1Char(' ') + button->text()).toStdString()] =
                    button->minimumWidth();
            }
        }
        return room;
    };
    // Size-hint widths of the three day and month drop-downs.
    const auto widthsOfDropDowns = [&editor] {
        std::map<std::string, int> widths;
        for (const char* name : {"ComboBox8", "ComboBox10", "ComboBox11"}) {
            widths[name] = editor.findChild<QComboBox*>(QString::fromLatin1(name))->sizeHint().width();
        }
        return widths;
    };
    const std::map<std::string, int> dropDownsBeforeShow = widthsOfDropDowns();
    editor.show();
    const std::map<std::string, int> shown = roomOfCaptions();
    // Runs the settling step by hand. Neither caption room nor drop-down widths may change after
    // showing, because either change would move the already placed editor.
    editor.tmr1Timer();
    EXPECT_EQ(roomOfCaptions(), shown);
    EXPECT_EQ(widthsOfDropDowns(), dropDownsBeforeShow)
        << "a drop-down that narrows once shown moves the editor";
    editor.hide();
}

TEST_F(TaskEditorTest, OpensBesideTheMainWindowAndStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Places the main window 20 and 30 pixels in from the available area's corner, so that 59
    // pixels further right normally still fits.
    Main().setGeometry(screen.left() + 20, screen.top() + 30, 540, 461);
    Main().show();
    Open(TaskEditorMode::New);
    m_editor->show();
    const QRect beside = m_editor->frameGeometry();
    // The editor's frame sits 18 pixels below the main window's frame top.
    EXPECT_EQ(beside.top(), Main().frameGeometry().top() + 18);
    // Worked example: if the main frame's left is 20, the wanted left is 79. On a screen with left
    // 0 and right 1023, an editor 1000 wide is clamped to min(79, 1024 - 1000) = 24.
    const int wanted = Main().frameGeometry().left() + 59;
    EXPECT_EQ(beside.left(), std::max(screen.left(), std::min(wanted, screen.right() + 1 - beside.width())))
        << "59 pixels right of the main window, unless that reaches past the screen";
    m_editor->hide();

    // From the tray the main window is hidden: its place means nothing, the editor is centred.
    Main().hide();
    Open(TaskEditorMode::New);
    m_editor->show();
    const QRect centred = m_editor->frameGeometry();
    EXPECT_NEAR(centred.center().y(), screen.center().y(), 1);
    EXPECT_GE(centred.left(), screen.left());
    EXPECT_GE(centred.top(), screen.top());
    m_editor->hide();
}

}  // namespace

struct TypedTimeCase {
    // Used as the suffix of the generated test name.
    const char* name;
    // Chooses kTwelveHour instead of kFormat for the main window and the editor.
    bool twelveHour;
    // Text typed over the whole time box.
    const char* typed;
    // Expected stored and shown start time, or null when the typed text must be refused.
    const char* saved;  // none: refused
};

class TypedTimeTest : public TaskEditorTest, public ::testing::WithParamInterface<TypedTimeCase> {};

// A typed time replaces the whole time or, naming no time, is refused and kept as typed.
TEST_P(TypedTimeTest, ReplacesTheWholeTimeOrIsRefusedVisibly)
{
    // Holds the C locale's LC_TIME so that "%p" gives AM and PM.
    const ScopedCTimeLocale cLocale;
    const TypedTimeCase& c = GetParam();
    // Set before Open, which builds the main window with this format on first use.
    m_format = c.twelveHour ? kTwelveHour : kFormat;
    m_now.time = TimeOfDay{20, 6, 10};
    Open(TaskEditorMode::New);
    auto* time = Find<LongTimeEdit>("TimeP1");
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, QString::fromLatin1(c.typed));
    // Editing is finished explicitly so that the typed text is read before OK.
    emit time->editingFinished();
    Click("CheckBox2");
    Ok();

    // A refused time blocks the save. The box keeps the typed text instead of another time read
    // from it, and its tooltip quotes that text.
    if (c.saved == nullptr) {
        EXPECT_NE(Result(), QDialog::Accepted);
        EXPECT_TRUE(SavedLines().empty());
        EXPECT_TRUE(time->Refused());
        EXPECT_EQ(time->text(), QString::fromLatin1(c.typed)) << "kept as typed, not read as another time";
        EXPECT_TRUE(time->toolTip().contains(QString::fromLatin1(c.typed))) << qPrintable(time->toolTip());
        // Typing a time ends the refusal.
        time->selectAll();
        // Typing a valid time ends the refusal and clears the tooltip, and the next OK saves it in
        // the case's format.
        QTest::keyClicks(time, c.twelveHour ? QStringLiteral("09:15:00 PM") : QStringLiteral("21:15:00"));
        EXPECT_FALSE(time->Refused());
        EXPECT_EQ(time->toolTip(), QString());
        Ok();
        ASSERT_EQ(SavedLines().size(), 1u);
        EXPECT_EQ(ParseTaskLine(SavedLines()[0]).StartTime, c.twelveHour ? "09:15:00 PM" : "21:15:00");
        return;
    }
    // An accepted time is stored and shown with the same text, such as "21:00:52" typed in 12-hour
    // mode giving "09:00:52 PM".
    ASSERT_EQ(SavedLines().size(), 1u);
    EXPECT_EQ(ParseTaskLine(SavedLines()[0]).StartTime, c.saved);
    EXPECT_EQ(time->text(), QString::fromLatin1(c.saved)) << "shown as stored";
}

// Hour 25 or minute 61 and second 60 are out of range. A 24-hour time is accepted in 12-hour mode,
// but "13:00:00 PM" is refused.
constexpr TypedTimeCase kTypedTimeCases[] = {
    {"FullTime", false, "21:00:52", "21:00:52"},
    {"Midnight", false, "00:00:00", "00:00:00"},
    {"HourOutOfRange", false, "25:61:00", nullptr},
    {"SecondsOutOfRange", false, "21:00:60", nullptr},
    {"Letters", false, "9 o'clock", nullptr},
    {"TwelveHourFullTime", true, "08:06:11 AM", "08:06:11 AM"},
    {"TwelveHourTakesATwentyFourHourTime", true, "21:00:52", "09:00:52 PM"},
    {"TwelveHourOutOfRange", true, "13:00:00 PM", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Times, TypedTimeTest, ::testing::ValuesIn(kTypedTimeCases),
                         [](const ::testing::TestParamInfo<TypedTimeCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// In a 12-hour locale the editor shows, takes and stores the same text as the task list.
TEST_F(TaskEditorTest, TwelveHourFormatIsShownAndStoredAsTheListShowsIt)
{
    const ScopedCTimeLocale cLocale;
    // The format is set before the first Main() call, so the list and the editor both use the
    // 12-hour patterns.
    m_format = kTwelveHour;
    // The clock reads 20:06:10. The new editor therefore starts at "08:06:10 PM", which the stored
    // task already takes.
    m_now.time = TimeOfDay{20, 6, 10};
    const std::string stored = Daily("08:06:10 PM", "Evening");
    WriteTasks({stored});
    Main();
    Open(TaskEditorMode::New);
    EXPECT_EQ(Find<LongTimeEdit>("TimeP1")->text(), QStringLiteral("08:06:10 PM"));
    Click("CheckBox2");
    Ok();
    ASSERT_EQ(SavedLines().size(), 2u);
    // The taken second is skipped in the same format, giving "08:06:11 PM".
    EXPECT_EQ(ParseTaskLine(SavedLines()[1]).StartTime, "08:06:11 PM") << "made unique in the same format";

    // Reopening the stored task shows its time as the list shows it, and OK writes the same line
    // back.
    OpenOn(stored);
    EXPECT_EQ(Find<LongTimeEdit>("TimeP1")->text(), QStringLiteral("08:06:10 PM"));
    Ok();
    EXPECT_NE(std::find(SavedLines().begin(), SavedLines().end(), stored), SavedLines().end());
}

TEST_F(TaskEditorTest, ArrowsStepThePartUnderTheCursor)
{
    const ScopedCTimeLocale cLocale;
    m_format = kTwelveHour;
    // The clock reads 11:59:10, shown as "11:59:10 AM".
    m_now.time = TimeOfDay{11, 59, 10};
    Open(TaskEditorMode::New);
    auto* time = Find<LongTimeEdit>("TimeP1");
    time->setFocus();
    // Cursor position 1 is in the hour. One step up crosses noon, so both the hour and the marker
    // change, giving "12:59:10 PM".
    time->findChild<QLineEdit*>()->setCursorPosition(1);  // in the hour
    time->stepBy(1);
    EXPECT_EQ(time->text(), QStringLiteral("12:59:10 PM"));
    // Position 10 is inside "PM", so one step only flips the marker, giving "12:59:10 AM".
    time->findChild<QLineEdit*>()->setCursorPosition(10);  // in the AM/PM marker
    time->stepBy(1);
    EXPECT_EQ(time->text(), QStringLiteral("12:59:10 AM"));
}

struct PasteCase {
    const char* name;
    // Object name of a line edit, or of a drop-down whose line edit receives the paste.
    const char* field;  // the line edit, or the drop-down whose line edit it is
    const char* pasted;
    // Text left after the paste: "*" removed, except in the title, and each line break turned into
    // one space.
    const char* kept;
    // Whether the field's tooltip must explain that "*" separates fields.
    bool separatorNote;
    // Whether the field's tooltip must mention a line break.
    bool lineBreakNote;
};

class PasteTest : public TaskEditorTest, public ::testing::WithParamInterface<PasteCase> {};

// A paste keeps what a task can store and the field says why the rest changed.
TEST_P(PasteTest, KeepsWhatATaskCanStoreAndSaysWhy)
{
    const PasteCase& c = GetParam();
    Open(TaskEditorMode::New);
    QWidget* field = Find<QWidget>(c.field);
    auto* combo = qobject_cast<QComboBox*>(field);
    // Drop-downs are reached through their own line edit; plain fields are line edits themselves.
    QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    edit->paste();
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
    EXPECT_EQ(field->toolTip().contains(QStringLiteral("\"*\" separates")), c.separatorNote)
        << qPrintable(field->toolTip());
    EXPECT_EQ(field->toolTip().contains(QStringLiteral("line break")), c.lineBreakNote)
        << qPrintable(field->toolTip());

    // A typed "*" is refused, and the field says why; the next plain key ends the note.
    QTest::keyClicks(edit, QStringLiteral("*"));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept) + (c.field == std::string("title") ? "*" : ""));
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_EQ(field->toolTip(), QString());
}

// "Say *hi*\r\nnow" loses both stars and turns "\r\n" into a single space, giving "Say hi now".
constexpr PasteCase kPasteCases[] = {
    {"Message", "ComboBox1", "Say *hi*\r\nnow", "Say hi now", true, true},
    {"Url", "edit5", "http://example.org/?q=a*b", "http://example.org/?q=ab", true, false},
    {"UrlOnTwoLines", "edit5", "http://example.org/\nmore", "http://example.org/ more", false, true},
    {"TitleKeepsTheStar", "title", "Night *\nshutdown", "Night * shutdown", false, true},
};

INSTANTIATE_TEST_SUITE_P(Fields, PasteTest, ::testing::ValuesIn(kPasteCases),
                         [](const ::testing::TestParamInfo<PasteCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(TaskEditorTest, ProgramChooserFieldsKeepWhatATaskCanStore)
{
    Open(TaskEditorMode::New);
    // Pastes into the program dialog's path and argument boxes. The "*" is removed from each and
    // the line break becomes a space, and each box must explain the removed "*".
    m_programDialog = [](TProgramForm& form) {
        for (const char* name : {"Edit2", "Edit1"}) {
            auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
            EXPECT_NE(edit, nullptr) << name;
            edit->selectAll();
            QGuiApplication::clipboard()->setText(
                name == std::string("Edit2") ? QStringLiteral("/usr/bin/to*ol") : QStringLiteral("-a\n-b*"));
            edit->paste();
            EXPECT_TRUE(edit->toolTip().contains(QStringLiteral("\"*\" separates"))) << name;
        }
        return int(QDialog::Accepted);
    };
    Find<QPushButton>("suiButton9")->click();
    // The editor shows the cleaned path and arguments joined by a space. The stored Run Program
    // value joins them with " | ".
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QStringLiteral("/usr/bin/tool -a -b"));
    Ok();
    ASSERT_EQ(SavedLines().size(), 1u);
    EXPECT_EQ(ParseTaskLine(SavedLines()[0]).RunProgram, "Run Program:/usr/bin/tool | -a -b");
}

TEST_F(TaskEditorTest, CountdownTakesUpToOneDay)
{
    Open(TaskEditorMode::New);
    QLineEdit* num = Find<QLineEdit>("num");
    num->selectAll();
    // The fifth digit, which would pass 86400, is refused, leaving "8640". The tooltip names the
    // 86400 limit.
    QTest::keyClicks(num, QStringLiteral("86401"));
    EXPECT_EQ(num->text(), QStringLiteral("8640")) << "the digit that passes a day is refused";
    EXPECT_TRUE(num->toolTip().contains(QStringLiteral("86400"))) << qPrintable(num->toolTip());
    QTest::keyClicks(num, QStringLiteral("0"));
    EXPECT_EQ(num->text(), QStringLiteral("86400"));
    // After the paste of a twenty-digit number the box still reads "86400".
    num->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("99999999999999999999"));
    num->paste();
    EXPECT_EQ(num->text(), QStringLiteral("86400"));
    Click("CheckBox2");
    Ok();
    ASSERT_EQ(SavedLines().size(), 1u);
    // The stored countdown is the largest accepted value, 86400.
    EXPECT_EQ(ParseTaskLine(SavedLines()[0]).Countdown, "86400");
}

TEST_F(TaskEditorTest, StoredCountdownBeyondADayLoadsAsADayAndSaysSo)
{
    // A stored countdown far beyond one day, on an otherwise normal shutdown line.
    const std::string stored =
        "22:30:00*Enabled*l1-EveryDay*********Shutdown*99999999999999999999*************Night shutdown";
    WriteTasks({stored});
    OpenOn(stored);
    QLineEdit* num = Find<QLineEdit>("num");
    // Loading turns it into 86400, keeps the countdown ticked and explains in the tooltip that the
    // stored value was longer.
    EXPECT_EQ(num->text(), QStringLiteral("86400"));
    EXPECT_TRUE(Ticked("CheckBox15"));
    EXPECT_TRUE(num->toolTip().contains(QStringLiteral("longer than 86400"))) << qPrintable(num->toolTip());
    // The loading phase is ended before OK so that the task is saved under settled rules, with the
    // countdown written back as 86400.
    Settle();
    Ok();
    ASSERT_EQ(SavedLines().size(), 1u);
    EXPECT_EQ(ParseTaskLine(SavedLines()[0]).Countdown, "86400");
}
