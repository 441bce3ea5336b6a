#include "scripted_time_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {
namespace {

// A socket bound to 127.0.0.1 on a port the system picks; the port comes back in `port`.
int BoundSocket(std::uint16_t& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

ScriptedTimeServer::ScriptedTimeServer(std::vector<Step> script) : m_script(std::move(script))
{
    m_listener = BoundSocket(m_port);
    ::listen(m_listener, 1);
    m_thread = std::thread([this] { Serve(); });
}

ScriptedTimeServer::~ScriptedTimeServer()
{
    // Wakes a server still waiting for its connection.
    ::shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    ::close(m_listener);
}

void ScriptedTimeServer::Serve()
{
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        return;
    }
    for (const Step& step : m_script) {
        std::this_thread::sleep_for(step.pause);
        if (!step.bytes.empty()) {
            ::send(client, step.bytes.data(), step.bytes.size(), MSG_NOSIGNAL);
        }
    }
    ::close(client);
}

std::string ScriptedTimeServer::CountBytes(std::uint32_t count)
{
    return {char(count >> 24), char(count >> 16), char(count >> 8), char(count)};
}

std::uint16_t ScriptedTimeServer::ClosedPort()
{
    std::uint16_t port = 0;
    const int fd = BoundSocket(port);
    ::close(fd);  // bound but never listening: the port is free and refuses
    return port;
}

}  // namespace quorvel
