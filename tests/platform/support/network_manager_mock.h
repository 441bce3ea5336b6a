#pragma once

#include <QDBusConnection>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "dbus_mock.h"
#include "private_bus.h"

namespace quorvel {

// NetworkManager on a system bus of the test's own: python-dbusmock's template with secret agents
// added (tests/platform/data/networkmanager_with_agents.py). Check Problem() before use.
class NetworkManagerMock {
public:
    NetworkManagerMock();

    QString Problem() const;
    QDBusConnection& Bus() { return m_connection; }
    // Another client on the same bus, which is not NetworkManager.
    QDBusConnection Stranger() { return m_bus.Connect(QStringLiteral("test-stranger")); }
    DbusMock& Mock() { return *m_mock; }

    // A connection of `type` named `name`; `properties` go into the setting of its type.
    QString AddConnection(const QString& name, const QString& type,
                          const QMap<QString, QString>& properties = {});

    // What the agents answered NetworkManager, as "setting key=value" or "error NAME".
    QStringList ReceivedSecrets() const;
    QStringList RegisteredAgents() const;
    // Makes NetworkManager ask the last agent for `connectionPath`'s secrets, outside an activation.
    void AskAgent(const QString& connectionPath);

private:
    QStringList StringList(const char* method) const;

    PrivateBus m_bus;
    QDBusConnection m_connection{QString()};
    std::unique_ptr<DbusMock> m_mock;
};

}  // namespace quorvel
