#include "platform/linux/local_request_connection.h"

#include <sys/socket.h>

#include <QSocketNotifier>
#include <cerrno>

namespace quorvel {
namespace {

// Far more than any command line; a peer sending more is not one of ours.
constexpr std::size_t kMaxRequestBytes = 1 << 20;
// The peer waits for the answer; a peer that stopped reading must not hold the program.
constexpr std::chrono::milliseconds kAnswerTimeout{2000};

}  // namespace

LocalRequestConnection::LocalRequestConnection(UniqueFd socket, Received received, QObject* parent)
    : QObject(parent), m_socket(std::move(socket)), m_received(std::move(received))
{
    m_notifier = new QSocketNotifier(m_socket.Get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalRequestConnection::ReadAvailable);
}

LocalRequestConnection::~LocalRequestConnection() = default;

void LocalRequestConnection::ReadAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(m_socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            m_text.append(buffer, std::size_t(n));
            if (m_text.size() > kMaxRequestBytes) {
                m_notifier->setEnabled(false);
                deleteLater();
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;  // more to come
        }
        // The peer's end is closed (or failed): what came is all there is.
        Finish();
        return;
    }
}

void LocalRequestConnection::Finish()
{
    m_notifier->setEnabled(false);
    // Whatever the callback does, this connection is done with once the event loop runs again.
    deleteLater();
    if (m_received) {
        const Received received = std::move(m_received);
        received(*this, m_text);
    }
}

void LocalRequestConnection::Answer(const std::string& answer)
{
    WriteAll(m_socket.Get(), answer, kAnswerTimeout);
    ::shutdown(m_socket.Get(), SHUT_RDWR);
}

}  // namespace quorvel
