#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quorvel {

// NetworkManager's connection settings on D-Bus: setting name -> property -> value (a{sa{sv}}).
using NmSettings = QMap<QString, QVariantMap>;
// The string map of a VPN's data and secrets (a{ss}).
using NmStringMap = QMap<QString, QString>;

// Makes the two types known to QtDBus; safe to call more than once.
void RegisterNmDbusTypes();

// The connection types a user dials before going online: mobile broadband, PPPoE, VPN and
// WireGuard. Wired and Wi-Fi connections come up by themselves.
bool IsDialableConnectionType(const QString& type);

// The secrets NetworkManager asked for with `settingName` of a connection whose settings are
// `connection`, filled with `password`; empty when this setting has no password we could give.
// A VPN takes the password under the secret its hints name, else under its plugin's usual key.
NmSettings PasswordSecrets(const NmSettings& connection, const QString& settingName, const QStringList& hints,
                           const QString& password);

// A short English text for NetworkManager's reason of an active connection's state change.
QString ActiveConnectionReasonText(unsigned reason);

}  // namespace quorvel
