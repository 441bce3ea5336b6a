/*
 * Runs the adjust dialog over the real LinuxSystemClock, whose timedated is a python-dbusmock mock
 * on the fixture's system bus. The fetch and the PC-time source both return kServerTime, so Adjust
 * asks for one second past it. The clock's direct clock_settime hook fails the test if it is ever
 * reached, because timedated is running in every case here. Tests compare the mock's record of
 * changing calls with the messages caught by the box hook, and check whether the dialog closed.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <memory>

#include "../platform/support/mocked_timedated.h"
#include "core/settings/settings_store.h"
#include "platform/linux/linux_system_clock.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/modal/modal_host.h"
#include "ui/timesync/adjust_form.h"

using namespace quorvel;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

const TimeFormat kFormat{"%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y"};
const sys_seconds kServerTime = sys_days{2026y / 12 / 13} + 1h + 2min + 3s;

// The dialog over the real clock backend, whose timedated is python-dbusmock's.
class AdjustFormTimedatedTest : public MockedTimedated {
protected:
    void SetUp() override
    {
        test::EnsureApplication();  // a widget application before the mock's own would be made
        MockedTimedated::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir.path().toStdString());
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_told << box.text();
            return int(QMessageBox::Ok);
        });
        // The hook replaces the direct kernel call. It returns EPERM after recording a failure, so
        // reaching it both fails the test and looks like a refusal to the clock.
        m_clock = std::make_unique<LinuxSystemClock>(SystemBus(), [](const timespec&) {
            ADD_FAILURE() << "clock_settime was called although timedated runs";
            return EPERM;
        });
        // Both the fetch and the PC time return the same moment, so the shown server time and the
        // adjusted time follow from kServerTime alone.
        m_form = std::make_unique<TAdjustForm>(
            AdjustFormServices{m_langMgr, m_modal, *m_settings, *m_clock,
                               [](const std::string&) { return std::optional(kServerTime); }, kFormat,
                               [] { return kServerTime; }});
        m_form->show();
    }

    QPushButton& Button(const char* name)
    {
        return *m_form->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    void GetTimeAndAdjust()
    {
        Button("Button1").click();
        // Button1 becomes enabled again only once the fetched answer has reached the window, so
        // Adjust then has a server time to set.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Button("Button1").isEnabled(); }));
        Button("Button2").click();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    TLangMgr m_langMgr{LangMgrConfig{}};
    ModalHost m_modal;
    std::unique_ptr<LinuxSystemClock> m_clock;
    std::unique_ptr<TAdjustForm> m_form;
    QStringList m_told;
};

TEST_F(AdjustFormTimedatedTest, AdjustAsksTimedatedInteractivelyAndCloses)
{
    GetTimeAndAdjust();
    // timedated's SetTime takes microseconds since the epoch, so six zeros are appended to the
    // seconds of kServerTime plus one.
    const std::string microseconds = std::to_string((kServerTime + 1s).time_since_epoch().count()) + "000000";
    // The trailing arguments are relative=false and interactive=true, so the absolute time is set
    // and polkit may ask the user.
    EXPECT_EQ(ChangingCalls(), std::vector<std::string>{"SetTime " + microseconds + " false true"});
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_TRUE(m_told.isEmpty());
}

TEST_F(AdjustFormTimedatedTest, PolkitRefusalIsShownAndTheDialogStays)
{
    // The mock's SetTime fails with the standard D-Bus access-denied error, which the dialog
    // reports as missing permission.
    MakeSetTimeFail(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    GetTimeAndAdjust();
    EXPECT_EQ(m_told,
              QStringList{"The clock was not set: changing it needs an administrator's permission, which "
                          "was not given."});
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_NE(m_form->result(), QDialog::Accepted);
}

class AdjustFormWithNtpTest : public AdjustFormTimedatedTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, so the parameters are in place when MockedTimedated::SetUp
        // runs.
        SetTimedatedParameters(QStringLiteral("{\"NTP\": true}"));
        AdjustFormTimedatedTest::SetUp();
    }
};

TEST_F(AdjustFormWithNtpTest, AutomaticTimeIsNamedAndLeftOn)
{
    GetTimeAndAdjust();
    EXPECT_EQ(m_told,
              QStringList{"The clock was not set: this computer sets its clock from the network by itself. "
                          "To set it from here, turn automatic time off in the system's date and time "
                          "settings first."});
    // With NTP on, the clock refuses before asking timedated to change anything.
    EXPECT_EQ(ChangingCalls(), std::vector<std::string>{});
    EXPECT_TRUE(m_form->isVisible());
}

}  // namespace
