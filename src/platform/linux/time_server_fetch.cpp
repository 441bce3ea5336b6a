/*
 * Reads a time-protocol reply over TCP with blocking POSIX calls. Connect resolves the server and
 * tries its addresses, WaitForData bounds each wait with poll, and ReadTimeServer gathers the
 * reply bytes and times their arrival. FetchServerTime hands the count, the round trip and the
 * current whole second to ServerTimeFromCount.
 */
#include "platform/linux/time_server_fetch.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

namespace quorvel {
namespace {

// Owns a descriptor and closes it on scope exit, so every early return in ReadTimeServer closes
// the connection.
class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return m_fd; }

private:
    int m_fd;
};

struct AddressListFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

// The first address of `server` that takes the connection; -1 when none does.
int Connect(const std::string& server, std::uint16_t port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(server.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    // Frees the resolver's list on every return path, including the one that hands back a
    // connected socket.
    const std::unique_ptr<addrinfo, AddressListFree> addresses(found);
    // Addresses are tried in the resolver's order, and a socket that fails to connect is closed
    // before the next one is tried.
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            continue;
        }
        int result;
        do {
            result = ::connect(fd, a->ai_addr, a->ai_addrlen);
        } while (result != 0 && errno == EINTR);
        if (result == 0) {
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

// False when the wait ended without data or the poll failed.
bool WaitForData(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    int ready;
    do {
        // Each call waits the full kTimeServerWait afresh, so a server trickling bytes can make
        // the whole read last longer than one wait.
        ready = ::poll(&watched, 1, int(kTimeServerWait.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

std::optional<TimeServerReply> ReadTimeServer(const std::string& server, std::uint16_t port)
{
    const Socket socket(Connect(server, port));
    if (socket.Fd() < 0) {
        return std::nullopt;
    }
    // Timing starts after the connection stands, so resolving and connecting are not counted in
    // roundTrip.
    const auto start = std::chrono::steady_clock::now();
    std::array<unsigned char, kTimeProtocolReplySize> bytes{};
    std::size_t received = 0;
    while (received < bytes.size()) {
        if (!WaitForData(socket.Fd())) {
            return std::nullopt;
        }
        // A reply split across packets is gathered into place at the received offset.
        const ssize_t got = ::recv(socket.Fd(), bytes.data() + received, bytes.size() - received, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return std::nullopt;  // closed before the four bytes, or broken
        }
        received += std::size_t(got);
    }
    const auto roundTrip =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return TimeServerReply{TimeProtocolCount(bytes), roundTrip};
}

std::optional<std::chrono::sys_seconds> FetchServerTime(const std::string& server, std::uint16_t port)
{
    const std::optional<TimeServerReply> reply = ReadTimeServer(server, port);
    if (!reply) {
        return std::nullopt;
    }
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return ServerTimeFromCount(reply->count, reply->roundTrip, now);
}

}  // namespace quorvel
