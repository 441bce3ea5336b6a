#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/linux/nm_secrets.h"

namespace quorvel {

// A NetworkManager secret agent of our own that hands the password typed in the connection window
// to NetworkManager for one connection while it is brought up. It answers NetworkManager only,
// only for that connection, keeps nothing and saves nothing: the profile on disk never sees the
// password. Registered with the agent manager for the time of one activation.
class NmSecretAgent final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.SecretAgent")

public:
    explicit NmSecretAgent(QDBusConnection bus, QObject* parent = nullptr);
    ~NmSecretAgent() override;

    // Serves `password` for the connection at `connectionPath` from now on, registering first.
    void Serve(const QString& connectionPath, const QString& password);
    // Forgets the password and leaves the agent manager.
    void Stop();

    bool IsServing() const { return !m_connectionPath.isEmpty(); }

public slots:
    NmSettings GetSecrets(const NmSettings& connection, const QDBusObjectPath& connectionPath,
                          const QString& settingName, const QStringList& hints, uint flags);
    void CancelGetSecrets(const QDBusObjectPath& connectionPath, const QString& settingName);
    void SaveSecrets(const NmSettings& connection, const QDBusObjectPath& connectionPath);
    void DeleteSecrets(const NmSettings& connection, const QDBusObjectPath& connectionPath);

private:
    bool FromNetworkManager() const;
    void Refuse(const char* error, const QString& why);

    QDBusConnection m_bus;
    QString m_connectionPath;
    QString m_password;
    bool m_registered = false;
};

}  // namespace quorvel
