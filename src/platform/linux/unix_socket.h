#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quorvel {

// Plain AF_UNIX stream sockets for the single-instance channel: a few calls, no library.

// A file descriptor closed when it goes out of scope.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    int Release();

private:
    int m_fd = -1;
};

// A listening socket at `path` that only this user can connect to: it is bound in a fresh private
// folder, made user-only there and then renamed into place, so it is never reachable with wider
// rights. A file already at `path` is replaced. Non-blocking, close-on-exec. Invalid with `error`
// set (errno's text) on failure.
UniqueFd ListenUserOnly(const std::string& path, std::string& error);

// A blocking connection to the socket at `path`; invalid with `error` set when nobody listens.
UniqueFd ConnectTo(const std::string& path, std::string& error);

// True when the peer of a connected socket runs as this user.
bool PeerIsThisUser(int fd);

// Writes all of `data`, waiting at most `timeout` for the peer to take it.
bool WriteAll(int fd, const std::string& data, std::chrono::milliseconds timeout);

// Reads until the peer closes its end, waiting at most `timeout` in all. Nothing when the time
// ran out, the read failed or more than `limit` bytes came.
std::optional<std::string> ReadToEnd(int fd, std::chrono::milliseconds timeout, std::size_t limit);

}  // namespace quorvel
