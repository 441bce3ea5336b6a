/*
 * Drives a due task from the executor through to a mock NetworkManager on D-Bus, to check
 * automatic dialling before an address is opened. The dialer window reads the saved choices under
 * the Last section, lists only dial-up connections from the mock, and shares its
 * NetworkManagerDialUp with the action runner. The WatchingLauncher opens nothing. It records each
 * address and notes whether ActivateConnection had already reached the mock at that moment, which
 * shows the order of the two steps. Afterwards, the test checks the activation call, the first
 * dial state, the password handed to NetworkManager's secret request, and that the connection
 * profile received no Update.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../platform/support/network_manager_mock.h"
#include "core/schedule/start_time_position.h"
#include "core/security/ras_password.h"
#include "core/settings/settings_store.h"
#include "core/tasks/task_fields.h"
#include "core/tasks/task_line.h"
#include "platform/launcher.h"
#include "platform/linux/network_manager_dial_up.h"
#include "support/executor_harness.h"
#include "ui/dialup/ras_dialer_form.h"
#include "ui/executor/task_executor.h"
#include "ui/message/message_form.h"

using namespace quorvel;

namespace {

const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");

// Opens nothing; notes what NetworkManager had been asked by the moment an address is opened.
class WatchingLauncher final : public Launcher {
public:
    explicit WatchingLauncher(NetworkManagerMock& nm) : m_nm(nm) {}
    // Reports success without starting anything.
    bool StartProgram(const std::string&, const std::string&) override { return true; }
    void ShellOpen(const std::string& target) override
    {
        opened.push_back(target);
        // Sent on the same connection as the dial, so the mock has seen the dial by now if it came first.
        const std::vector<std::string> calls = m_nm.Mock().Calls(kManagerPath);
        activatedBeforeOpening = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
            // rfind with a start of 0 matches only at the beginning, so this is a prefix test for
            // the method name.
            return call.rfind("ActivateConnection ", 0) == 0;
        });
    }

    std::vector<std::string> opened;
    bool activatedBeforeOpening = false;

private:
    NetworkManagerMock& m_nm;
};

// Builds an enabled daily task that opens the address at the given start time.
TaskRecord OpenUrlTask(const char* time)
{
    TaskRecord record;
    record.StartTime = time;
    record.State = "Enabled";
    record.RepeatCode = "l1-EveryDay";
    record.Title = "News";
    ActionField(record, ActionKind::OpenUrl) = MakeActionField(ActionKind::OpenUrl, "https://example.org");
    return record;
}

// The whole road on a mock NetworkManager: a due task that opens an address, with "Auto Connect"
// saved, brings the chosen connection up first, with the window's password served by our agent.
TEST(ConnectionDialling, AutoConnectActivatesTheChosenConnectionBeforeTheAddressOpens)
{
    test::ExecutorHarness h;
    NetworkManagerMock nm;
    ASSERT_TRUE(nm.Problem().isEmpty()) << nm.Problem().toStdString();
    nm.AddConnection(QStringLiteral("Home Wi-Fi"), QStringLiteral("802-11-wireless"));
    const QString dsl = nm.AddConnection(QStringLiteral("DSL"), QStringLiteral("pppoe"));

    const SettingsStore settings(h.DataDir().toStdString());
    ASSERT_TRUE(settings.WriteText("Last", "EntryName", "DSL").ok());
    ASSERT_TRUE(settings.WriteText("Last", "UserName", "anna").ok());
    // The password is saved encoded, and the secrets check below expects it decoded back to its
    // plain text.
    ASSERT_TRUE(settings.WriteText("Last", "Password", EncodeRasPassword("s3cret").text).ok());
    // Turns on dialling before tasks that need the network.
    ASSERT_TRUE(settings.WriteText("Last", "AutoC", "1").ok());

    std::vector<std::string> lines;
    auto dialUp = std::make_shared<NetworkManagerDialUp>(NetworkManagerDialUp::Setup{
        nm.Bus(), {}, [&lines](const std::string& line) { lines.push_back(line); }});
    TRasDialerForm window(h.langMgr, h.modal, settings, dialUp);
    auto* entries = window.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(entries, nullptr);
    // The window fills its list from the bus asynchronously, so this waits up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([entries] { return entries->count() > 0; }, 10000));
    EXPECT_EQ(entries->count(), 1) << "Wi-Fi is not dialled";
    EXPECT_EQ(entries->currentText(), QStringLiteral("DSL"));

    // A copy of the harness services, with the watching launcher and the shared dialer swapped in,
    // so the action runner uses both.
    PlatformServices platform = h.platform.services;
    auto launcher = std::make_shared<WatchingLauncher>(nm);
    platform.launcher = launcher;
    platform.dialUp = dialUp;
    ActionRunner actions(platform, window, h.DataDir());
    ExecutorContext context{
        h.langMgr,        h.modal, actions, h.taskList, h.DataDir(), h.format, [&h] { return h.now; },
        h.ticks.Factory()};
    LazyWindow<TMessageForm> messageForm([&h] { return std::make_unique<TMessageForm>(h.langMgr); });
    TaskExecutor executor(context, messageForm);
    QSignalSpy states(&window, &TRasDialerForm::DialStateChanged);

    h.WriteTasks({FormatTaskLine(OpenUrlTask("08:00:00"))});
    // The executor is addressed by the task's position in the built start-time table, so it is
    // looked up rather than assumed.
    const auto position = PositionOfStartTime(h.build.table, "08:00:00");
    ASSERT_TRUE(position.has_value());
    // Runs that task directly, instead of waiting for the scheduler to reach it.
    executor.dodo(static_cast<int>(*position));

    EXPECT_EQ(launcher->opened, std::vector<std::string>{"https://example.org"});
    EXPECT_TRUE(launcher->activatedBeforeOpening);
    ASSERT_TRUE(QTest::qWaitFor([&states] { return states.count() > 0; }, 10000));
    EXPECT_EQ(states.front().value(0).toUInt(), 2u) << "activated";
    const std::vector<std::string> calls = nm.Mock().Calls(kManagerPath);
    // The two slash arguments are NetworkManager's way of naming no specific device and no
    // specific object, so it picks them itself.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ActivateConnection " + dsl.toStdString() + " / /"),
              calls.end());
    // The agent answered NetworkManager's request for the pppoe secret with the saved password.
    EXPECT_EQ(nm.ReceivedSecrets(), QStringList{QStringLiteral("pppoe password=s3cret")});
    for (const std::string& call : nm.Mock().Calls(dsl)) {
        // No method whose name starts with Update reached the connection's object, so the saved
        // password was not written into the profile.
        EXPECT_NE(call.rfind("Update", 0), 0u) << "the profile is left alone: " << call;
    }
    EXPECT_TRUE(lines.empty());
}

}  // namespace
