#include "network_manager_mock.h"

#include <QDBusMetaType>

namespace quorvel {
namespace {

const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kMainPath = QStringLiteral("/org/freedesktop");

}  // namespace

NetworkManagerMock::NetworkManagerMock()
{
    if (m_bus.Address().isEmpty()) {
        return;
    }
    m_connection = m_bus.Connect(QStringLiteral("test-network-manager"));
    DbusMock::Options options;
    options.busAddress = m_bus.Address();
    options.systemBus = true;
    options.templateName =
        QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/data/networkmanager_with_agents.py");
    options.service = QStringLiteral("org.freedesktop.NetworkManager");
    m_mock = std::make_unique<DbusMock>(m_connection, options);
}

QString NetworkManagerMock::Problem() const
{
    if (m_bus.Address().isEmpty()) {
        return m_bus.Problem();
    }
    return m_mock ? m_mock->Problem() : QStringLiteral("no mock");
}

QString NetworkManagerMock::AddConnection(const QString& name, const QString& type,
                                          const QMap<QString, QString>& properties)
{
    qDBusRegisterMetaType<QMap<QString, QString>>();
    const QDBusMessage reply = m_mock->Call(kMainPath, kMockInterface, QStringLiteral("AddDialable"),
                                            {name, type, QVariant::fromValue(properties)});
    return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
}

QStringList NetworkManagerMock::StringList(const char* method) const
{
    const QDBusMessage reply = m_mock->Call(kMainPath, kMockInterface, QString::fromLatin1(method));
    return reply.arguments().isEmpty() ? QStringList{QStringLiteral("<no answer>")}
                                       : reply.arguments().constFirst().toStringList();
}

QStringList NetworkManagerMock::ReceivedSecrets() const
{
    return StringList("ReceivedSecrets");
}

QStringList NetworkManagerMock::RegisteredAgents() const
{
    return StringList("RegisteredAgents");
}

void NetworkManagerMock::AskAgent(const QString& connectionPath)
{
    m_mock->Call(kMainPath, kMockInterface, QStringLiteral("AskAgent"),
                 {QVariant::fromValue(QDBusObjectPath(connectionPath))});
}

}  // namespace quorvel
