#include "platform/linux/lock_file_single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/linux/local_request_connection.h"

namespace quorvel {

namespace {

using SteadyClock = std::chrono::steady_clock;

// sockaddr_un holds 108 bytes with the terminating zero; stay clear of it.
constexpr qsizetype kMaxSocketPath = 100;
// "/Horalux-" and two 16-digit numbers.
constexpr qsizetype kSocketNameLength = 42;

// How long a later copy keeps trying to reach a first copy that may still be starting.
constexpr std::chrono::milliseconds kHandOverWait{1500};
// A command waits longer: the running copy may be busy rebuilding a long list, or another
// command may hold the data folder for a moment.
constexpr std::chrono::milliseconds kCommandWait{5000};
constexpr std::chrono::milliseconds kAnswerWait{30000};
constexpr std::chrono::milliseconds kRetryPause{20};
constexpr std::size_t kMaxAnswerBytes = 16 << 20;

// What starts a request; anything else a later copy sends is a plain hand-off.
constexpr std::string_view kRequestMark = "QUORVEL-REQUEST\n";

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
}

LockFileSingleInstance::~LockFileSingleInstance()
{
    delete m_listenerNotifier;
    if (m_listener.Valid()) {
        // Still holding the lock, so the socket file is ours and no later copy's.
        ::unlink(QFile::encodeName(SocketPath()).constData());
        m_listener = UniqueFd();
    }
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

LockFileSingleInstance::LockState LockFileSingleInstance::OpenAndLock()
{
    const QByteArray path = QFile::encodeName(LockPath());
    // O_NOFOLLOW and O_NONBLOCK: neither a planted link nor a FIFO may steer or hold us.
    m_lockFd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (m_lockFd < 0) {
        Refuse(QStringLiteral("cannot open the lock file %1: %2").arg(LockPath(), ErrnoText()));
        return LockState::Failed;
    }
    struct stat info {};
    if (::fstat(m_lockFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Refuse(QStringLiteral("the lock file %1 is not a regular file").arg(LockPath()));
        return LockState::Failed;
    }
    const LockState state = TryLock();
    if (state == LockState::Failed) {
        Refuse(QStringLiteral("cannot lock %1: %2").arg(LockPath(), ErrnoText()));
    }
    return state;
}

LockFileSingleInstance::LockState LockFileSingleInstance::TryLock()
{
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
        return LockState::Taken;
    }
    return errno == EWOULDBLOCK ? LockState::Held : LockState::Failed;
}

LockFileSingleInstance::LockState LockFileSingleInstance::WaitForHolder(UniqueFd& connection,
                                                                        std::chrono::milliseconds wait)
{
    const auto deadline = SteadyClock::now() + wait;
    for (;;) {
        // Read afresh each time: the holder writes its socket's path once it listens. A command
        // working on the data folder publishes none, and its lock comes free in a moment.
        const QString socketPath = PublishedSocketPath();
        if (!socketPath.isEmpty()) {
            std::string error;
            connection = ConnectTo(QFile::encodeName(socketPath).toStdString(), error);
            if (connection.Valid()) {
                return LockState::Held;
            }
        }
        if (SteadyClock::now() >= deadline) {
            return LockState::Held;
        }
        std::this_thread::sleep_for(kRetryPause);
        if (const LockState state = TryLock(); state != LockState::Held) {
            return state;
        }
    }
}

SingleInstance::Role LockFileSingleInstance::Claim()
{
    LockState state = OpenAndLock();
    UniqueFd connection;
    if (state == LockState::Held) {
        state = WaitForHolder(connection, kHandOverWait);
    }
    switch (state) {
        case LockState::Failed:
            return m_refusalReason.isEmpty()
                       ? Refuse(QStringLiteral("cannot lock %1: %2").arg(LockPath(), ErrnoText()))
                       : Role::Refused;
        case LockState::Held:
            if (connection.Valid()) {
                // The byte's value means nothing; the first copy comes forward on it.
                WriteAll(connection.Get(), std::string(1, '\0'), std::chrono::milliseconds(500));
            }
            return Role::Second;
        case LockState::Taken:
            break;
    }
    Listen();
    PublishSocketPath();
    return Role::First;
}

SingleInstance::CommandAccess LockFileSingleInstance::ClaimForCommand()
{
    LockState state = OpenAndLock();
    if (state == LockState::Held) {
        state = WaitForHolder(m_peer, kCommandWait);
    }
    switch (state) {
        case LockState::Failed:
            if (m_refusalReason.isEmpty()) {
                Refuse(QStringLiteral("cannot lock %1: %2").arg(LockPath(), ErrnoText()));
            }
            return CommandAccess::Refused;
        case LockState::Held:
            if (m_peer.Valid()) {
                return CommandAccess::RunningCopy;
            }
            m_refusalReason = QStringLiteral("the running copy does not answer on %1").arg(SocketPath());
            return CommandAccess::Refused;
        case LockState::Taken:
            break;
    }
    // Our process id for a person looking, and no socket: a copy starting meanwhile waits for the
    // lock instead of handing over to a socket nobody listens on.
    const QByteArray text = QByteArray::number(qint64(::getpid())) + "\n\n";
    if (::ftruncate(m_lockFd, 0) != 0 ||
        ::pwrite(m_lockFd, text.constData(), size_t(text.size()), 0) != text.size()) {
        std::fprintf(stderr, "quorvel: cannot write %s: %s\n", qPrintable(LockPath()), std::strerror(errno));
    }
    return CommandAccess::Claimed;
}

std::optional<std::string> LockFileSingleInstance::SendRequest(const std::string& request)
{
    if (!m_peer.Valid()) {
        m_refusalReason = QStringLiteral("no running copy to send the request to");
        return std::nullopt;
    }
    const UniqueFd connection = std::move(m_peer);
    if (!WriteAll(connection.Get(), std::string(kRequestMark) + request, kAnswerWait) ||
        ::shutdown(connection.Get(), SHUT_WR) != 0) {
        m_refusalReason = QStringLiteral("cannot send the request to the running copy: %1").arg(ErrnoText());
        return std::nullopt;
    }
    std::optional<std::string> answer = ReadToEnd(connection.Get(), kAnswerWait, kMaxAnswerBytes);
    if (!answer || answer->empty()) {
        m_refusalReason = QStringLiteral("the running copy did not answer");
        return std::nullopt;
    }
    return answer;
}

void LockFileSingleInstance::Listen()
{
    std::string error;
    // Holding the lock, any socket file left behind belongs to a copy that is gone; it is replaced.
    m_listener = ListenUserOnly(QFile::encodeName(SocketPath()).toStdString(), error);
    if (!m_listener.Valid()) {
        std::fprintf(stderr,
                     "quorvel: cannot listen on %s: %s; a later start will not bring this window back\n",
                     qPrintable(SocketPath()), error.c_str());
    }
}

void LockFileSingleInstance::AcceptConnections()
{
    if (!m_listener.Valid() || m_listenerNotifier != nullptr) {
        return;
    }
    m_listenerNotifier = new QSocketNotifier(m_listener.Get(), QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &LockFileSingleInstance::AcceptPending);
    // Later starts may have queued up while the program was still starting.
    AcceptPending();
}

void LockFileSingleInstance::PublishSocketPath() const
{
    // Our process id for a person looking, then the socket a later copy hands over on.
    const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n' +
                            (m_listener.Valid() ? QFile::encodeName(SocketPath()) : QByteArray()) + '\n';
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

void LockFileSingleInstance::AcceptPending()
{
    for (;;) {
        UniqueFd accepted(::accept4(m_listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!accepted.Valid()) {
            if (errno == EINTR) {
                continue;
            }
            return;  // nothing more waiting
        }
        if (!PeerIsThisUser(accepted.Get())) {
            continue;  // the folder should have kept it out; closed unheard
        }
        new LocalRequestConnection(
            std::move(accepted),
            [this](LocalRequestConnection& connection, const std::string& text) {
                Received(connection, text);
            },
            this);
    }
}

void LockFileSingleInstance::Received(LocalRequestConnection& connection, const std::string& text)
{
    if (text.starts_with(kRequestMark)) {
        const std::string answer =
            m_requestHandler ? m_requestHandler(text.substr(kRequestMark.size())) : std::string();
        connection.Answer(answer);
        return;
    }
    // A peer that went away without a byte asked for nothing.
    if (!text.empty()) {
        emit HandOffReceived();
    }
}

}  // namespace quorvel
