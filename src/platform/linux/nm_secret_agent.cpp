#include "platform/linux/nm_secret_agent.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace quorvel {
namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kAgentManagerPath = QStringLiteral("/org/freedesktop/NetworkManager/AgentManager");
const QString kAgentManager = QStringLiteral("org.freedesktop.NetworkManager.AgentManager");
// NetworkManager calls every agent at this path.
const QString kAgentPath = QStringLiteral("/org/freedesktop/NetworkManager/SecretAgent");
const QString kIdentifier = QStringLiteral("org.quorvel.Quorvel.Connection");
constexpr int kCallTimeoutMs = 5000;
// NetworkManager asks again with this flag when the secrets it was given did not work.
constexpr uint kRequestNew = 0x2;

void CallAgentManager(const QDBusConnection& bus, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kAgentManagerPath, kAgentManager, method);
    call.setArguments(arguments);
    // Not waited for: the activation that follows goes to the same service after it, and
    // NetworkManager adds an agent that registers late to the requests already waiting.
    bus.asyncCall(call, kCallTimeoutMs);
}

}  // namespace

NmSecretAgent::NmSecretAgent(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus))
{
    RegisterNmDbusTypes();
}

NmSecretAgent::~NmSecretAgent()
{
    Stop();
}

void NmSecretAgent::Serve(const QString& connectionPath, const QString& password)
{
    m_connectionPath = connectionPath;
    m_password = password;
    if (m_registered) {
        return;
    }
    if (!m_bus.registerObject(kAgentPath, this, QDBusConnection::ExportAllSlots)) {
        return;
    }
    m_registered = true;
    CallAgentManager(m_bus, QStringLiteral("RegisterWithCapabilities"), {kIdentifier, 0u});
}

void NmSecretAgent::Stop()
{
    m_connectionPath.clear();
    m_password.fill(QChar(0));
    m_password.clear();
    if (!m_registered) {
        return;
    }
    m_registered = false;
    CallAgentManager(m_bus, QStringLiteral("Unregister"), {});
    m_bus.unregisterObject(kAgentPath);
}

bool NmSecretAgent::FromNetworkManager() const
{
    // Anybody on the system bus can call us; the password goes to NetworkManager alone.
    const QDBusConnectionInterface* daemon = m_bus.interface();
    if (daemon == nullptr) {
        return false;
    }
    const QDBusReply<QString> owner = daemon->serviceOwner(kService);
    return owner.isValid() && owner.value() == message().service();
}

void NmSecretAgent::Refuse(const char* error, const QString& why)
{
    sendErrorReply(QStringLiteral("org.freedesktop.NetworkManager.SecretAgent.") + QLatin1String(error), why);
}

NmSettings NmSecretAgent::GetSecrets(const NmSettings& connection, const QDBusObjectPath& connectionPath,
                                     const QString& settingName, const QStringList& hints, uint flags)
{
    if (!FromNetworkManager()) {
        Refuse("PermissionDenied", QStringLiteral("only NetworkManager is answered"));
        return {};
    }
    if (!IsServing() || connectionPath.path() != m_connectionPath) {
        Refuse("NoSecrets", QStringLiteral("no secrets for this connection"));
        return {};
    }
    if ((flags & kRequestNew) != 0) {
        // The password given did not work; offering it again would only loop.
        Refuse("UserCanceled", QStringLiteral("the password given was refused"));
        return {};
    }
    NmSettings secrets = PasswordSecrets(connection, settingName, hints, m_password);
    if (secrets.isEmpty()) {
        Refuse("NoSecrets", QStringLiteral("no password for this setting"));
    }
    return secrets;
}

void NmSecretAgent::CancelGetSecrets(const QDBusObjectPath&, const QString&) {}

// Nothing is ever stored: the profile keeps what it had.
void NmSecretAgent::SaveSecrets(const NmSettings&, const QDBusObjectPath&) {}

void NmSecretAgent::DeleteSecrets(const NmSettings&, const QDBusObjectPath&) {}

}  // namespace quorvel
