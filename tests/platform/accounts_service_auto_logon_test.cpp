/*
 * Runs AccountsServiceAutoLogon against a private system bus carrying dbusmock's polkit and a
 * scripted AccountsService whose file writes land under a scratch root. SetUp brings up the bus,
 * the connection and polkit. Each test then writes the display-manager choice and the manager's
 * settings file, starts AccountsService when the case wants it, and sets the polkit answer. Only
 * then does it build the backend, pointed at the same root as user anna. The checks cover what the
 * backend reports as available, what it reads back, what reaches the settings file, which
 * AccountsService calls it makes and what it writes to diagnostics.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/accounts_service_auto_logon.h"
#include "support/dbus_mock.h"
#include "support/private_bus.h"
#include "support/qt_test_application.h"

namespace quorvel {
namespace {

// Object paths the mocks serve, used to drive polkit's mock interface and to read back
// AccountsService calls.
const QString kPolkitPath = QStringLiteral("/org/freedesktop/PolicyKit1/Authority");
const QString kAccountsPath = QStringLiteral("/org/freedesktop/Accounts");

// A private system bus with dbusmock's polkit and our AccountsService mock, which writes the
// login manager's files below a scratch root, as the real service writes below /.
class AutoLogonTest : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApplication();
        ASSERT_TRUE(m_root.isValid());
        m_bus = std::make_unique<PrivateBus>();
        // An empty address means the private bus did not start, and Problem() carries the reason
        // into the failure message.
        ASSERT_FALSE(m_bus->Address().isEmpty()) << m_bus->Problem().toStdString();
        m_connection = m_bus->Connect(QStringLiteral("auto-logon-test"));
        ASSERT_TRUE(m_connection.isConnected());

        DbusMock::Options polkit;
        polkit.busAddress = m_bus->Address();
        polkit.systemBus = true;
        polkit.templateName = QStringLiteral("polkitd");
        polkit.service = QStringLiteral("org.freedesktop.PolicyKit1");
        m_polkit = std::make_unique<DbusMock>(m_connection, polkit);
        ASSERT_TRUE(m_polkit->Problem().isEmpty()) << m_polkit->Problem().toStdString();
    }

    // Kept out of SetUp so a case can run without AccountsService.
    void StartAccountsService()
    {
        DbusMock::Options accounts;
        accounts.busAddress = m_bus->Address();
        accounts.systemBus = true;
        accounts.templateName =
            QStringLiteral(QUORVEL_TEST_DATA_DIR "/accounts_service/accounts_service_template.py");
        accounts.service = QStringLiteral("org.freedesktop.Accounts");
        // The mock gets the scratch root to write below and knows the users anna and bert, the
        // only names the tests look up.
        accounts.parameters =
            QStringLiteral(R"({"root": "%1", "users": ["anna", "bert"]})").arg(m_root.path());
        m_accounts = std::make_unique<DbusMock>(m_connection, accounts);
        ASSERT_TRUE(m_accounts->Problem().isEmpty()) << m_accounts->Problem().toStdString();
    }

    // Grants or withholds the user-administration action. With an empty list, polkit's mock
    // refuses it, as the "Not authorized" check shows.
    void Allow(bool allowed)
    {
        const QStringList actions =
            allowed ? QStringList{QStringLiteral("org.freedesktop.accounts.user-administration")}
                    : QStringList{};
        m_polkit->Call(kPolkitPath, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("SetAllowed"),
                       {actions});
    }

    void WriteFile(const QString& path, const QByteArray& contents)
    {
        // Paths are relative to the scratch root and mirror their place below /. Missing folders
        // are created first.
        const QString full = m_root.filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QByteArray ReadFile(const QString& path) const
    {
        QFile file(m_root.filePath(path));
        // A missing or unreadable file reads as empty, so a contents check fails instead of the
        // test stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void UseDefaultDisplayManager(const QByteArray& program)
    {
        // The backend learns the display manager from this one-line program path, unless systemd's
        // display-manager link names another.
        WriteFile(QStringLiteral("etc/X11/default-display-manager"), program + "\n");
    }

    AccountsServiceAutoLogon Backend()
    {
        // The backend uses the test's connection as its system bus, the scratch root as /, and
        // anna as the current user.
        AccountsServiceAutoLogon::Setup setup;
        setup.systemBus = m_connection;
        setup.root = m_root.path().toStdString();
        setup.currentUser = "anna";
        // Captures this, so the backend must not outlive the fixture.
        setup.diagnostics = [this](const std::string& line) { diagnostics.push_back(line); };
        return AccountsServiceAutoLogon(setup);
    }

    std::vector<std::string> AccountsCalls() const
    {
        // Empty while AccountsService was never started, so a case without it can still assert
        // that nothing was called.
        return m_accounts ? m_accounts->Calls(kAccountsPath) : std::vector<std::string>{};
    }

    QTemporaryDir m_root;
    std::unique_ptr<PrivateBus> m_bus;
    // Starts as an unnamed, unconnected connection and is replaced in SetUp.
    QDBusConnection m_connection{QString()};
    std::unique_ptr<DbusMock> m_polkit;
    std::unique_ptr<DbusMock> m_accounts;
    // Every diagnostic line the backend wrote, in order.
    std::vector<std::string> diagnostics;
};

// program goes into the default-display-manager file. file names the settings file under the root,
// and initial gives its starting contents.
struct ManagerCase {
    const char* name;
    const char* program;
    const char* file;
    const char* initial;
    const char* enabledLine;  // what the file holds once anna logs on automatically
};

class AutoLogonThroughTheService : public AutoLogonTest, public testing::WithParamInterface<ManagerCase> {};

TEST_P(AutoLogonThroughTheService, EnableAndDisableReachTheLoginManagersFile)
{
    const ManagerCase& c = GetParam();
    UseDefaultDisplayManager(c.program);
    // The settings file exists before the service starts and holds only its section header.
    WriteFile(QString::fromLatin1(c.file), c.initial);
    StartAccountsService();
    Allow(true);
    AccountsServiceAutoLogon backend = Backend();

    EXPECT_EQ(backend.Availability().support, AutoLogonSupport::Available);
    EXPECT_FALSE(backend.ReadAutoLogon().enabled);
    EXPECT_TRUE(backend.CanChangeAutoLogon());

    // Enables for bert although anna is the current user. The second argument is checked below to
    // stay out of the file.
    backend.EnableAutoLogon("bert", "never stored");
    EXPECT_TRUE(ReadFile(QString::fromLatin1(c.file)).contains(c.enabledLine))
        << ReadFile(QString::fromLatin1(c.file)).toStdString();
    EXPECT_FALSE(ReadFile(QString::fromLatin1(c.file)).contains("never stored"));
    const AutoLogonSettings on = backend.ReadAutoLogon();
    EXPECT_TRUE(on.enabled);
    EXPECT_EQ(on.userName, "bert");

    backend.DisableAutoLogon();
    EXPECT_FALSE(backend.ReadAutoLogon().enabled);
    // One lookup of bert for enabling and one for disabling: disabling asks for the user auto
    // logon was on for, not for the current user anna.
    EXPECT_EQ(AccountsCalls(), (std::vector<std::string>{"FindUserByName bert", "FindUserByName bert"}))
        << "switched off for the user it was on for";
    // The streamed message is evaluated only when the check fails, so front() is read only when a
    // line exists.
    EXPECT_TRUE(diagnostics.empty()) << diagnostics.front();
}

// GDM's daemon.conf starts with [daemon] and should gain AutomaticLogin=bert. LightDM's
// lightdm.conf starts with [Seat:*] and should gain autologin-user=bert.
INSTANTIATE_TEST_SUITE_P(
    Managers, AutoLogonThroughTheService,
    testing::Values(ManagerCase{"Gdm", "/usr/sbin/gdm3", "etc/gdm3/daemon.conf", "[daemon]\n",
                                "AutomaticLogin=bert"},
                    ManagerCase{"LightDm", "/usr/sbin/lightdm", "etc/lightdm/lightdm.conf", "[Seat:*]\n",
                                "autologin-user=bert"}),
    [](const testing::TestParamInfo<ManagerCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AutoLogonTest, RefusedPermissionChangesNothing)
{
    UseDefaultDisplayManager("/usr/sbin/gdm3");
    WriteFile(QStringLiteral("etc/gdm3/daemon.conf"), "[daemon]\n");
    StartAccountsService();
    Allow(false);
    AccountsServiceAutoLogon backend = Backend();
    EXPECT_FALSE(backend.CanChangeAutoLogon());
    // Tried even though CanChangeAutoLogon said no. The refusal reaches diagnostics, and the file
    // keeps its bytes.
    backend.EnableAutoLogon("anna", "");
    EXPECT_FALSE(backend.ReadAutoLogon().enabled);
    EXPECT_EQ(ReadFile(QStringLiteral("etc/gdm3/daemon.conf")), "[daemon]\n");
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_NE(diagnostics.back().find("Not authorized"), std::string::npos) << diagnostics.back();
}

TEST_F(AutoLogonTest, StartupStateComesFromTheLoginManagersFile)
{
    // systemd's link names the manager that really starts, whatever Debian's file says.
    UseDefaultDisplayManager("/usr/sbin/gdm3");
    // The link target is an absolute path outside the root and need not exist. It names lightdm
    // while the default-display-manager file names gdm3, and displayManager must come out as
    // lightdm.
    QDir().mkpath(m_root.filePath("etc/systemd/system"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/lib/systemd/system/lightdm.service"),
                            m_root.filePath("etc/systemd/system/display-manager.service")));
    WriteFile(QStringLiteral("etc/lightdm/lightdm.conf"), "[Seat:*]\nautologin-user=anna\n");
    // No Allow call here, because this test only reads.
    StartAccountsService();
    AccountsServiceAutoLogon backend = Backend();
    const AutoLogonSettings settings = backend.ReadAutoLogon();
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.userName, "anna");
    EXPECT_EQ(backend.Availability().displayManager, "lightdm");
    EXPECT_EQ(backend.Availability().support, AutoLogonSupport::Available);
}

// A nullptr program or file skips writing it, and service false keeps AccountsService off the bus.
// support and enabled are the expected results.
struct UnavailableCase {
    const char* name;
    const char* program;  // for /etc/X11/default-display-manager, or none
    const char* file;
    const char* contents;
    bool service;
    AutoLogonSupport support;
    bool enabled;
};

class AutoLogonUnavailable : public AutoLogonTest, public testing::WithParamInterface<UnavailableCase> {};

TEST_P(AutoLogonUnavailable, SaysWhyAndAsksNobody)
{
    const UnavailableCase& c = GetParam();
    if (c.program != nullptr) {
        UseDefaultDisplayManager(c.program);
    }
    if (c.file != nullptr) {
        WriteFile(QString::fromLatin1(c.file), c.contents);
    }
    if (c.service) {
        StartAccountsService();
    }
    // Permission is granted, so whatever is unavailable follows from the case itself, not from
    // polkit.
    Allow(true);
    AccountsServiceAutoLogon backend = Backend();
    EXPECT_EQ(backend.Availability().support, c.support);
    EXPECT_EQ(backend.ReadAutoLogon().enabled, c.enabled);
    EXPECT_FALSE(backend.CanChangeAutoLogon());
    // The backend must not call AccountsService at all when it reports a reason it cannot change
    // auto logon.
    EXPECT_TRUE(AccountsCalls().empty());
}

// SDDM and xdm both count as other display managers. For SDDM the autologin file is still read, so
// auto logon reads as on; xdm has no file and reads as off.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoLogonUnavailable,
    testing::Values(UnavailableCase{"ServiceMissing", "/usr/sbin/gdm3", "etc/gdm3/daemon.conf", "[daemon]\n",
                                    false, AutoLogonSupport::NoAccountService, false},
                    UnavailableCase{"NoDisplayManager", nullptr, nullptr, nullptr, true,
                                    AutoLogonSupport::NoDisplayManager, false},
                    UnavailableCase{"NoSettingsFile", "/usr/sbin/gdm3", nullptr, nullptr, true,
                                    AutoLogonSupport::NoSettingsFile, false},
                    UnavailableCase{"Sddm", "/usr/bin/sddm", "etc/sddm.conf.d/autologin.conf",
                                    "[Autologin]\nUser=anna\nSession=plasma\n", true,
                                    AutoLogonSupport::OtherDisplayManager, true},
                    UnavailableCase{"Other", "/usr/bin/xdm", nullptr, nullptr, true,
                                    AutoLogonSupport::OtherDisplayManager, false}),
    [](const testing::TestParamInfo<UnavailableCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace quorvel
