#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// One running copy per data folder: the first copy claims the right to run, a later copy hands
// over to it (the first comes forward) and ends without touching anything. A copy that cannot
// tell whether another runs does not run either: two copies would fire every task twice.
//
// The same claim serves a command given on the command line: it either reaches the running copy
// with a request, or holds the claim itself while it works on the data folder, so that the two
// never write it at once.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { First, Second, Refused };
    // A command's way to the data: the running copy, or the data folder itself under the claim.
    enum class CommandAccess { RunningCopy, Claimed, Refused };

    // Answers one request of a later process; the answer goes back to it as it is.
    using RequestHandler = std::function<std::string(const std::string& request)>;

    using QObject::QObject;

    // Decides this copy's role, without needing an application object. Second: the running copy
    // has been told to come forward (or could not be reached in time) and this copy must end at
    // once. Refused: the claim could be neither taken nor checked; RefusalReason() says why, and
    // this copy must end. First: later starts wait for AcceptConnections.
    virtual Role Claim() = 0;

    // The first copy, once its event loop can run: takes the later starts' hand-offs and
    // requests from now on.
    virtual void AcceptConnections() = 0;

    // Answers requests (anything but a plain hand-off); without a handler they get no answer.
    void SetRequestHandler(RequestHandler handler) { m_requestHandler = std::move(handler); }

    // For a command: RunningCopy when a running copy listens (SendRequest reaches it), Claimed when
    // none runs and this process now holds the claim until it ends, Refused as for Claim.
    virtual CommandAccess ClaimForCommand() = 0;

    // After ClaimForCommand gave RunningCopy: sends `request` and waits for the whole answer.
    // Nothing when the running copy did not answer; RefusalReason() then says why.
    virtual std::optional<std::string> SendRequest(const std::string& request) = 0;

    const QString& RefusalReason() const { return m_refusalReason; }

signals:
    // The first copy: a later start asked it to come forward.
    void HandOffReceived();

protected:
    QString m_refusalReason;
    RequestHandler m_requestHandler;
};

}  // namespace quorvel
