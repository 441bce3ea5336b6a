/*
 * Tests the time-adjust dialog through its named widgets, with no real network or clock. Each test
 * builds a TAdjustForm from the fixture's settings store, modal host, clock, a fake fetch and a
 * PC-time source fixed at kPcTime, then clicks children and reads their labels. The modal host's
 * box hook records each message text in m_told and answers Ok, so a test can check what the user
 * would be told without a real message box. Fetching is asynchronous: GetTime waits for Button1 to
 * be enabled again, which marks the answer as handed to the window. The clock is either the
 * recorded platform clock, whose requests are listed as strings, or a RefusingClock that returns a
 * chosen outcome.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <memory>

#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/system_clock.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/modal/modal_host.h"
#include "ui/timesync/adjust_form.h"
#include "ui/timesync/adjust_form_opener.h"

using namespace quorvel;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

const TimeFormat kFormat{"%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y"};
// The server answer is 42 seconds ahead of the PC, so the two clock labels differ and can be told
// apart.
const sys_seconds kPcTime = sys_days{2026y / 12 / 13} + 1h;
const sys_seconds kServerTime = kPcTime + 42s;

// The clock the way the dialog shows it: local short date, three blanks, long time.
QString Shown(sys_seconds utc)
{
    // Converting through local time makes the expected text match the dialog whatever time zone
    // the test machine uses.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count()).toLocalTime();
    return local.toString(QStringLiteral("dd/MM/yyyy   HH:mm:ss"));
}

// A clock that refuses, as timedated or the kernel would.
class RefusingClock final : public SystemClock {
public:
    // Every call to SetSystemTime returns this one result, and the real clock is never touched.
    explicit RefusingClock(ClockSetResult result) : m_result(std::move(result)) {}
    ClockSetResult SetSystemTime(sys_seconds, ClockAuthorization authorization) override
    {
        // Each request is recorded, so a test can check both how many calls came and which
        // authorization was asked for.
        m_authorizations.push_back(authorization);
        return m_result;
    }
    // Public so that tests can read it after clicking.
    std::vector<ClockAuthorization> m_authorizations;

private:
    ClockSetResult m_result;
};

class AdjustFormTest : public ::testing::Test {
protected:
    // A widget application must exist before any form is built, and the fresh temporary folder
    // keeps settings from leaking between tests.
    void SetUp() override
    {
        test::EnsureApplication();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir.path().toStdString());
        // Answering Ok lets the dialog carry on as though the user had dismissed the box.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_told << box.text();
            return int(QMessageBox::Ok);
        });
    }

    // Assigning m_form destroys any form made earlier in the same test. Without a clock argument,
    // the recorded platform clock is used, and the PC time stays at kPcTime until the timer is
    // ticked by hand.
    TAdjustForm& Make(TimeServerFetch fetch, SystemClock* clock = nullptr)
    {
        m_form = std::make_unique<TAdjustForm>(AdjustFormServices{
            m_langMgr, m_modal, *m_settings, clock ? *clock : *m_platform.services.systemClock,
            std::move(fetch), kFormat, [] { return kPcTime; }});
        // Shown so that isVisible can tell whether a refusal left the window open.
        m_form->show();
        return *m_form;
    }

    // The fetch ignores the server name it is given. An empty answer is how a failed fetch looks
    // to the dialog.
    static TimeServerFetch Answering(std::optional<sys_seconds> answer)
    {
        return [answer](const std::string&) { return answer; };
    }

    template <typename T>
    T& Child(const char* name)
    {
        // Looks the child up by object name, and a missing one is reported with that name.
        T* child = m_form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    QString Text(const char* label) { return Child<QLabel>(label).text(); }

    // GetTime, then the answer as the window gets it.
    void GetTime()
    {
        // Button1 is disabled while the fetch runs. qWaitFor processes events, so the answer
        // posted back to the window is delivered before the button comes back.
        Child<QPushButton>("Button1").click();
        EXPECT_FALSE(Child<QPushButton>("Button1").isEnabled());
        EXPECT_TRUE(QTest::qWaitFor([this] { return Child<QPushButton>("Button1").isEnabled(); }));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    TLangMgr m_langMgr{LangMgrConfig{}};
    ModalHost m_modal;
    test::RecordedPlatform m_platform;
    // Declared after the services it refers to, so it is destroyed first, while those references
    // are still valid.
    std::unique_ptr<TAdjustForm> m_form;
    QStringList m_told;
};

TEST_F(AdjustFormTest, OpensWithTheStoredServerAndSwitchAndNoServerTime)
{
    // Written before Make, so the form reads the switch while it is being built.
    ASSERT_TRUE(m_settings->SetSwitch(settings::kTimeSyncAtStart, true).ok());
    TAdjustForm& form = Make(Answering(std::nullopt));
    EXPECT_EQ(form.windowTitle(), "Adjust Date/Time via Internet");
    auto& servers = Child<QComboBox>("ComboBox1");
    EXPECT_TRUE(servers.isEditable());
    // The list holds seven servers, and with nothing stored, the first one is current.
    EXPECT_EQ(servers.count(), 7);
    EXPECT_EQ(servers.currentText(), "time.nist.gov");
    EXPECT_EQ(servers.itemText(0), "time.nist.gov");
    EXPECT_TRUE(Child<QCheckBox>("CheckBox1").isChecked());
    EXPECT_EQ(Child<QCheckBox>("CheckBox1").text(), "Synchronize  while running");
    // Before any fetch, the server clock reads N/A, while the PC clock already shows the injected
    // time.
    EXPECT_EQ(Text("Label4"), "N/A");
    EXPECT_EQ(Text("Label5"), Shown(kPcTime));
}

TEST_F(AdjustFormTest, FetchedTimeTicksAndAdjustSetsItPlusOneSecondAndCloses)
{
    TAdjustForm& form = Make(Answering(kServerTime));
    Child<QComboBox>("ComboBox1").setCurrentText(QStringLiteral("time-b-g.nist.gov"));
    GetTime();
    // The chosen server is stored once a fetch has been made with it.
    EXPECT_EQ(m_settings->Read(settings::kTimeServer), "time-b-g.nist.gov");
    EXPECT_EQ(Text("Label4"), Shown(kServerTime));
    // Calling the timer slot directly advances both clocks by one second, with no wait on a real
    // timer.
    form.Timer1Timer();
    EXPECT_EQ(Text("Label4"), Shown(kServerTime + 1s));
    EXPECT_EQ(Text("Label5"), Shown(kPcTime + 1s));

    Child<QPushButton>("Button2").click();
    // The server time 01:00:42, plus one tick, gives 01:00:43, and Adjust adds one more second, so
    // the clock is set to 01:00:44 UTC.
    EXPECT_EQ(m_platform.Requests(), QStringList{"SetSystemTime 2026-12-13T01:00:44Z"});
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(m_told.isEmpty());
}

TEST_F(AdjustFormTest, FailedFetchSaysSoAndShowsNoServerTime)
{
    Make(Answering(std::nullopt));
    GetTime();
    EXPECT_EQ(m_told, QStringList{"Connects the server failed, please try again at later."});
    EXPECT_EQ(Text("Label4"), "N/A");
}

TEST_F(AdjustFormTest, AdjustWithoutAFetchedTimeSaysSoAndStaysOpen)
{
    TAdjustForm& form = Make(Answering(kServerTime));
    // Adjust is pressed before any fetch, so there is no server time to set.
    Child<QPushButton>("Button2").click();
    EXPECT_EQ(m_told, QStringList{"Server time error, please try again!"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(m_platform.Requests(), QStringList{});
}

// The outcome the refusing clock returns, paired with the exact message expected for it.
struct RefusalCase {
    ClockSetResult result;
    QString told;
};

// A clock that was not set is said plainly; the window stays for another try.
TEST_F(AdjustFormTest, ClockNotSetIsShownAndTheWindowStays)
{
    // Only the Failed outcome appends the clock's own detail text after the common prefix. For the
    // other two outcomes, the detail is replaced by an explanation.
    const RefusalCase cases[] = {
        {{ClockSetResult::Outcome::AutomaticSyncOn, "timedated: NTP is on"},
         "The clock was not set: this computer sets its clock from the network by itself. To set it from "
         "here, "
         "turn automatic time off in the system's date and time settings first."},
        {{ClockSetResult::Outcome::NotAllowed, "timedated: Access denied"},
         "The clock was not set: changing it needs an administrator's permission, which was not given."},
        {{ClockSetResult::Outcome::Failed, "clock_settime: Invalid argument"},
         "The clock was not set: clock_settime: Invalid argument"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        // m_told is shared by all the iterations, so each case starts from an empty list.
        m_told.clear();
        RefusingClock clock(c.result);
        TAdjustForm& form = Make(Answering(kServerTime), &clock);
        GetTime();
        Child<QPushButton>("Button2").click();
        EXPECT_EQ(m_told, QStringList{c.told});
        EXPECT_TRUE(form.isVisible());
        EXPECT_NE(form.result(), QDialog::Accepted);
        // A single request is made per Adjust, and it asks for interactive authorization.
        EXPECT_EQ(clock.m_authorizations, std::vector<ClockAuthorization>{ClockAuthorization::Interactive});
    }
}

TEST_F(AdjustFormTest, SwitchIsWrittenWhenClicked)
{
    Make(Answering(std::nullopt));
    // A fresh store starts with the switch off, so the first click turns it on. Each click is
    // written at once, with no need to close the dialog.
    Child<QCheckBox>("CheckBox1").click();
    EXPECT_TRUE(m_settings->IsOn(settings::kTimeSyncAtStart));
    Child<QCheckBox>("CheckBox1").click();
    EXPECT_FALSE(m_settings->IsOn(settings::kTimeSyncAtStart));
}

// The answer comes after the window has gone: it is dropped, nobody is told.
TEST_F(AdjustFormTest, AnswerForAClosedWindowIsDropped)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Serves only as a lifetime marker: it is captured into the fetch, so its expiry shows that
    // every copy of the fetch has been destroyed.
    auto alive = std::make_shared<int>(0);
    const std::weak_ptr<int> fetchAlive = alive;
    Make([released, alive](const std::string&) {
        // The fetch blocks here until the test releases it, which keeps the answer from arriving
        // before the form is gone.
        released.wait();
        return std::optional<sys_seconds>();
    });
    // After this, the only owners of the marker are the copies of the fetch.
    alive.reset();
    Child<QPushButton>("Button1").click();
    // The form is destroyed while its fetch is still blocked.
    m_form.reset();
    release.set_value();
    // The thread lets go of the fetch only after it has handed the answer over.
    EXPECT_TRUE(QTest::qWaitFor([&fetchAlive] { return fetchAlive.expired(); }));
    // Any answer posted back to the destroyed window is delivered now, so the empty m_told check
    // below is meaningful.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_told.isEmpty());
}

}  // namespace

namespace {

TEST_F(AdjustFormTest, OpeningWhileOpenRunsNoSecondDialog)
{
    // The opener is given the same services a form would get, with a fetch that fails.
    AdjustFormOpener opener(AdjustFormServices{m_langMgr, m_modal, *m_settings,
                                               *m_platform.services.systemClock, Answering(std::nullopt),
                                               kFormat, [] { return kPcTime; }});
    int runs = 0;
    // The hook stands in for running the dialog modally. It calls Open again while the dialog is
    // still running, to show that this nested call starts no second run.
    m_modal.SetDialogHook([&runs, &opener](QDialog&) {
        ++runs;
        opener.Open();
        return int(QDialog::Rejected);
    });
    opener.Open();
    EXPECT_EQ(runs, 1);
    opener.Open();
    // After the hook returns Rejected, the dialog is closed, so the next Open runs it again. That
    // run's nested Open is again ignored.
    EXPECT_EQ(runs, 2) << "a closed dialog is opened anew";
}

}  // namespace
