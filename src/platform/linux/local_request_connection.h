#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "platform/linux/unix_socket.h"

class QSocketNotifier;

namespace quorvel {

// One accepted connection of the single-instance socket, read by the event loop: it collects what
// the peer sends until the peer closes its end, then reports the whole text once.
class LocalRequestConnection final : public QObject {
public:
    using Received = std::function<void(LocalRequestConnection& connection, const std::string& text)>;

    // Owns `socket`; `received` runs once, when the peer has finished sending. A peer that sends
    // more than a request can hold is dropped unanswered.
    LocalRequestConnection(UniqueFd socket, Received received, QObject* parent);
    ~LocalRequestConnection() override;

    // Sends `answer` to the peer (which is waiting for it) and ends the connection.
    void Answer(const std::string& answer);

private:
    void ReadAvailable();
    void Finish();

    UniqueFd m_socket;
    Received m_received;
    QSocketNotifier* m_notifier = nullptr;
    std::string m_text;
};

}  // namespace quorvel
