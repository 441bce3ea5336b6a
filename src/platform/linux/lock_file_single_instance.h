#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <string>

#include "platform/linux/unix_socket.h"
#include "platform/single_instance.h"

class QSocketNotifier;

namespace quorvel {

class LocalRequestConnection;

// Single instance by a lock file in the data folder and a user-only local socket. The lock
// (flock, released by the kernel when its holder dies) decides who runs, so any two copies on one
// data folder contend whatever their environment; the holder writes its socket's path into the
// lock file, where a later copy finds it to hand over one zero byte or to send a request.
class LockFileSingleInstance final : public SingleInstance {
    Q_OBJECT

public:
    // `socketFolder` must be private to the user, e.g. RuntimeFolderForSingleInstance().
    LockFileSingleInstance(QString dataDir, QString socketFolder, QObject* parent = nullptr);
    ~LockFileSingleInstance() override;

    Role Claim() override;
    void AcceptConnections() override;
    CommandAccess ClaimForCommand() override;
    std::optional<std::string> SendRequest(const std::string& request) override;

    QString LockPath() const;
    // Named after the data folder's identity, so copies on other data folders keep their own.
    QString SocketPath() const;

private:
    enum class LockState { Taken, Held, Failed };

    Role Refuse(const QString& reason);
    LockState OpenAndLock();
    LockState TryLock();
    // Waits at most `wait` while the lock is held by a copy that cannot be reached yet: the lock
    // may come free (Taken), or the holder's published socket take a connection (Held with
    // `connection` valid). Held with no connection when the time ran out.
    LockState WaitForHolder(UniqueFd& connection, std::chrono::milliseconds wait);
    void Listen();
    void PublishSocketPath() const;
    QString PublishedSocketPath() const;
    void AcceptPending();
    void Received(LocalRequestConnection& connection, const std::string& text);

    QString m_dataDir;
    QString m_socketFolder;
    int m_lockFd = -1;
    UniqueFd m_listener;
    QSocketNotifier* m_listenerNotifier = nullptr;
    UniqueFd m_peer;  // a command's connection to the running copy
};

// The folder for the socket: $XDG_RUNTIME_DIR when usable, else `dataDir`, else a private folder
// under /tmp named with the user id. Arguments instead of the environment so that tests choose.
QString RuntimeFolderForSingleInstance(const QString& xdgRuntimeDir, const QString& dataDir);

}  // namespace quorvel
