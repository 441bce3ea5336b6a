#pragma once

#include <QLocalServer>
#include <QString>

#include "platform/single_instance.h"

namespace quorvel {

// Single instance by a lock file in the data folder and a user-only local socket. The lock
// (flock, released by the kernel when its holder dies) decides who runs, so any two copies on one
// data folder contend whatever their environment; the holder writes its socket's path into the
// lock file, where a later copy finds it to hand over one zero byte.
class LockFileSingleInstance final : public SingleInstance {
    Q_OBJECT

public:
    // `socketFolder` must be private to the user, e.g. RuntimeFolderForSingleInstance().
    LockFileSingleInstance(QString dataDir, QString socketFolder, QObject* parent = nullptr);
    ~LockFileSingleInstance() override;

    Role Claim() override;

    QString LockPath() const;
    // Named after the data folder's identity, so copies on other data folders keep their own.
    QString SocketPath() const;

private:
    Role Refuse(const QString& reason);
    void Listen();
    void PublishSocketPath() const;
    QString PublishedSocketPath() const;
    void AcceptHandOff();
    void HandOver() const;

    QString m_dataDir;
    QString m_socketFolder;
    int m_lockFd = -1;
    QLocalServer m_server;
};

// The folder for the socket: $XDG_RUNTIME_DIR when usable, else `dataDir`, else a private folder
// under /tmp named with the user id. Arguments instead of the environment so that tests choose.
QString RuntimeFolderForSingleInstance(const QString& xdgRuntimeDir, const QString& dataDir);

}  // namespace quorvel
