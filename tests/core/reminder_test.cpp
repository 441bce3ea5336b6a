/*
 * Checks the reminder logic without any window: MakeReminderTexts builds the lines shown for a
 * request, ReminderCountdown is a state machine driven by timer ticks and user choices,
 * HiddenRemindersHint and TrayHintWithReminders build tray text for reminders counting out of
 * sight, and PlanReminderAction turns a request into executor steps. A LangLookup supplies each
 * translated text, so a lookup that echoes its key shows which text the code asked for. The
 * countdown tests walk one object through sequences of ticks, menu, close and finish calls and
 * check which states still let a tick act.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/executor/event_action.h"
#include "core/executor/hidden_reminder_hint.h"
#include "core/executor/reminder_countdown.h"
#include "core/executor/reminder_texts.h"

namespace quorvel {
namespace {

// Shows which key each text was looked up with.
class KeyLookup final : public LangLookup {
public:
    // The default text in the second argument is ignored, so the output depends only on the key.
    std::string Str(std::string_view key, std::string_view) const override
    {
        return "<" + std::string(key) + ">";
    }
};

ReminderRequest Request(ReminderEvent event, std::string target = {}, std::string parameters = {})
{
    // Every request has the title "Evening" and 10 as its last field; only event, target and
    // parameters vary.
    return ReminderRequest{event, std::move(target), std::move(parameters), "Evening", 10};
}

TEST(ReminderTexts, NameTheEventAndItsTarget)
{
    struct Case {
        ReminderEvent event;
        const char* eventLine;
    };
    // Target "T" shows where the target goes in each line; the Macro line begins with "Macro:"
    // rather than "Event:".
    const Case cases[] = {
        {ReminderEvent::CloseMonitor, "Event: Close Monitor"},
        {ReminderEvent::KillTask, "Event: Close Program T"},
        {ReminderEvent::OpenEXE, "Event: Open Program T"},
        {ReminderEvent::LogOff, "Event: Log Off"},
        {ReminderEvent::LockWS, "Event: Lock Computer"},
        {ReminderEvent::Reboot, "Event: Restart"},
        {ReminderEvent::Open, "Event: Open T"},
        {ReminderEvent::Macro, "Macro: T"},
        {ReminderEvent::Openhttp, "Event: Open T"},
        {ReminderEvent::StandBy, "Event: Stand By"},
        {ReminderEvent::Hibernate, "Event: Hibernate"},
        {ReminderEvent::ShutDown, "Event: Shut Down"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the event's keyword to any failure in this iteration, so a failing
        // case names its event.
        SCOPED_TRACE(ReminderEventKeyword(c.event));
        const ReminderTexts texts = MakeReminderTexts(Request(c.event, "T"), EnglishLookup());
        EXPECT_EQ(texts.eventLine, c.eventLine);
        EXPECT_EQ(texts.titleLine, "Task Title: Evening");
        EXPECT_EQ(texts.waitNotice, "Notice! The following scheduled task waiting for confirm!");
        // Each event's own keyword is its language key.
        const ReminderTexts keyed = MakeReminderTexts(Request(c.event), KeyLookup());
        // With KeyLookup the event line starts with the bracketed key, so cutting after the first
        // '>' leaves just the key that was looked up.
        EXPECT_EQ(keyed.eventLine.substr(0, keyed.eventLine.find('>') + 1),
                  "<" + std::string(ReminderEventKeyword(c.event)) + ">");
    }
}

TEST(ReminderTexts, ShowAParameterLineOnlyForAProgramWithParameters)
{
    // Parameters are shown as given, quotes and blanks included.
    EXPECT_EQ(MakeReminderTexts(Request(ReminderEvent::OpenEXE, "/usr/bin/tool", "-x 'a b'"), EnglishLookup())
                  .parameterLine,
              std::optional<std::string>("Parameter: -x 'a b'"));
    EXPECT_EQ(
        MakeReminderTexts(Request(ReminderEvent::OpenEXE, "/usr/bin/tool"), EnglishLookup()).parameterLine,
        std::nullopt);
    // An Open event gets no parameter line even when parameters are present.
    EXPECT_EQ(MakeReminderTexts(Request(ReminderEvent::Open, "/x", "-x"), EnglishLookup()).parameterLine,
              std::nullopt);

    const ReminderTexts keyed = MakeReminderTexts(Request(ReminderEvent::OpenEXE, "p", "-x"), KeyLookup());
    // The title text runs straight on into the title, while the parameter text is followed by one
    // blank.
    EXPECT_EQ(keyed.titleLine, "<Title>Evening");
    EXPECT_EQ(keyed.parameterLine, std::optional<std::string>("<Param> -x"));
    EXPECT_EQ(keyed.waitNotice, "<Wait>");
}

TEST(ReminderCountdown, CountsDownAndActsOnTheTenthTick)
{
    ReminderCountdown count(10);
    EXPECT_TRUE(count.TimerArmed());
    EXPECT_TRUE(count.ShowsNumber());
    EXPECT_EQ(count.Remaining(), 10);
    for (int tick = 1; tick < 10; ++tick) {
        EXPECT_FALSE(count.Tick()) << "tick " << tick;
        EXPECT_EQ(count.Remaining(), 10 - tick);
    }
    // Only the tenth tick returns true, when the action is due; remaining is then 0 and the timer
    // is stopped.
    EXPECT_TRUE(count.Tick());
    EXPECT_EQ(count.Remaining(), 0);
    EXPECT_TRUE(count.ShowsNumber());
    EXPECT_FALSE(count.TimerArmed());
    // A further tick returns false, so a tick already queued when the timer stopped cannot run the
    // action twice.
    EXPECT_FALSE(count.Tick()) << "a tick queued before the timer stopped acts again";

    count.ActionFinished(true);
    EXPECT_TRUE(count.IsClosed());
    EXPECT_FALSE(count.Immediately());
    // Countdown() still gives the starting value after the count has run out.
    EXPECT_EQ(count.Countdown(), 10);
}

TEST(ReminderCountdown, ZeroOrLessWaitsForTheUser)
{
    // Zero and negative starts skip counting and begin in Waiting with no number shown.
    for (const int countdown : {0, -1}) {
        ReminderCountdown count(countdown);
        EXPECT_EQ(count.CurrentState(), ReminderCountdown::State::Waiting);
        EXPECT_FALSE(count.ShowsNumber());
        for (int tick = 0; tick < 5; ++tick) {
            EXPECT_FALSE(count.Tick());
        }
        EXPECT_TRUE(count.Immediately());
    }
}

TEST(ReminderCountdown, UserChoicesStopTheCount)
{
    ReminderCountdown waiting(10);
    waiting.Tick();
    // WaitAlong after one tick stops the timer and hides the number; no later tick acts.
    waiting.WaitAlong();
    EXPECT_FALSE(waiting.TimerArmed());
    EXPECT_FALSE(waiting.ShowsNumber());
    for (int tick = 0; tick < 20; ++tick) {
        EXPECT_FALSE(waiting.Tick());
    }
    EXPECT_FALSE(waiting.IsClosed());
    // Waiting along leaves the window open, and Immediately() stays true.
    EXPECT_TRUE(waiting.Immediately());

    ReminderCountdown cancelled(10);
    cancelled.Close();
    EXPECT_TRUE(cancelled.IsClosed());
    // After Close nothing else takes effect: ticks do not act, Immediately and BeginPostpone
    // return false, and WaitAlong does not reopen it.
    EXPECT_FALSE(cancelled.Tick());
    EXPECT_FALSE(cancelled.Immediately());
    EXPECT_FALSE(cancelled.BeginPostpone());
    cancelled.WaitAlong();
    EXPECT_TRUE(cancelled.IsClosed());

    ReminderCountdown postponed(10);
    // BeginPostpone succeeds on a fresh count and stops its timer.
    EXPECT_TRUE(postponed.BeginPostpone());
    EXPECT_FALSE(postponed.TimerArmed());
    EXPECT_FALSE(postponed.Tick());
}

TEST(ReminderCountdown, AnActionThatCouldNotRunLeavesTheWindowWaiting)
{
    ReminderCountdown count(10);
    ASSERT_TRUE(count.Immediately());
    // Passing false reports that the action could not run; the window stays open, stops counting
    // and hides its number, so it now waits for the user.
    count.ActionFinished(false);
    EXPECT_FALSE(count.IsClosed());
    EXPECT_FALSE(count.TimerArmed());
    EXPECT_FALSE(count.ShowsNumber());
    EXPECT_FALSE(count.Tick());
    EXPECT_TRUE(count.Immediately());
}

// The "Waiting >>" menu is open: the user is choosing a later time, so nothing may fire meanwhile.
TEST(ReminderCountdown, TheWaitingMenuPausesTheCountUntilItClosesWithoutAChoice)
{
    ReminderCountdown count(5);
    count.Tick();
    EXPECT_TRUE(count.PauseForMenu());
    EXPECT_FALSE(count.TimerArmed());
    for (int tick = 0; tick < 10; ++tick) {
        EXPECT_FALSE(count.Tick()) << "acted while the menu was open";
    }
    // The one tick before the menu took 5 to 4, and ticks while paused leave it there.
    EXPECT_EQ(count.Remaining(), 4);
    EXPECT_TRUE(count.ResumeAfterMenu());
    EXPECT_TRUE(count.TimerArmed());
    // A second resume returns false and arms nothing.
    EXPECT_FALSE(count.ResumeAfterMenu()) << "resumed twice";
    EXPECT_FALSE(count.Tick());
    // Counting goes on from where it paused, 4 to 3.
    EXPECT_EQ(count.Remaining(), 3);

    // A choice made in the menu stands when it closes.
    using Choice = void (*)(ReminderCountdown&);
    // Each choice is made while the menu is open; afterwards ResumeAfterMenu must return false and
    // the timer stay off.
    const Choice choices[] = {
        [](ReminderCountdown& c) { c.WaitAlong(); },
        [](ReminderCountdown& c) { c.BeginPostpone(); },
        [](ReminderCountdown& c) { c.Close(); },
    };
    for (const Choice choose : choices) {
        ReminderCountdown chosen(5);
        ASSERT_TRUE(chosen.PauseForMenu());
        choose(chosen);
        EXPECT_FALSE(chosen.ResumeAfterMenu());
        EXPECT_FALSE(chosen.TimerArmed());
        EXPECT_FALSE(chosen.Tick());
    }

    // Nothing to pause while waiting.
    ReminderCountdown waiting(0);
    // A count started at zero has no timer to pause, so both menu calls return false.
    EXPECT_FALSE(waiting.PauseForMenu());
    EXPECT_FALSE(waiting.ResumeAfterMenu());
    EXPECT_FALSE(waiting.TimerArmed());
}

TEST(ReminderCountdown, TheTitleBarHidesACountingReminderAndClosesAWaitingOne)
{
    ReminderCountdown counting(5);
    // Closing from the title bar only hides a counting reminder; its timer keeps running.
    EXPECT_EQ(counting.TitleBarClose(), ReminderCountdown::TitleBarOutcome::Hide);
    EXPECT_TRUE(counting.IsHidden());
    EXPECT_TRUE(counting.CountsOutOfSight());
    EXPECT_TRUE(counting.TimerArmed());
    // Once shown again it no longer counts out of sight.
    counting.ShowAgain();
    EXPECT_FALSE(counting.CountsOutOfSight());

    ReminderCountdown waiting(5);
    waiting.WaitAlong();
    // A reminder already waiting is closed instead of hidden.
    EXPECT_EQ(waiting.TitleBarClose(), ReminderCountdown::TitleBarOutcome::Close);
    EXPECT_TRUE(waiting.IsClosed());
    EXPECT_FALSE(waiting.CountsOutOfSight());

    // Its action could not run at zero: it waits for the user, who must see it.
    ReminderCountdown failed(1);
    failed.TitleBarClose();
    ASSERT_TRUE(failed.Tick());
    failed.ActionFinished(false);
    // The hidden reminder becomes visible again once its action fails, since it now waits for the
    // user.
    EXPECT_FALSE(failed.IsHidden());
}

TEST(HiddenRemindersHint, NamesEachReminderCountingOutOfSightSoonestFirst)
{
    ReminderCountdown shutDown(30);
    ReminderCountdown restart(20);
    ReminderCountdown inSight(5);
    ReminderCountdown cancelled(10);
    // All three are hidden; cancelled is then closed, and shutDown ticks once, to 29, and pauses
    // for its menu.
    for (ReminderCountdown* hidden : {&shutDown, &restart, &cancelled}) {
        hidden->TitleBarClose();
    }
    cancelled.Close();
    shutDown.Tick();
    shutDown.PauseForMenu();  // still to come once the menu closes

    const std::vector<ReminderHintSource> reminders{{shutDown, "Event: Shut Down"},
                                                    {inSight, "Event: Lock Computer"},
                                                    {restart, "Event: Restart"},
                                                    {cancelled, "Event: Log Off"}};
    // Only restart and shutDown are listed: inSight is visible and cancelled is closed. They are
    // ordered by remaining seconds, 20 before 29, joined by one line break with none at the end;
    // the paused shutDown still counts.
    EXPECT_EQ(HiddenRemindersHint(reminders, EnglishLookup()),
              "Event: Restart in 20 secs.\nEvent: Shut Down in 29 secs.");
    // A span holding only the visible reminder gives an empty string.
    EXPECT_EQ(HiddenRemindersHint(std::span(reminders).subspan(1, 1), EnglishLookup()), "");

    // Its language's pattern; one the formatter refuses falls back to the English one.
    class Translated final : public LangLookup {
    public:
        explicit Translated(std::string pattern) : m_pattern(std::move(pattern)) {}
        std::string Str(std::string_view key, std::string_view) const override
        {
            // Every key other than "HiddenCount" yields "?", so only the hint pattern is
            // translated.
            return key == "HiddenCount" ? m_pattern : "?";
        }

    private:
        std::string m_pattern;
    };
    const std::vector<ReminderHintSource> one{{restart, "Ereignis: Neu starten"}};
    // A pattern with %s before %d is used as given.
    EXPECT_EQ(HiddenRemindersHint(one, Translated("%s in %d Sek.")), "Ereignis: Neu starten in 20 Sek.");
    // "%d %s" takes the values in the other order, so it is refused and the English " in 20 secs."
    // form is used.
    EXPECT_EQ(HiddenRemindersHint(one, Translated("%d %s")), "Ereignis: Neu starten in 20 secs.");
    // Percent signs inside the event text are copied literally, not read as a format.
    EXPECT_EQ(HiddenRemindersHint(std::vector<ReminderHintSource>{{restart, "100% %d"}}, EnglishLookup()),
              "100% %d in 20 secs.");
}

TEST(HiddenRemindersHint, GoesAheadOfTheScheduleHint)
{
    const std::string schedule = "Upcoming event:None\n\rLast event:None";
    // With no reminder text the schedule hint comes back unchanged.
    EXPECT_EQ(TrayHintWithReminders("", schedule), schedule);
    // Otherwise the reminder text comes first, joined to the schedule by one line break.
    EXPECT_EQ(TrayHintWithReminders("Event: Shut Down in 9 secs.", schedule),
              "Event: Shut Down in 9 secs.\n" + schedule);
}

TEST(PlanReminderAction, CarriesOutTheAnnouncedAction)
{
    ExecutorSettings settings;
    // With autoConnect set, the Openhttp plans below begin with DialConnection.
    settings.autoConnect = true;
    // Only "/m/ok.mco" loads, as two lines; any other macro file counts as unreadable.
    settings.loadMacro = [](const std::string& file) -> std::optional<std::vector<std::string>> {
        if (file == "/m/ok.mco") {
            return std::vector<std::string>{"", "10 K 65"};
        }
        return std::nullopt;
    };
    const auto describe = [&settings](const ReminderRequest& request) {
        const EventAction action = PlanReminderAction(request, settings);
        std::vector<std::string> lines;
        for (const ExecutorStep& step : action.steps) {
            lines.push_back(DescribeStep(step));
        }
        // The step descriptions in order, plus whether the action counts as carried out.
        return std::pair{lines, action.carriedOut};
    };
    using Result = std::pair<std::vector<std::string>, bool>;
    EXPECT_EQ(describe(Request(ReminderEvent::KillTask, "notepad.exe")),
              (Result{{"EnableDebugPrivilege", "KillTask(notepad.exe)"}, true}));
    EXPECT_EQ(describe(Request(ReminderEvent::OpenEXE, "/usr/bin/tool", "-x")),
              (Result{{"StartProgram(/usr/bin/tool, -x)"}, true}));
    // An empty program path plans no step yet still counts as carried out.
    EXPECT_EQ(describe(Request(ReminderEvent::OpenEXE, "", "-x")), (Result{{}, true}));
    EXPECT_EQ(describe(Request(ReminderEvent::Openhttp, "https://example.org")),
              (Result{{"DialConnection", "ShellOpen(https://example.org)"}, true}));
    EXPECT_EQ(describe(Request(ReminderEvent::Openhttp, "example.org/news")),
              (Result{{"DialConnection", "ShellOpen(http://example.org/news)"}, true}));
    EXPECT_EQ(describe(Request(ReminderEvent::Macro, "/m/ok.mco")),
              (Result{{"ReplayMacro(/m/ok.mco, 2 lines, 2000 ms)"}, true}));
    // A macro that cannot be loaded plans nothing and is reported as not carried out, unlike the
    // empty program path.
    EXPECT_EQ(describe(Request(ReminderEvent::Macro, "/m/gone.mco")), (Result{{}, false}));
    EXPECT_EQ(describe(Request(ReminderEvent::ShutDown)), (Result{{"PowerOffSystemForced"}, true}));
}

}  // namespace
}  // namespace quorvel
