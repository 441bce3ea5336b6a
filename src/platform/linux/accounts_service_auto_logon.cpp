/*
 * Implements AutoLogon on Linux by reading the login manager's settings file for the current state
 * and asking AccountsService over the system D-Bus to change it. Availability checks, in order,
 * for a login manager, one of the two supported kinds, its settings file and the service.
 * CanChangeAutoLogon requires all of that, then asks polkit without prompting. A change first
 * looks the user up by name, then calls SetAutomaticLogin on that user's object. Failures go only
 * to the diagnostics sink, so callers read the state back.
 */
#include "platform/linux/accounts_service_auto_logon.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include "platform/current_user.h"
#include "platform/linux/dbus_call.h"

namespace quorvel {
namespace {

const QString kAccounts = QStringLiteral("org.freedesktop.Accounts");
const QString kAccountsPath = QStringLiteral("/org/freedesktop/Accounts");
const QString kUserInterface = QStringLiteral("org.freedesktop.Accounts.User");
const QString kPolkit = QStringLiteral("org.freedesktop.PolicyKit1");
const QString kPolkitPath = QStringLiteral("/org/freedesktop/PolicyKit1/Authority");
const QString kPolkitInterface = QStringLiteral("org.freedesktop.PolicyKit1.Authority");
// The action AccountsService really checks for another user's settings and for automatic logon,
// whatever its interface file says.
const QString kAdministration = QStringLiteral("org.freedesktop.accounts.user-administration");

// polkit's subject for this connection: ("system-bus-name", {"name": our unique name}).
QVariant BusNameSubject(const QDBusConnection& bus)
{
    // baseService is the connection's unique name, so polkit judges this very process.
    QDBusArgument subject;
    subject.beginStructure();
    subject << QStringLiteral("system-bus-name");
    subject.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QDBusVariant>());
    subject.beginMapEntry();
    subject << QStringLiteral("name") << QDBusVariant(bus.baseService());
    subject.endMapEntry();
    subject.endMap();
    subject.endStructure();
    return QVariant::fromValue(subject);
}

// An empty string-to-string map, for CheckAuthorization's details argument.
QVariant NoDetails()
{
    QDBusArgument details;
    details.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    details.endMap();
    return QVariant::fromValue(details);
}

// Only GDM and LightDM are supported; every other kind reads as OtherDisplayManager in
// Availability.
bool SupportedByTheService(DisplayManagerKind kind)
{
    return kind == DisplayManagerKind::Gdm || kind == DisplayManagerKind::LightDm;
}

}  // namespace

AccountsServiceAutoLogon::AccountsServiceAutoLogon(Setup setup) : m_setup(std::move(setup)) {}

// Fills in the bus, the login name and the diagnostics sink; root and changeTimeoutMs keep
// whatever Setup gives by default.
AccountsServiceAutoLogon::Setup AccountsServiceAutoLogon::FromEnvironment()
{
    Setup setup;
    setup.systemBus = QDBusConnection::systemBus();
    setup.currentUser = CurrentLoginName();
    setup.diagnostics = StandardOutputSink();
    return setup;
}

// Without a sink, diagnostics are dropped.
void AccountsServiceAutoLogon::Tell(const std::string& line) const
{
    if (m_setup.diagnostics) {
        m_setup.diagnostics(line);
    }
}

bool AccountsServiceAutoLogon::ServiceThere() const
{
    if (HasOwner(m_setup.systemBus, kAccounts)) {
        return true;
    }
    // Started by the bus on the first call where it is installed but idle.
    const QDBusConnectionInterface* bus = m_setup.systemBus.interface();
    // Without a bus interface the activatable names cannot be asked, so the service counts as
    // absent. A failed listing counts as absent too.
    if (bus == nullptr) {
        return false;
    }
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kAccounts);
}

AutoLogonSettings AccountsServiceAutoLogon::ReadAutoLogon() const
{
    // The state comes from the found login manager's file, not from AccountsService, and the
    // password is always empty.
    const DisplayManagerAutoLogin state =
        ReadDisplayManagerAutoLogin(m_setup.root, FindDisplayManager(m_setup.root).kind);
    return AutoLogonSettings{state.enabled, state.userName, {}};
}

AutoLogonAvailability AccountsServiceAutoLogon::Availability() const
{
    const DisplayManager manager = FindDisplayManager(m_setup.root);
    AutoLogonAvailability availability{AutoLogonSupport::Available, manager.name};
    // The first failed check decides the reason; the manager's name is filled in either way.
    if (manager.kind == DisplayManagerKind::None) {
        availability.support = AutoLogonSupport::NoDisplayManager;
    } else if (!SupportedByTheService(manager.kind)) {
        availability.support = AutoLogonSupport::OtherDisplayManager;
    } else if (!DisplayManagerFileExists(m_setup.root, manager.kind)) {
        availability.support = AutoLogonSupport::NoSettingsFile;
    } else if (!ServiceThere()) {
        availability.support = AutoLogonSupport::NoAccountService;
    }
    return availability;
}

bool AccountsServiceAutoLogon::CanChangeAutoLogon()
{
    if (Availability().support != AutoLogonSupport::Available) {
        return false;
    }
    // Flags 0: polkit answers at once, prompting nobody. A challenge means an administrator may
    // still say yes when the change is made.
    const QDBusMessage reply = CallDbus(
        m_setup.systemBus, kPolkit, kPolkitPath, kPolkitInterface, QStringLiteral("CheckAuthorization"),
        {BusNameSubject(m_setup.systemBus), kAdministration, NoDetails(), 0u, QString()});
    // A D-Bus error or an empty reply counts as no permission and is reported to diagnostics.
    if (const QDBusError error = ErrorOf(reply); error.isValid() || reply.arguments().isEmpty()) {
        Tell("CheckAuthorization failed: " + OneLineMessage(error).toStdString());
        return false;
    }
    // The first argument is polkit's result structure; only its two leading booleans, authorized
    // and challenge, are read.
    const QDBusArgument result = reply.arguments().constFirst().value<QDBusArgument>();
    bool authorized = false;
    bool challenge = false;
    result.beginStructure();
    result >> authorized >> challenge;
    result.endStructure();
    return authorized || challenge;
}

void AccountsServiceAutoLogon::SetAutomaticLogin(const std::string& userName, bool enabled)
{
    // AccountsService addresses users by object path, so the name is looked up first. An unknown
    // name ends here with a diagnostic and no change.
    const QDBusMessage found = CallDbus(m_setup.systemBus, kAccounts, kAccountsPath, kAccounts,
                                        QStringLiteral("FindUserByName"), {QString::fromStdString(userName)});
    if (const QDBusError error = ErrorOf(found); error.isValid() || found.arguments().isEmpty()) {
        Tell("FindUserByName " + userName + " failed: " + OneLineMessage(error).toStdString());
        return;
    }
    const QString userPath = found.arguments().constFirst().value<QDBusObjectPath>().path();
    QDBusMessage call = QDBusMessage::createMethodCall(kAccounts, userPath, kUserInterface,
                                                       QStringLiteral("SetAutomaticLogin"));
    call.setArguments({enabled});
    // An administrator may have to type a password into polkit's prompt first.
    call.setInteractiveAuthorizationAllowed(true);
    // Blocks for up to changeTimeoutMs so the polkit prompt can be answered. A refusal or timeout
    // is only told to diagnostics.
    const QDBusMessage reply = m_setup.systemBus.call(call, QDBus::Block, m_setup.changeTimeoutMs);
    if (const QDBusError error = ErrorOf(reply); error.isValid()) {
        Tell("SetAutomaticLogin failed: " + OneLineMessage(error).toStdString());
    }
}

// The password is not passed on; SetAutomaticLogin takes only the flag.
void AccountsServiceAutoLogon::EnableAutoLogon(const std::string& userName, const std::string& /*password*/)
{
    SetAutomaticLogin(userName, true);
}

void AccountsServiceAutoLogon::DisableAutoLogon()
{
    // Switched off on the user it is on for; the login manager keeps one such user at most.
    const DisplayManagerAutoLogin state =
        ReadDisplayManagerAutoLogin(m_setup.root, FindDisplayManager(m_setup.root).kind);
    // When the file names no user, the current login name is used instead.
    SetAutomaticLogin(state.userName.empty() ? m_setup.currentUser : state.userName, false);
}

}  // namespace quorvel
