/*
 * Checks how the main window dates and runs the task schedule: the list and tray hint it builds
 * from the task file, the platform requests of each rebuild, the Timer1 tick that fires due tasks,
 * the Timer5 clock watch and the reaction to clock changes. ScheduleWindowTest keeps one window in
 * m_form whose clock reads m_now, so a test writes the task file, sets m_now, calls Make (which
 * builds the schedule at once), then moves m_now and calls Timer1Timer, Timer5Timer,
 * RebuildSchedule or the clock-change handler. Fired tasks reach the executeTask hook, which
 * records their titles, and message boxes are answered Ok with their texts kept. Parameterised
 * suites run rebuild, tick and clock-watch cases through this fixture.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/io/atomic_file.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_file.h"
#include "platform/clock_changes.h"
#include "support/main_window_fixture.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/main/task_list_view.h"
#include "ui/modal/modal_host.h"
#include "ui/tray/tray_icon.h"

using namespace quorvel;

namespace {

// The worked examples of a task file, one of each kind.
const TimeFormat kFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y");

// Task lines are fields joined by '*', with the start time first, the state second, the repeat
// third and the title after the last '*'.
const std::string kNightShutdown =
    "22:30:00*Enabled*l1-EveryDay*********Shutdown*30*************Night shutdown";
const std::string kPowerOn = "07:00:00*Enabled*l2-2008-3-15********************Power-on*** Power on";
const std::string kBreak =
    "12:00:00*Enabled**Mon**Wed**Fri*******Show Message:Please take a rest.***********Break";
const std::string kBackup =
    "09:00:00*Enabled*l4-1***********Run Program:C:\\Tools\\backup.exe | /quiet************Backup";
const std::string kCarols =
    "08:00:00*Enabled*l3-12-25***************Open File:C:\\Music\\carols.mp3********Carols";
const std::string kTerminate =
    "18:00:01*Enabled*l1-EveryDay**********60******Close Program:notepad.exe******* Terminate Process";
const std::string kWeekendMacro =
    "03:15:00*Enabled*******Sat*Sun***************Macro:C:\\Macros\\cleanup.mco*Weekend macro";

// A task line with one action field set (0-based field number) and everything else empty.
std::string Line(const std::string& start, const std::string& state, const std::string& repeat,
                 std::size_t actionField, const std::string& action, const std::string& title)
{
    // Twenty-five fields, each followed by '*', then the title; actionField must be below 25, and
    // fields 0 to 2 always hold start, state and repeat.
    std::vector<std::string> fields(25);
    fields[0] = start;
    fields[1] = state;
    fields[2] = repeat;
    fields[actionField] = action;
    std::string line;
    for (const std::string& field : fields) {
        line += field + '*';
    }
    return line + title;
}

// Field indexes Line uses for the power-on, macro and show-message actions.
constexpr std::size_t kPowerOnField = 22;
constexpr std::size_t kMacroField = 24;
constexpr std::size_t kShowMessageField = 14;

// An enabled task that shows a message every day; the list shows its repeat as Daily.
std::string Daily(const std::string& start, const std::string& title)
{
    return Line(start, "Enabled", "l1-EveryDay", kShowMessageField, "Show Message:hello", title);
}

LocalMoment At(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
{
    return LocalMoment{Date{year, month, day}, TimeOfDay{hour, minute, second}, millisecond};
}

// Several rounds, so events posted while earlier ones are handled run too before a test checks.
void ProcessPendingEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// The main window over a data folder of its own, a clock the test sets, and the recording backend;
// the time zone is fixed so wake times in UTC are known.
class ScheduleWindowTest : public test::MainWindowFixture {
protected:
    // The fixed zone gives known offsets: 2008-03-15 07:00 local is 06:00Z in winter time, and
    // 2024-03-31 07:00 is 05:00Z after the change to summer time.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Kept so TearDown can put back the zone the process started with.
        if (const char* tz = std::getenv("TZ")) {
            m_savedTz = tz;
        }
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        (void)m_settings->Write(settings::kFirstShow, false);
        // Every box is answered Ok and its text kept, so a test can count reports.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            return int(QMessageBox::Ok);
        });
        // Records titles in firing order; positions index the schedule table, which starts at 1,
        // as the checks of At(1) on one-task files show.
        m_hooks.executeTask = [this](std::size_t position) {
            m_fired.push_back(m_form->Schedule().Table().At(position).Fields().Title);
        };
    }

    // The window is destroyed first; then TZ is put back, or removed if it was unset, and tzset
    // rereads it.
    void TearDown() override
    {
        m_form.reset();
        if (m_savedTz) {
            ::setenv("TZ", m_savedTz->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    // An ASSERT here ends only this helper, not the test that called it.
    void WriteTasks(const std::vector<std::string>& lines)
    {
        ASSERT_EQ(SaveTaskFile(DataDir(), lines).error, "");
    }

    // m_now is read on every clock call, so a test moves time by setting m_now; the tasks must be
    // written before this call.
    TMainForm& Make()
    {
        MainFormServices services = Services();
        services.clock = [this] { return m_now; };
        services.timeFormat = kFormat;
        m_form = std::make_unique<TMainForm>(std::move(services));
        return *m_form;
    }

    // The requests of one rebuild at the current clock.
    QStringList RebuildRequests()
    {
        // Only the requests of this one rebuild are returned, not those of the construction.
        m_platform.log->ClearLines();
        m_form->RebuildSchedule();
        return m_platform.Requests();
    }

    // Counts rebuilds by SetScreenSaver 1, the first request each rebuild sends.
    int Rebuilds() const { return int(m_platform.Requests().count("SetScreenSaver 1")); }

    QStringList ListLines() const
    {
        QStringList lines;
        for (int row = 0; row < m_form->TaskList()->count(); ++row) {
            lines << m_form->TaskList()->RowText(row);
        }
        return lines;
    }

    // Dereferences the window's Timer1, so the window must have made it.
    QTimer& Timer1() const { return *m_form->findChild<QTimer*>(QStringLiteral("Timer1")); }

    // A tick of Timer1 at `moment`.
    void TickAt(const LocalMoment& moment)
    {
        // The clock is set before the handler runs, so the tick sees `moment`.
        m_now = moment;
        m_form->Timer1Timer();
    }

    // TZ as found before SetUp; empty when it was unset.
    std::optional<std::string> m_savedTz;
    LocalMoment m_now = At(2008, 3, 14, 10, 15, 30, 250);  // a Friday
    std::unique_ptr<TMainForm> m_form;
    QStringList m_boxes;
    // Titles recorded by the executeTask hook.
    std::vector<std::string> m_fired;
};

// From Friday 10:15:30 the rows run by next occurrence: today's 12:00, 18:00:01 and 22:30, then
// Saturday's 03:15 and 07:00, then 25 December, with the passed monthly task last.
TEST_F(ScheduleWindowTest, ShowsTheWorkedExamplesInListOrder)
{
    WriteTasks({kNightShutdown, kPowerOn, kBreak, kBackup, kCarols, kTerminate, kWeekendMacro});
    TMainForm& form = Make();
    EXPECT_EQ(ListLines(), (QStringList{
                               " Waiting ---- Mon Wed Fri  ---- 12:00:00 ---- Break",
                               " Waiting ---- Daily ---- 18:00:01 ---- Terminate Process",
                               " Waiting ---- Daily ---- 22:30:00 ---- Night shutdown",
                               " Waiting ---- Sat Sun ---- 03:15:00 ---- Weekend macro",
                               " Waiting ---- Mar 15,  2008 ---- 07:00:00 ---- Power on",
                               " Waiting ---- Dec 25,  Annually ---- 08:00:00 ---- Carols",
                               " Passed ---- 1 Monthly ---- 09:00:00 ---- Backup",
                           }));
    // TaskLines follow the list; the file keeps the order it was saved in.
    EXPECT_EQ(form.Schedule().TaskLines(),
              (std::vector<std::string>{kBreak, kTerminate, kNightShutdown, kWeekendMacro, kPowerOn, kCarols,
                                        kBackup}));
    std::string saved;
    ASSERT_TRUE(ReadWholeFile(TaskFilePath(DataDir()), saved));
    // The first saved line is still kNightShutdown, the first one written.
    EXPECT_EQ(saved.substr(0, kNightShutdown.size()), kNightShutdown);
    // The hint names the first row, and no task has fired yet.
    EXPECT_EQ(form.Tray().Hint(),
              "Upcoming event: Waiting - Mon Wed Fri  - 12:00:00 - Break\nLast event:None");
    EXPECT_TRUE(form.Schedule().PowerOnPending());
}

// One rebuild: the tasks, the clock when the window is made, the requests of a second rebuild at
// that clock, and whether Timer1 runs after it.
struct RebuildCase {
    const char* name;
    std::vector<std::string> tasks;
    LocalMoment now;
    QStringList requests;
    bool tick;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RebuildCase& c, std::ostream* out)
{
    *out << c.name;
}

class RebuildRequestTest : public ScheduleWindowTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuildRequestTest, AsksThePlatformInOrder)
{
    const RebuildCase& c = GetParam();
    WriteTasks(c.tasks);
    m_now = c.now;
    TMainForm& form = Make();
    EXPECT_EQ(RebuildRequests(), c.requests);
    EXPECT_EQ(form.TickRunning(), c.tick);
    EXPECT_EQ(Timer1().isActive(), c.tick);
}

// Every rebuild starts with kStart; kWake follows when the file holds any task, and the rebuild
// ends by arming or cancelling the wake timer.
const QStringList kStart{"SetScreenSaver 1", "EnableDebugPrivilege", "KillTask Pelmora.exe"};
const QStringList kWake{"EnableDebugPrivilege", "KillTask Pelmora.exe"};

// SetScreenSaver 0 appears only where a macro task is still waiting, and a passed macro adds none.
// The wake timer is armed at the earliest enabled power-on task still ahead, in UTC: 2008-03-15
// 07:00 at UTC+1 is 06:00Z. A passed or disabled one cancels it.
const RebuildCase kRebuildCases[] = {
    {"WorkedExamples",
     {kNightShutdown, kPowerOn, kBreak, kBackup, kCarols, kTerminate, kWeekendMacro},
     At(2008, 3, 14, 10, 15, 30, 250),
     kStart + QStringList{"SetScreenSaver 0"} + kWake + QStringList{"ArmWakeTimer 2008-03-15T06:00:00Z"},
     true},
    // Armed now in winter time for a moment in summer time: the offset of the moment counts.
    {"PowerOnAcrossTheChangeToSummerTime",
     {Line("07:00:00", "Enabled", "l2-2024-3-31", kPowerOnField, "Power-on", "Wake")},
     At(2024, 3, 30, 12, 0, 0),
     kStart + kWake + QStringList{"ArmWakeTimer 2024-03-31T05:00:00Z"},
     true},
    {"EarliestOfTwoPowerOnTasks",
     {Line("06:30:00", "Enabled", "l2-2024-6-3", kPowerOnField, "Power-on", "Later"),
      Line("07:00:00", "Enabled", "l2-2024-6-2", kPowerOnField, "Power-on", "Sooner")},
     At(2024, 6, 1, 20, 0, 0),
     kStart + kWake + QStringList{"ArmWakeTimer 2024-06-02T05:00:00Z"},
     true},
    {"PowerOnPassed",
     {Line("07:00:00", "Enabled", "l2-2024-5-31", kPowerOnField, "Power-on", "Gone")},
     At(2024, 6, 1, 20, 0, 0),
     kStart + kWake + QStringList{"CancelWakeTimer"},
     true},
    {"PowerOnDisabled",
     {Line("07:00:00", "Disabled", "l2-2024-6-2", kPowerOnField, "Power-on", "Off")},
     At(2024, 6, 1, 20, 0, 0),
     kStart + kWake + QStringList{"CancelWakeTimer"},
     true},
    {"MacroWaiting",
     {Line("03:15:00", "Enabled", "l1-EveryDay", kMacroField, "Macro:/home/u/a.mco", "Replay")},
     At(2024, 6, 1, 20, 0, 0),
     kStart + QStringList{"SetScreenSaver 0"} + kWake + QStringList{"CancelWakeTimer"},
     true},
    {"MacroPassed",
     {Line("03:15:00", "Enabled", "l2-2024-5-1", kMacroField, "Macro:/home/u/a.mco", "Replay")},
     At(2024, 6, 1, 20, 0, 0),
     kStart + kWake + QStringList{"CancelWakeTimer"},
     true},
    {"EmptyFile", {}, At(2024, 6, 1, 20, 0, 0), kStart + QStringList{"CancelWakeTimer"}, false},
};

// Names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Cases, RebuildRequestTest, ::testing::ValuesIn(kRebuildCases),
                         [](const ::testing::TestParamInfo<RebuildCase>& c) { return c.param.name; });

// With no task file the list shows a placeholder row, the hint names no event, no file gets
// created, and Timer1 stays off until a rebuild finds a task.
TEST_F(ScheduleWindowTest, NoTaskFileShowsNoTaskAndLeavesTheTickStopped)
{
    TMainForm& form = Make();
    EXPECT_EQ(RebuildRequests(), kStart + QStringList{"CancelWakeTimer"});
    EXPECT_EQ(ListLines(), QStringList{"No Task."});
    EXPECT_EQ(form.Tray().Hint(), "Upcoming event:None\nLast event:None");
    EXPECT_FALSE(form.TickRunning());
    EXPECT_FALSE(Timer1().isActive());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(TaskFilePath(DataDir()))));

    // A task added later starts the tick with the next rebuild.
    WriteTasks({Daily("22:30:00", "Late")});
    form.RebuildSchedule();
    EXPECT_TRUE(form.TickRunning());
    EXPECT_EQ(ListLines(), QStringList{" Waiting ---- Daily ---- 22:30:00 ---- Late"});
}

// Timer1 is aimed at one millisecond past the next due second: at 08:00:00.250 the 08:00:05 task
// gives 5000 - 250 + 1 = 4751 ms, and a tick at 08:00:03.007 aims 1993 + 1 = 1994 ms ahead.
TEST_F(ScheduleWindowTest, TickIsAimedJustAfterTheNextDueSecond)
{
    WriteTasks({Daily("08:00:05", "Soon"), Daily("22:30:00", "Late")});
    for (const int millisecond : {0, 250, 999}) {
        m_now = At(2024, 6, 1, 8, 0, 0, millisecond);
        TMainForm& form = Make();
        EXPECT_TRUE(Timer1().isSingleShot());
        EXPECT_EQ(Timer1().timerType(), Qt::PreciseTimer);
        EXPECT_EQ(Timer1().interval(), 5001 - millisecond) << millisecond;
        // Every tick aims the next one afresh from the clock.
        m_now = At(2024, 6, 1, 8, 0, 3, 7);
        form.Timer1Timer();
        EXPECT_EQ(Timer1().interval(), 1994);
        EXPECT_TRUE(Timer1().isActive());
    }
}

// Nothing due before midnight, or nothing due at all: the tick sleeps until the date changes.
TEST_F(ScheduleWindowTest, TickWithNothingDueTodayIsAimedAtMidnight)
{
    const std::string passedOnce =
        Line("09:00:00", "Enabled", "l2-2024-5-1", kShowMessageField, "Show Message:x", "Old");
    for (const std::vector<std::string>& tasks :
         {std::vector<std::string>{Daily("07:00:00", "Morning")}, std::vector<std::string>{passedOnce}}) {
        WriteTasks(tasks);
        m_now = At(2024, 6, 1, 23, 0, 0, 500);
        Make();
        EXPECT_TRUE(Timer1().isActive());
        // From 23:00:00.500 midnight is 3599500 ms away, and one millisecond more gives this
        // value.
        EXPECT_EQ(Timer1().interval(), 3600 * 1000 - 499);
    }
}

// A rebuild that comes after a due second the tick has not examined yet (the tick was held up)
// dates the task still in that second, so the late tick fires it instead of finding it tomorrow.
TEST_F(ScheduleWindowTest, RebuildBeforeALateTickLeavesTheDueTaskToIt)
{
    struct Case {
        const char* name;
        LocalMoment rebuild;
        LocalMoment tick;
    };
    // In both cases the last tick ran at 11:59:59.005 and the rebuild comes after 12:00:00 but
    // before the next tick, so Noon is still dated today and Timer1 is aimed at once, with
    // interval 0.
    const Case cases[] = {
        {"InItsSecond", At(2024, 6, 1, 12, 0, 0, 400), At(2024, 6, 1, 12, 0, 0, 600)},
        {"SecondsAfter", At(2024, 6, 1, 12, 0, 2, 900), At(2024, 6, 1, 12, 0, 3, 100)},
    };
    for (const Case& c : cases) {
        // Each round rewrites the file and makes a new window.
        WriteTasks({Daily("12:00:00", "Noon"), Daily("18:00:00", "Evening")});
        m_fired.clear();
        m_now = At(2024, 6, 1, 11, 59, 58, 5);
        TMainForm& form = Make();
        TickAt(At(2024, 6, 1, 11, 59, 59, 5));
        m_now = c.rebuild;
        form.RebuildSchedule();
        EXPECT_EQ(form.Schedule().Table().At(1).nextDate, "2024-6-1") << c.name;
        EXPECT_EQ(Timer1().interval(), 0) << c.name;
        TickAt(c.tick);
        EXPECT_EQ(m_fired, std::vector<std::string>{"Noon"}) << c.name;
    }
}

// The tick is aimed only a millisecond past the second; one that still lands just before it
// costs a millisecond or two, never the second.
TEST_F(ScheduleWindowTest, TickLandingJustBeforeItsSecondAimsAgainAtOnce)
{
    WriteTasks({Daily("12:00:00", "Noon")});
    m_now = At(2024, 6, 1, 11, 59, 58, 1);
    Make();
    TickAt(At(2024, 6, 1, 11, 59, 59, 1));
    // The tick before aimed at 12:00:00.001; this one lands at 11:59:59.999, fires nothing, and
    // aims 1 + 1 = 2 ms ahead.
    TickAt(At(2024, 6, 1, 11, 59, 59, 999));
    EXPECT_TRUE(m_fired.empty());
    EXPECT_EQ(Timer1().interval(), 2);
    TickAt(At(2024, 6, 1, 12, 0, 0, 1));
    EXPECT_EQ(m_fired, std::vector<std::string>{"Noon"});
}

TEST_F(ScheduleWindowTest, HintShowsOnly127CharactersAndTaskTextInItsCodePage)
{
    // A 200-character title makes the upcoming line longer than the hint keeps; only its first 127
    // characters remain.
    const std::string title(200, 'x');
    WriteTasks({Daily("22:30:00", title), Daily("23:00:00", "Caf\xe9 \xe0 minuit")});
    TMainForm& form = Make();
    const QString upcoming = "Upcoming event: Waiting - Daily - 22:30:00 - " + QString::fromStdString(title);
    EXPECT_EQ(form.Tray().Hint(), upcoming.left(127));
    // Bytes that are no UTF-8 come from an older task file in Windows-1252.
    EXPECT_EQ(ListLines().last(), QString::fromUtf8(" Waiting ---- Daily ---- 23:00:00 ---- Café à minuit"));
}

// Ticks of Timer1 around a daily task at 12:00:00, and how often it fires.
struct TickCase {
    const char* name;
    std::vector<LocalMoment> ticks;
    // Expected number of Noon firings; Evening at 18:00 is never reached by these ticks.
    std::size_t fires;
};

void PrintTo(const TickCase& c, std::ostream* out)
{
    *out << c.name;
}

class TickTest : public ScheduleWindowTest, public ::testing::WithParamInterface<TickCase> {};

// The window is made at 11:59:50; LastEventText puts a space after the colon only when an event
// exists.
TEST_P(TickTest, FiresEachOccurrenceOnce)
{
    WriteTasks({Daily("12:00:00", "Noon"), Daily("18:00:00", "Evening")});
    m_now = At(2024, 6, 1, 11, 59, 50);
    Make();
    for (const LocalMoment& tick : GetParam().ticks) {
        TickAt(tick);
    }
    EXPECT_EQ(m_fired, std::vector<std::string>(GetParam().fires, "Noon"));
    EXPECT_EQ(m_form->LastEventText(), GetParam().fires > 0
                                           ? "\n\rLast event: Passed - Daily - 12:00:00 - Noon"
                                           : "\n\rLast event:None");
    EXPECT_TRUE(m_form->TickRunning());
    EXPECT_TRUE(Timer1().isActive());
}

// A due second fires on the first tick inside it, or on a later tick after a skipped stretch: a
// tick five seconds after the one before still fires (11:59:56.005 to 12:00:01.005), while one at
// 12:00:05.005 after 11:59:59.990 does not. A tick before 12:00:00 never fires.
const TickCase kTickCases[] = {
    {"AtTheStartOfItsSecond", {At(2024, 6, 1, 11, 59, 59, 5), At(2024, 6, 1, 12, 0, 0, 0)}, 1},
    {"AtTheEndOfItsSecond", {At(2024, 6, 1, 11, 59, 59, 5), At(2024, 6, 1, 12, 0, 0, 999)}, 1},
    {"AsTheVeryFirstTick", {At(2024, 6, 1, 12, 0, 0, 400)}, 1},
    // The rebuild after firing at 12:00:00.000 still dates it today: its time is not passed yet.
    {"SeveralTicksInItsSecond",
     {At(2024, 6, 1, 12, 0, 0, 0), At(2024, 6, 1, 12, 0, 0, 500), At(2024, 6, 1, 12, 0, 0, 999),
      At(2024, 6, 1, 12, 0, 1, 5)},
     1},
    // The second in between had no tick of its own.
    {"TickJustBeforeAndJustAfter", {At(2024, 6, 1, 11, 59, 59, 990), At(2024, 6, 1, 12, 0, 1, 5)}, 1},
    {"LateByTheLongestBridgedGap", {At(2024, 6, 1, 11, 59, 56, 5), At(2024, 6, 1, 12, 0, 1, 5)}, 1},
    {"LateByMoreThanTheGap", {At(2024, 6, 1, 11, 59, 59, 990), At(2024, 6, 1, 12, 0, 5, 5)}, 0},
    {"NotYet", {At(2024, 6, 1, 11, 59, 58, 5), At(2024, 6, 1, 11, 59, 59, 5)}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, TickTest, ::testing::ValuesIn(kTickCases),
                         [](const ::testing::TestParamInfo<TickCase>& c) { return c.param.name; });

// After Noon fires, the hint's upcoming part moves to Evening and its last part names Noon; the
// hint breaks lines with \n alone, unlike LastEventText.
TEST_F(ScheduleWindowTest, HintNamesTheTaskThatFiredLast)
{
    WriteTasks({Daily("12:00:00", "Noon"), Daily("18:00:00", "Evening")});
    m_now = At(2024, 6, 1, 11, 59, 59, 5);
    TMainForm& form = Make();
    form.Timer1Timer();
    TickAt(At(2024, 6, 1, 12, 0, 0, 5));
    EXPECT_EQ(
        form.Tray().Hint(),
        "Upcoming event: Waiting - Daily - 18:00:00 - Evening\nLast event: Passed - Daily - 12:00:00 - Noon");
    // The rebuild after the firing has dated it tomorrow, after the evening task.
    EXPECT_EQ(form.Schedule().Table().At(2).nextDate, "2024-6-2");
    EXPECT_EQ(ListLines().last(), " Waiting ---- Daily ---- 12:00:00 ---- Noon");

    // It stays so until the next firing, across rebuilds.
    m_now = At(2024, 6, 1, 13, 0, 0);
    form.RebuildSchedule();
    EXPECT_TRUE(form.Tray().Hint().endsWith("Last event: Passed - Daily - 12:00:00 - Noon"));
}

// Noon fires once; then the clock goes back three seconds, and although the rebuild dates Noon
// today again, ticks at 11:59:58, 11:59:59 and 12:00:00 do not fire it a second time.
TEST_F(ScheduleWindowTest, ClockSetBackOverAFiredTaskDoesNotFireItAgain)
{
    WriteTasks({Daily("12:00:00", "Noon")});
    m_now = At(2024, 6, 1, 11, 59, 59, 5);
    TMainForm& form = Make();
    form.Timer1Timer();
    TickAt(At(2024, 6, 1, 12, 0, 0, 5));
    ASSERT_EQ(m_fired.size(), 1u);

    // Set back by a few seconds: the rebuild dates it today again, at the second it fired in.
    m_now = At(2024, 6, 1, 11, 59, 57, 5);
    form.RebuildSchedule();
    ASSERT_EQ(form.Schedule().Table().At(1).nextDate, "2024-6-1");
    for (const int second : {58, 59}) {
        TickAt(At(2024, 6, 1, 11, 59, second, 5));
    }
    TickAt(At(2024, 6, 1, 12, 0, 0, 5));
    EXPECT_EQ(m_fired.size(), 1u);
}

// The file lists Second before First; one tick at 12:00:02.010 after one at 11:59:59.995 covers
// both due seconds and fires them in time order.
TEST_F(ScheduleWindowTest, LateTickFiresTasksOfConsecutiveSecondsInTheirOrder)
{
    WriteTasks({Daily("12:00:01", "Second"), Daily("12:00:00", "First")});
    m_now = At(2024, 6, 1, 11, 59, 50);
    Make();
    TickAt(At(2024, 6, 1, 11, 59, 59, 995));
    TickAt(At(2024, 6, 1, 12, 0, 2, 10));
    EXPECT_EQ(m_fired, (std::vector<std::string>{"First", "Second"}));
}

// The hook runs inside the firing tick: Timer1 and the tick flag must both be off and no rebuild
// sent yet; exactly one rebuild follows, and the tick runs again.
TEST_F(ScheduleWindowTest, TaskIsCarriedOutWithTheTickStoppedAndRebuiltAfter)
{
    WriteTasks({Daily("12:00:00", "Noon")});
    m_now = At(2024, 6, 1, 11, 59, 59, 5);
    // Starts at values that fail both checks, so a hook that never runs cannot pass.
    bool tickDuringTask = true;
    int rebuildsDuringTask = -1;
    m_hooks.executeTask = [&](std::size_t position) {
        EXPECT_EQ(position, 1u);
        tickDuringTask = m_form->TickRunning() || Timer1().isActive();
        rebuildsDuringTask = Rebuilds();
    };
    Make();
    m_form->Timer1Timer();
    // Drops the start-up rebuild, so Rebuilds counts only those caused by the firing tick.
    m_platform.log->ClearLines();
    TickAt(At(2024, 6, 1, 12, 0, 0, 5));
    EXPECT_FALSE(tickDuringTask);
    EXPECT_EQ(rebuildsDuringTask, 0);
    EXPECT_EQ(Rebuilds(), 1);
    EXPECT_TRUE(m_form->TickRunning());
}

// Clock-watch runs every 30 seconds after a rebuild at `start`.
struct WatchCase {
    const char* name;
    LocalMoment start;
    std::vector<LocalMoment> runs;
    // Rebuilds expected over all runs, not counting the one at construction.
    int rebuilds;
};

void PrintTo(const WatchCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClockWatchTest : public ScheduleWindowTest, public ::testing::WithParamInterface<WatchCase> {};

// After the runs the stored clock-watch record equals the record for the last run, whether a
// rebuild happened or not.
TEST_P(ClockWatchTest, RebuildsOnlyAfterAJumpOrANewDay)
{
    WriteTasks({Daily("22:30:00", "Late")});
    m_now = GetParam().start;
    TMainForm& form = Make();
    const int atStart = Rebuilds();
    for (const LocalMoment& run : GetParam().runs) {
        m_now = run;
        form.Timer5Timer();
    }
    EXPECT_EQ(Rebuilds() - atStart, GetParam().rebuilds);
    EXPECT_EQ(form.Schedule().ClockWatch(), ClockWatchRecordAt(GetParam().runs.back(), kFormat));
}

// `runs` moments, each half a minute after the one before, the first half a minute after `start`.
std::vector<LocalMoment> EveryHalfMinute(LocalMoment start, int runs)
{
    std::vector<LocalMoment> moments;
    for (int i = 1; i <= runs; ++i) {
        LocalMoment m = start;
        // Counts seconds within the hour and carries whole hours into hour but not into the date,
        // so runs must end before midnight; 10:58:15 with i = 4 gives 3495 + 120 = 3615 s, so
        // 11:00:15.
        const int seconds = start.time.minute * 60 + start.time.second + i * 30;
        m.time.hour += seconds / 3600;
        m.time.minute = seconds / 60 % 60;
        m.time.second = seconds % 60;
        moments.push_back(m);
    }
    return moments;
}

// Runs 30 s apart stay quiet, also across 11:00; a jump of 75 minutes forward, 10 minutes back or
// onto a new date rebuilds once.
const WatchCase kWatchCases[] = {
    // Quiet runs keep their record, so minute after minute and into the next hour stays quiet.
    {"QuietAcrossAnHour", At(2024, 6, 1, 10, 58, 15), EveryHalfMinute(At(2024, 6, 1, 10, 58, 15), 12), 0},
    {"JumpForward", At(2024, 6, 1, 10, 30, 0), {At(2024, 6, 1, 11, 45, 0)}, 1},
    {"SetBackTenMinutes", At(2024, 6, 1, 10, 30, 0), {At(2024, 6, 1, 10, 20, 30)}, 1},
    {"OneMinuteOn", At(2024, 6, 1, 10, 30, 50), {At(2024, 6, 1, 10, 31, 20)}, 0},
    {"Midnight", At(2024, 6, 1, 23, 59, 45), {At(2024, 6, 2, 0, 0, 15)}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClockWatchTest, ::testing::ValuesIn(kWatchCases),
                         [](const ::testing::TestParamInfo<WatchCase>& c) { return c.param.name; });

// Timer5 is single-shot and aimed one millisecond past midnight: from 23:59:30.250 that is 29750 +
// 1 = 29751 ms; the run after midnight aims a full day, 86400000 ms, ahead.
TEST_F(ScheduleWindowTest, ClockWatchIsAimedAtMidnightFromTheStart)
{
    m_now = At(2024, 6, 1, 23, 59, 30, 250);
    TMainForm& form = Make();
    QTimer* timer5 = form.findChild<QTimer*>(QStringLiteral("Timer5"));
    ASSERT_NE(timer5, nullptr);
    EXPECT_TRUE(timer5->isActive());
    EXPECT_TRUE(timer5->isSingleShot());
    EXPECT_EQ(timer5->interval(), 29751);

    // Landing a hair early it aims again; after midnight it rebuilds and aims at the next one.
    const int atStart = Rebuilds();
    m_now = At(2024, 6, 1, 23, 59, 59, 999);
    form.Timer5Timer();
    EXPECT_EQ(Rebuilds(), atStart);
    EXPECT_EQ(timer5->interval(), 2);
    m_now = At(2024, 6, 2, 0, 0, 0, 1);
    form.Timer5Timer();
    EXPECT_EQ(Rebuilds(), atStart + 1);
    EXPECT_TRUE(timer5->isActive());
    EXPECT_EQ(timer5->interval(), 24 * 3600 * 1000);
}

// Stands in for the kernel's report of a clock setting or a zone change.
class FakeClockChanges final : public ClockChanges {
public:
    // Keeps only the last handler given; an empty one means nobody listens.
    void SetClockChangedHandler(std::function<void()> changed) override { m_changed = std::move(changed); }
    // Calls the handler only when one is set.
    void Change() const
    {
        if (m_changed) {
            m_changed();
        }
    }
    bool Listened() const { return bool(m_changed); }

private:
    std::function<void()> m_changed;
};

// Every setting of the clock is dated anew at once, also a jump of exactly an hour, which looks
// like an ordinary hour passing to a watch that compares the time of day.
TEST_F(ScheduleWindowTest, ClockSettingRebuildsAtOnce)
{
    auto changes = std::make_shared<FakeClockChanges>();
    WriteTasks({Daily("11:00:00", "Eleven")});
    m_now = At(2024, 6, 1, 10, 30, 0);
    MainFormServices services = Services();
    services.clock = [this] { return m_now; };
    services.timeFormat = kFormat;
    services.clockChanges = changes;
    // Built by hand instead of with Make, so this window gets the clockChanges above.
    m_form = std::make_unique<TMainForm>(std::move(services));
    ASSERT_TRUE(changes->Listened());
    EXPECT_EQ(m_form->Schedule().Table().At(1).nextDate, "2024-6-1");
    const int atStart = Rebuilds();

    // Exactly one hour on: 11:00 has passed, so the rebuild dates the task tomorrow and Timer1
    // sleeps until midnight, 12 h 30 min away, plus 1 ms.
    m_now = At(2024, 6, 1, 11, 30, 0);
    changes->Change();
    EXPECT_EQ(Rebuilds(), atStart + 1);
    EXPECT_EQ(m_form->Schedule().Table().At(1).nextDate, "2024-6-2");
    EXPECT_EQ(Timer1().interval(), (12 * 3600 + 30 * 60) * 1000 + 1) << "aimed at midnight";

    // Destroying the window leaves the source with no handler.
    m_form.reset();
    EXPECT_FALSE(changes->Listened()) << "a runner that is gone is not called";
}

// A folder at the task file's path is reported once, path included; the list shows the
// placeholder, Timer1 stays off, later rebuilds add no box, and saving fails without removing the
// folder.
TEST_F(ScheduleWindowTest, UnreadableTaskFileIsToldOnceAndNeverSavedOver)
{
    // A folder in place of the file: it opens, but reading it fails.
    const QString taskFile = QString::fromStdString(TaskFilePath(DataDir()));
    ASSERT_TRUE(QDir().mkdir(taskFile));
    TMainForm& form = Make();
    ProcessPendingEvents();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("The scheduled tasks could not be read"))
        << m_boxes.first().toStdString();
    EXPECT_TRUE(m_boxes.first().contains(taskFile));
    EXPECT_EQ(ListLines(), QStringList{"No Task."});
    EXPECT_FALSE(form.TickRunning());

    form.RebuildSchedule();
    ProcessPendingEvents();
    EXPECT_EQ(m_boxes.size(), 1);
    EXPECT_NE(form.Schedule().SaveTaskLines({Daily("08:00:00", "New")}).error, "");
    EXPECT_TRUE(QFileInfo(taskFile).isDir());

    // Readable again, then unreadable again: that is news once more.
    ASSERT_TRUE(QDir().rmdir(taskFile));
    WriteTasks({Daily("08:00:00", "Back")});
    form.RebuildSchedule();
    // This save must succeed so a file exists that can be removed and replaced by a folder again.
    EXPECT_EQ(form.Schedule().SaveTaskLines(form.Schedule().TaskLines()).error, "");
    ASSERT_TRUE(QFile::remove(taskFile));
    ASSERT_TRUE(QDir().mkdir(taskFile));
    form.RebuildSchedule();
    ProcessPendingEvents();
    EXPECT_EQ(m_boxes.size(), 2);
}

}  // namespace
