#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/dial_up.h"
#include "platform/linux/diagnostic_sink.h"

namespace quorvel {

class NmSecretAgent;

// Dial-up on NetworkManager: the phonebook is its dialable connections, the new-entry wizard is
// nm-connection-editor, and dialling activates the connection over D-Bus with the window's
// password served by a secret agent of our own. Every D-Bus call is asynchronous, so a missing or
// hanging NetworkManager never holds up the user-interface thread.
class NetworkManagerDialUp final : public QObject, public DialUp {
    Q_OBJECT

public:
    struct Setup {
        QDBusConnection systemBus{QString()};
        // Where the connection editor is looked for; empty: PATH.
        QStringList searchPath;
        // One line per failed activation (standard error in the program); never a password.
        DiagnosticSink lines;
    };

    explicit NetworkManagerDialUp(Setup setup, QObject* parent = nullptr);
    ~NetworkManagerDialUp() override;

    void ReadPhonebookEntries(ListingReady ready) override;
    bool CreatePhonebookEntry(std::function<void()> ended) override;
    void DialConnection(const std::string& entry, const std::string& userName, const std::string& password,
                        ProgressSink progress) override;

private slots:
    void ActiveStateChanged(uint state, uint reason, const QDBusMessage& message);

private:
    struct Entry {
        QString name;
        QString path;
    };
    struct StateChange {
        QString activePath;
        uint state = 0;
        uint reason = 0;
    };
    struct Activation {
        QString entry;
        QString activePath;  // empty until NetworkManager has answered
        ProgressSink progress;
        // State changes of any activation that came before that answer, in order.
        QList<StateChange> early;
    };

    void Activate(const QString& entry, const QString& password, ProgressSink progress);
    void Failed(const QString& entry, const QString& why);
    void EndActivation();
    void Report(const StateChange& change);

    Setup m_setup;
    NmSecretAgent* m_agent;
    QTimer m_agentHold;
    std::vector<Entry> m_entries;
    bool m_listed = false;
    Activation m_activation;
    bool m_activating = false;
};

}  // namespace quorvel
