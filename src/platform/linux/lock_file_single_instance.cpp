#include "platform/linux/lock_file_single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorvel {

namespace {

// sockaddr_un holds 108 bytes with the terminating zero; stay clear of it.
constexpr qsizetype kMaxSocketPath = 100;
// "/Horalux-" and two 16-digit numbers.
constexpr qsizetype kSocketNameLength = 42;

// How long a later copy keeps trying to reach a first copy that may still be starting.
constexpr int kHandOverMs = 1500;

const char* const kLockName = "quorvel.lock";

bool IsPrivateFolder(const QString& folder)
{
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder);
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool SocketFits(const QString& folder)
{
    return QFile::encodeName(folder).size() + kSocketNameLength < kMaxSocketPath;
}

QString ErrnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

QString RuntimeFolderForSingleInstance(const QString& xdgRuntimeDir, const QString& dataDir)
{
    if (!xdgRuntimeDir.isEmpty() && IsPrivateFolder(xdgRuntimeDir) && SocketFits(xdgRuntimeDir)) {
        return xdgRuntimeDir;
    }
    if (!dataDir.isEmpty() && QFileInfo(dataDir).isDir() && SocketFits(dataDir)) {
        return dataDir;
    }
    const QString tmp = QStringLiteral("/tmp/quorvel-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(tmp).constData(), 0700);
    // Someone else's folder of that name must not receive our socket: then use the data folder
    // with whatever path length it has.
    return IsPrivateFolder(tmp) ? tmp : dataDir;
}

LockFileSingleInstance::LockFileSingleInstance(QString dataDir, QString socketFolder, QObject* parent)
    : SingleInstance(parent), m_dataDir(std::move(dataDir)), m_socketFolder(std::move(socketFolder))
{
    connect(&m_server, &QLocalServer::newConnection, this, &LockFileSingleInstance::AcceptHandOff);
}

LockFileSingleInstance::~LockFileSingleInstance()
{
    m_server.close();
    if (m_lockFd >= 0) {
        ::close(m_lockFd);  // releases the lock
    }
}

QString LockFileSingleInstance::LockPath() const
{
    return QDir(m_dataDir).filePath(QString::fromLatin1(kLockName));
}

QString LockFileSingleInstance::SocketPath() const
{
    struct stat info {};
    if (::stat(QFile::encodeName(m_dataDir).constData(), &info) != 0) {
        return QDir(m_socketFolder).filePath(QStringLiteral("Horalux"));
    }
    return QDir(m_socketFolder)
        .filePath(QStringLiteral("Horalux-%1-%2")
                      .arg(qulonglong(info.st_dev), 0, 16)
                      .arg(qulonglong(info.st_ino), 0, 16));
}

SingleInstance::Role LockFileSingleInstance::Refuse(const QString& reason)
{
    m_refusalReason = reason + QStringLiteral("; not starting, so that no task runs twice");
    return Role::Refused;
}

SingleInstance::Role LockFileSingleInstance::Claim()
{
    const QByteArray path = QFile::encodeName(LockPath());
    // O_NOFOLLOW and O_NONBLOCK: neither a planted link nor a FIFO may steer or hold us.
    m_lockFd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (m_lockFd < 0) {
        return Refuse(QStringLiteral("cannot open the lock file %1: %2").arg(LockPath(), ErrnoText()));
    }
    struct stat info {};
    if (::fstat(m_lockFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return Refuse(QStringLiteral("the lock file %1 is not a regular file").arg(LockPath()));
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            HandOver();
            return Role::Second;
        }
        return Refuse(QStringLiteral("cannot lock %1: %2").arg(LockPath(), ErrnoText()));
    }
    Listen();
    PublishSocketPath();
    return Role::First;
}

void LockFileSingleInstance::Listen()
{
    // Holding the lock, any socket file left behind belongs to a copy that is gone.
    QLocalServer::removeServer(SocketPath());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(SocketPath())) {
        std::fprintf(stderr,
                     "quorvel: cannot listen on %s: %s; a later start will not bring this window back\n",
                     qPrintable(SocketPath()), qPrintable(m_server.errorString()));
    }
}

void LockFileSingleInstance::PublishSocketPath() const
{
    // Our process id for a person looking, then the socket a later copy hands over on.
    const QByteArray text =
        QByteArray::number(qint64(::getpid())) + '\n' + QFile::encodeName(m_server.fullServerName()) + '\n';
    if (::ftruncate(m_lockFd, 0) != 0 ||
        ::pwrite(m_lockFd, text.constData(), size_t(text.size()), 0) != text.size()) {
        std::fprintf(stderr, "quorvel: cannot write %s: %s; a later start will not bring this window back\n",
                     qPrintable(LockPath()), std::strerror(errno));
    }
}

QString LockFileSingleInstance::PublishedSocketPath() const
{
    char buffer[4096];
    const ssize_t n = ::pread(m_lockFd, buffer, sizeof buffer, 0);
    if (n <= 0) {
        return {};
    }
    const QList<QByteArray> lines = QByteArray(buffer, n).split('\n');
    // Only a whole line counts: the holder may be writing it right now.
    return lines.size() >= 3 ? QFile::decodeName(lines[1]) : QString();
}

void LockFileSingleInstance::AcceptHandOff()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // The byte's value means nothing; drain it and let the socket go when the sender leaves.
        connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        emit HandOffReceived();
    }
}

void LockFileSingleInstance::HandOver() const
{
    const QDeadlineTimer deadline(kHandOverMs);
    while (!deadline.hasExpired()) {
        // Read afresh each time: the holder writes its socket's path once it listens.
        const QString socketPath = PublishedSocketPath();
        if (!socketPath.isEmpty()) {
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(int(qMin<qint64>(200, deadline.remainingTime())))) {
                socket.write(QByteArray(1, '\0'));
                socket.waitForBytesWritten(500);
                socket.disconnectFromServer();
                return;
            }
        }
        // The first copy holds the lock but may not listen yet.
        QThread::msleep(50);
    }
}

}  // namespace quorvel
