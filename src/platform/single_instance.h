#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

// One running copy per data folder: the first copy claims the right to run, a later copy hands
// over to it (the first comes forward) and ends without touching anything. A copy that cannot
// tell whether another runs does not run either: two copies would fire every task twice.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { First, Second, Refused };

    using QObject::QObject;

    // Decides this copy's role. Second: the running copy has been told to come forward (or could
    // not be reached in time) and this copy must end at once. Refused: the claim could be neither
    // taken nor checked; RefusalReason() says why, and this copy must end.
    virtual Role Claim() = 0;

    const QString& RefusalReason() const { return m_refusalReason; }

signals:
    // The first copy: a later start asked it to come forward.
    void HandOffReceived();

protected:
    QString m_refusalReason;
};

}  // namespace quorvel
