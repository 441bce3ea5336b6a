#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/network_manager_dial_up.h"
#include "platform/linux/nm_secret_agent.h"
#include "support/network_manager_mock.h"
#include "support/qt_test_application.h"

namespace quorvel {
namespace {

using Entries = std::vector<std::string>;

class NetworkManagerDialUpTest : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApplication();
        ASSERT_TRUE(m_nm.Problem().isEmpty()) << m_nm.Problem().toStdString();
    }

    std::unique_ptr<NetworkManagerDialUp> Backend(QStringList searchPath = {})
    {
        return std::make_unique<NetworkManagerDialUp>(NetworkManagerDialUp::Setup{
            m_nm.Bus(), std::move(searchPath), [this](const std::string& line) { lines.push_back(line); }});
    }

    // The listing, once it has come.
    static std::optional<PhonebookListing> Listing(DialUp& dialUp)
    {
        std::optional<PhonebookListing> listing;
        dialUp.ReadPhonebookEntries([&listing](const PhonebookListing& read) { listing = read; });
        EXPECT_TRUE(QTest::qWaitFor([&listing] { return listing.has_value(); }, 10000)) << "no list came";
        return listing;
    }

    NetworkManagerMock m_nm;
    std::vector<std::string> lines;
};

TEST_F(NetworkManagerDialUpTest, ListsTheDialableConnectionsInNetworkManagersOrder)
{
    m_nm.AddConnection(QStringLiteral("Wired connection 1"), QStringLiteral("802-3-ethernet"));
    m_nm.AddConnection(QStringLiteral("Office VPN"), QStringLiteral("vpn"));
    m_nm.AddConnection(QStringLiteral("Home Wi-Fi"), QStringLiteral("802-11-wireless"));
    m_nm.AddConnection(QStringLiteral("DSL"), QStringLiteral("pppoe"));
    m_nm.AddConnection(QStringLiteral("Mobile"), QStringLiteral("gsm"));
    m_nm.AddConnection(QStringLiteral("Old Mobile"), QStringLiteral("cdma"));
    m_nm.AddConnection(QStringLiteral("Tunnel"), QStringLiteral("wireguard"));
    const auto backend = Backend();
    const std::optional<PhonebookListing> listing = Listing(*backend);
    ASSERT_TRUE(listing.has_value());
    EXPECT_EQ(listing->entries, (Entries{"Office VPN", "DSL", "Mobile", "Old Mobile", "Tunnel"}));
    EXPECT_EQ(listing->problem, "");
}

// What the agent hands NetworkManager for each kind of connection, and nothing else.
TEST_F(NetworkManagerDialUpTest, ThePasswordReachesNetworkManagerOnlyThroughTheAgent)
{
    struct Case {
        const char* name;
        const char* type;
        QMap<QString, QString> properties;
        QString received;
    };
    const std::vector<Case> cases = {
        {"Office VPN",
         "vpn",
         {{"service-type", "org.freedesktop.NetworkManager.openvpn"}},
         "vpn secrets.password=pa ss"},
        {"Cisco VPN",
         "vpn",
         {{"service-type", "org.freedesktop.NetworkManager.vpnc"}},
         "vpn secrets.Xauth password=pa ss"},
        {"DSL", "pppoe", {{"username", "anna"}}, "pppoe password=pa ss"},
        {"Mobile", "gsm", {}, "gsm password=pa ss"},
        {"Old Mobile", "cdma", {}, "cdma password=pa ss"},
        {"Tunnel", "wireguard", {}, "wireguard private-key=pa ss"},
    };
    std::vector<QString> paths;
    for (const Case& c : cases) {
        paths.push_back(
            m_nm.AddConnection(QString::fromLatin1(c.name), QString::fromLatin1(c.type), c.properties));
    }
    const auto backend = Backend();
    ASSERT_TRUE(Listing(*backend).has_value());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::vector<DialProgress> states;
        backend->DialConnection(c.name, "anna@home", "pa ss",
                                [&states](const DialProgress& progress) { states.push_back(progress); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !states.empty(); }, 10000));
        EXPECT_EQ(m_nm.ReceivedSecrets().value(int(i)).toStdString(), c.received.toStdString());
        EXPECT_EQ(states.front().state, 2u) << "activated";
        // Nothing was written into the profile, and the agent has left.
        for (const std::string& call : m_nm.Mock().Calls(paths[i])) {
            EXPECT_NE(call.rfind("Update", 0), 0u) << call;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_nm.RegisteredAgents().isEmpty(); }, 5000));
    }
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(NetworkManagerDialUpTest, TheAgentAnswersNetworkManagerAloneAndOnlyForTheDialledConnection)
{
    const QString dialled = m_nm.AddConnection(QStringLiteral("DSL"), QStringLiteral("pppoe"));
    const QString other = m_nm.AddConnection(QStringLiteral("Mobile"), QStringLiteral("gsm"));
    NmSecretAgent agent(m_nm.Bus());
    agent.Serve(dialled, QStringLiteral("secret"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_nm.RegisteredAgents().size() == 1; }, 5000));

    m_nm.AskAgent(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_nm.ReceivedSecrets().isEmpty(); }, 5000));
    EXPECT_EQ(
        m_nm.ReceivedSecrets(),
        QStringList{other + QStringLiteral(" error org.freedesktop.NetworkManager.SecretAgent.NoSecrets")});

    QDBusConnection stranger = m_nm.Stranger();
    QDBusMessage ask = QDBusMessage::createMethodCall(
        m_nm.Bus().baseService(), QStringLiteral("/org/freedesktop/NetworkManager/SecretAgent"),
        QStringLiteral("org.freedesktop.NetworkManager.SecretAgent"), QStringLiteral("GetSecrets"));
    RegisterNmDbusTypes();
    NmSettings settings;
    settings[QStringLiteral("connection")].insert(QStringLiteral("type"), QStringLiteral("pppoe"));
    ask.setArguments({QVariant::fromValue(settings), QVariant::fromValue(QDBusObjectPath(dialled)),
                      QStringLiteral("pppoe"), QStringList(), 1u});
    const QDBusPendingCall pending = stranger.asyncCall(ask, 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
    EXPECT_TRUE(pending.isError());
    EXPECT_EQ(pending.error().name(),
              QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.PermissionDenied"));

    agent.Stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_nm.RegisteredAgents().isEmpty(); }, 5000));
}

TEST_F(NetworkManagerDialUpTest, AFailedActivationLeavesOneLineWithoutThePassword)
{
    m_nm.AddConnection(QStringLiteral("DSL"), QStringLiteral("pppoe"));
    const auto backend = Backend();
    ASSERT_TRUE(Listing(*backend).has_value());

    // No password typed: nothing to give, so NetworkManager gives up for want of secrets.
    std::vector<DialProgress> states;
    backend->DialConnection("DSL", "anna", "", [&states](const DialProgress& p) { states.push_back(p); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !states.empty(); }, 10000));
    EXPECT_EQ(states.front().state, 4u);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"quorvel: the connection \"DSL\" could not be brought up: no valid "
                                        "secrets (user name or password)"}));

    lines.clear();
    backend->DialConnection("Gone", "anna", "hunter2", {});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines.front(),
        "quorvel: the connection \"Gone\" could not be brought up: NetworkManager has no dialable connection "
        "of that name");

    lines.clear();
    backend->DialConnection("", "anna", "hunter2", {});
    EXPECT_TRUE(lines.empty()) << "nothing chosen is nothing to dial";
}

TEST_F(NetworkManagerDialUpTest, DialledBeforeTheListCameItReadsTheListFirst)
{
    m_nm.AddConnection(QStringLiteral("DSL"), QStringLiteral("pppoe"));
    const auto backend = Backend();
    std::vector<DialProgress> states;
    backend->DialConnection("DSL", "anna", "pw", [&states](const DialProgress& p) { states.push_back(p); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !states.empty(); }, 10000));
    EXPECT_EQ(m_nm.ReceivedSecrets(), QStringList{QStringLiteral("pppoe password=pw")});
}

TEST_F(NetworkManagerDialUpTest, AHangingNetworkManagerDoesNotHoldUpTheCaller)
{
    // The mock cannot answer while it sleeps, so the list cannot have come when the call returns.
    m_nm.Mock().AddMethod(QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
                          QStringLiteral("org.freedesktop.NetworkManager.Settings"),
                          QStringLiteral("ListConnections"), {}, QStringLiteral("ao"),
                          QStringLiteral("import time; time.sleep(30); ret = []"));
    const auto backend = Backend();
    bool listed = false;
    backend->ReadPhonebookEntries([&listed](const PhonebookListing&) { listed = true; });
    EXPECT_FALSE(listed);
}

TEST_F(NetworkManagerDialUpTest, TheEditorRunsInItsCreateModeAndTheCallerHearsWhenItEnds)
{
    QTemporaryDir folder;
    const QString argumentsFile = folder.filePath(QStringLiteral("arguments"));
    {
        QFile editor(folder.filePath(QStringLiteral("nm-connection-editor")));
        ASSERT_TRUE(editor.open(QIODevice::WriteOnly));
        editor.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(argumentsFile).toUtf8());
        editor.close();
        editor.setPermissions(editor.permissions() | QFile::ExeOwner);
    }
    const auto backend = Backend({folder.path()});
    bool ended = false;
    ASSERT_TRUE(backend->CreatePhonebookEntry([&ended] { ended = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 10000));
    QFile arguments(argumentsFile);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll().trimmed(), QByteArray("--create"));

    QTemporaryDir empty;
    EXPECT_FALSE(Backend({empty.path()})->CreatePhonebookEntry([] { ADD_FAILURE() << "no editor, no end"; }));
}

TEST(NetworkManagerAbsent, TheListIsEmptyWithAReason)
{
    EnsureQtApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().isEmpty()) << bus.Problem().toStdString();
    NetworkManagerDialUp backend(
        NetworkManagerDialUp::Setup{bus.Connect(QStringLiteral("test-no-nm")), {}, {}});
    std::optional<PhonebookListing> listing;
    backend.ReadPhonebookEntries([&listing](const PhonebookListing& read) { listing = read; });
    ASSERT_TRUE(QTest::qWaitFor([&listing] { return listing.has_value(); }, 10000));
    EXPECT_TRUE(listing->entries.empty());
    EXPECT_NE(listing->problem, "");

    NetworkManagerDialUp noBus(NetworkManagerDialUp::Setup{QDBusConnection(QString()), {}, {}});
    listing.reset();
    noBus.ReadPhonebookEntries([&listing](const PhonebookListing& read) { listing = read; });
    ASSERT_TRUE(listing.has_value()) << "without a bus the answer is at once";
    EXPECT_NE(listing->problem, "");
}

}  // namespace
}  // namespace quorvel
