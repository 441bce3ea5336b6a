/*
 * Local-socket helpers for one user. UniqueFd owns a descriptor, ListenUserOnly publishes a
 * listening socket at a path, ConnectTo reaches one, and PeerIsThisUser checks the peer's uid.
 * WriteAll and ReadToEnd run non-blocking transfers against one deadline, sleeping in poll between
 * tries.
 */
#include "platform/linux/unix_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

bool FillAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating NUL; with Linux's 108-byte sun_path, the longest
    // path accepted is 107 characters.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamped at 0 because poll would wait forever on a negative time-out; a deadline already
    // passed makes poll check just once.
    return left.count() > 0 ? int(left.count()) : 0;
}

// Waits for `events` on `fd` until the deadline; false when it passed first or poll failed.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    pollfd watched{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, MillisecondsLeft(deadline));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

std::string ErrnoText()
{
    return std::strerror(errno);
}

}  // namespace

UniqueFd::~UniqueFd()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        // old takes the current descriptor and closes it when the block ends, after this object
        // has taken the other's.
        UniqueFd old(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

int UniqueFd::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

UniqueFd ListenUserOnly(const std::string& path, std::string& error)
{
    const std::size_t slash = path.rfind('/');
    // The private folder sits beside the target path, so the final rename stays within one file
    // system.
    std::string privateFolder =
        (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/.Horalux-XXXXXX";
    if (::mkdtemp(privateFolder.data()) == nullptr) {
        error = ErrnoText();
        return {};
    }
    const std::string bound = privateFolder + "/s";
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    const bool ok = socket.Valid() && FillAddress(bound, address) &&
                    ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::chmod(bound.c_str(), 0600) == 0 && ::listen(socket.Get(), SOMAXCONN) == 0 &&
                    ::rename(bound.c_str(), path.c_str()) == 0;
    if (!ok) {
        error = ErrnoText();
        ::unlink(bound.c_str());
    }
    ::rmdir(privateFolder.c_str());
    return ok ? std::move(socket) : UniqueFd();
}

UniqueFd ConnectTo(const std::string& path, std::string& error)
{
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    if (!socket.Valid() || !FillAddress(path, address) ||
        ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = ErrnoText();
        return {};
    }
    return socket;
}

bool PeerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the credentials the peer had when it connected.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool WriteAll(int fd, const std::string& data, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    std::size_t done = 0;
    while (done < data.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error rather than a SIGPIPE, and MSG_DONTWAIT
        // lets one deadline bound all the partial sends.
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(fd, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ReadToEnd(int fd, std::chrono::milliseconds timeout, std::size_t limit)
{
    const auto deadline = Clock::now() + timeout;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        // Only the peer's orderly close ends the read with the text.
        if (n == 0) {
            return text;
        }
        if (n > 0) {
            text.append(buffer, std::size_t(n));
            // Text of exactly limit bytes passes; with a limit of 10, twelve bytes received fail.
            if (text.size() > limit) {
                return std::nullopt;
            }
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(fd, POLLIN, deadline)) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
}

}  // namespace quorvel
