/*
 * Turns NetworkManager's secret requests into the settings maps it expects, and names the
 * connection types and state-change reasons the dial-up code shows. PasswordSecrets picks the key
 * by setting name, with VpnPasswordKey choosing among a VPN's hints. RegisterNmDbusTypes must have
 * run before these maps cross D-Bus.
 */
#include "platform/linux/nm_secrets.h"

#include <QDBusMetaType>

namespace quorvel {
namespace {

const QString kVpnMessageHint = QStringLiteral("x-vpn-message:");

QString VpnPasswordKey(const NmSettings& connection, const QStringList& hints)
{
    // The first usable hint wins, and hints carrying a prompt message are skipped. For hints
    // {"x-vpn-message:Log in", "pin"} the key is "pin".
    for (const QString& hint : hints) {
        if (!hint.isEmpty() && !hint.startsWith(kVpnMessageHint)) {
            return hint;
        }
    }
    const QString service =
        connection.value(QStringLiteral("vpn")).value(QStringLiteral("service-type")).toString();
    // The Cisco-compatible plugin names its user password after the extended authentication.
    if (service.endsWith(QStringLiteral(".vpnc"))) {
        return QStringLiteral("Xauth password");
    }
    return QStringLiteral("password");
}

}  // namespace

void RegisterNmDbusTypes()
{
    // The lambda runs once for the process, however many agents are built; later calls only read
    // the flag.
    static const bool registered = [] {
        qDBusRegisterMetaType<NmStringMap>();
        qDBusRegisterMetaType<NmSettings>();
        // The agent's slots name the types by these aliases, and QtDBus looks them up by name.
        qRegisterMetaType<NmStringMap>("NmStringMap");
        qRegisterMetaType<NmSettings>("NmSettings");
        return true;
    }();
    (void)registered;
}

bool IsDialableConnectionType(const QString& type)
{
    static const QStringList kDialable = {QStringLiteral("gsm"), QStringLiteral("cdma"),
                                          QStringLiteral("pppoe"), QStringLiteral("vpn"),
                                          QStringLiteral("wireguard")};
    // Matches the type name exactly and case-sensitively, so any other type, including an empty
    // one, is not dialable.
    return kDialable.contains(type);
}

NmSettings PasswordSecrets(const NmSettings& connection, const QString& settingName, const QStringList& hints,
                           const QString& password)
{
    NmSettings secrets;
    if (password.isEmpty()) {
        // Nothing typed: another agent (the desktop's) may still ask the user.
        return secrets;
    }
    if (settingName == QLatin1String("vpn")) {
        NmStringMap vpnSecrets;
        vpnSecrets.insert(VpnPasswordKey(connection, hints), password);
        // VPN secrets are themselves an a{ss} map nested under the "secrets" property.
        secrets[settingName].insert(QStringLiteral("secrets"), QVariant::fromValue(vpnSecrets));
    } else if (settingName == QLatin1String("pppoe") || settingName == QLatin1String("gsm") ||
               settingName == QLatin1String("cdma")) {
        secrets[settingName].insert(QStringLiteral("password"), password);
    } else if (settingName == QLatin1String("wireguard")) {
        secrets[settingName].insert(QStringLiteral("private-key"), password);
    }
    return secrets;
}

QString ActiveConnectionReasonText(unsigned reason)
{
    static const char* const kReasons[] = {
        "unknown reason",
        "no reason given",
        "disconnected by the user",
        "the device was disconnected",
        "the VPN service stopped",
        "the IP configuration was invalid",
        "the connection attempt timed out",
        "the VPN service did not start in time",
        "the VPN service failed to start",
        "no valid secrets (user name or password)",
        "the login failed",
        "the connection was removed",
        "a connection it depends on failed",
        "the device could not be created",
        "the device was removed",
    };
    // The reason indexes the table directly; any value past its end, such as 40, comes out as
    // "reason 40".
    if (reason < std::size(kReasons)) {
        return QString::fromLatin1(kReasons[reason]);
    }
    return QStringLiteral("reason %1").arg(reason);
}

}  // namespace quorvel
