#include "platform/linux/network_manager_dial_up.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/linux/nm_secret_agent.h"
#include "platform/linux/nm_secrets.h"

namespace quorvel {
namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kSettings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kConnection = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kEditor = QStringLiteral("nm-connection-editor");
constexpr int kCallTimeoutMs = 5000;
// The password is served no longer than an activation may sensibly take.
constexpr int kAgentHoldMs = 180000;
constexpr uint kActivated = 2;
constexpr uint kDeactivated = 4;

// Calls `method` and hands its answer to `done` once it comes, on this thread.
void CallLater(const QDBusConnection& bus, QObject* context, const QString& path, const QString& interface,
               const QString& method, const QVariantList& arguments,
               std::function<void(const QDBusPendingCall&)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         done(*finished);
                         finished->deleteLater();
                     });
}

QString OneLine(const QDBusError& error)
{
    const QString text = error.message().simplified();
    return text.isEmpty() ? error.name() : text;
}

}  // namespace

NetworkManagerDialUp::NetworkManagerDialUp(Setup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup)), m_agent(new NmSecretAgent(m_setup.systemBus, this))
{
    RegisterNmDbusTypes();
    m_agentHold.setSingleShot(true);
    m_agentHold.setInterval(kAgentHoldMs);
    connect(&m_agentHold, &QTimer::timeout, this, [this] { EndActivation(); });
    if (m_setup.systemBus.isConnected()) {
        // Any path: the activation's own is known only once NetworkManager answers.
        m_setup.systemBus.connect(kService, QString(), kActive, QStringLiteral("StateChanged"), this,
                                  SLOT(ActiveStateChanged(uint, uint, QDBusMessage)));
    }
}

NetworkManagerDialUp::~NetworkManagerDialUp() = default;

void NetworkManagerDialUp::ReadPhonebookEntries(ListingReady ready)
{
    if (!m_setup.systemBus.isConnected()) {
        ready(PhonebookListing{{}, "the system bus cannot be reached"});
        return;
    }
    const QDBusConnection bus = m_setup.systemBus;
    CallLater(bus, this, kSettingsPath, kSettings, QStringLiteral("ListConnections"), {},
              [this, bus, ready = std::move(ready)](const QDBusPendingCall& call) {
                  const QDBusPendingReply<QList<QDBusObjectPath>> listed(call);
                  if (listed.isError()) {
                      ready(PhonebookListing{{}, OneLine(listed.error()).toStdString()});
                      return;
                  }
                  const QList<QDBusObjectPath> paths = listed.value();
                  // Answers come in any order; the list keeps NetworkManager's.
                  struct Gathering {
                      std::vector<Entry> found;
                      std::vector<bool> dialable;
                      int waiting = 0;
                  };
                  auto gathering = std::make_shared<Gathering>();
                  gathering->found.resize(std::size_t(paths.size()));
                  gathering->dialable.resize(std::size_t(paths.size()));
                  gathering->waiting = int(paths.size());
                  const auto finish = [this, gathering, ready] {
                      m_entries.clear();
                      PhonebookListing listing;
                      for (std::size_t i = 0; i < gathering->found.size(); ++i) {
                          if (gathering->dialable[i]) {
                              m_entries.push_back(gathering->found[i]);
                              listing.entries.push_back(gathering->found[i].name.toStdString());
                          }
                      }
                      m_listed = true;
                      ready(listing);
                  };
                  if (paths.isEmpty()) {
                      finish();
                      return;
                  }
                  for (qsizetype i = 0; i < paths.size(); ++i) {
                      const QString path = paths[i].path();
                      CallLater(bus, this, path, kConnection, QStringLiteral("GetSettings"), {},
                                [gathering, finish, i, path](const QDBusPendingCall& settingsCall) {
                                    const QDBusPendingReply<NmSettings> settings(settingsCall);
                                    if (!settings.isError()) {
                                        const QVariantMap connection =
                                            settings.value().value(QStringLiteral("connection"));
                                        const QString type =
                                            connection.value(QStringLiteral("type")).toString();
                                        gathering->found[std::size_t(i)] = {
                                            connection.value(QStringLiteral("id")).toString(), path};
                                        gathering->dialable[std::size_t(i)] = IsDialableConnectionType(type);
                                    }
                                    if (--gathering->waiting == 0) {
                                        finish();
                                    }
                                });
                  }
              });
}

bool NetworkManagerDialUp::CreatePhonebookEntry(std::function<void()> ended)
{
    const QString program = QStandardPaths::findExecutable(kEditor, m_setup.searchPath);
    if (program.isEmpty()) {
        return false;
    }
    auto* editor = new QProcess(this);
    editor->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto finished = [editor, ended = std::move(ended)] {
        editor->deleteLater();
        if (ended) {
            ended();
        }
    };
    connect(editor, &QProcess::finished, this, finished);
    connect(editor, &QProcess::errorOccurred, this, [editor, finished](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            finished();
        }
    });
    // Its create mode asks for the connection type first and ends when the new connection is saved
    // or the user gives up.
    editor->start(program, {QStringLiteral("--create")});
    return true;
}

void NetworkManagerDialUp::DialConnection(const std::string& entry, const std::string& /*userName*/,
                                          const std::string& password, ProgressSink progress)
{
    // NetworkManager takes only secrets from an agent; the user name is the connection's own.
    const QString name = QString::fromStdString(entry);
    if (name.isEmpty()) {
        return;  // nothing chosen, nothing to dial
    }
    const QString secret = QString::fromStdString(password);
    if (!m_listed) {
        // Dialled before the first list came: read it, then dial.
        ReadPhonebookEntries([this, name, secret, progress](const PhonebookListing& listing) {
            if (m_listed) {
                Activate(name, secret, progress);
            } else {
                Failed(name, QString::fromStdString(listing.problem));
            }
        });
        return;
    }
    Activate(name, secret, std::move(progress));
}

void NetworkManagerDialUp::Activate(const QString& entry, const QString& password, ProgressSink progress)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&entry](const Entry& known) { return known.name == entry; });
    if (found == m_entries.end()) {
        Failed(entry, QStringLiteral("NetworkManager has no dialable connection of that name"));
        return;
    }
    EndActivation();
    m_activation = Activation{entry, QString(), std::move(progress), {}};
    m_activating = true;
    m_agent->Serve(found->path, password);
    m_agentHold.start();
    CallLater(m_setup.systemBus, this, kManagerPath, kManager, QStringLiteral("ActivateConnection"),
              {QVariant::fromValue(QDBusObjectPath(found->path)), QVariant::fromValue(QDBusObjectPath("/")),
               QVariant::fromValue(QDBusObjectPath("/"))},
              [this, entry](const QDBusPendingCall& call) {
                  if (!m_activating || m_activation.entry != entry) {
                      return;  // a later dial took over
                  }
                  const QDBusPendingReply<QDBusObjectPath> active(call);
                  if (active.isError()) {
                      Failed(entry, OneLine(active.error()));
                      EndActivation();
                      return;
                  }
                  m_activation.activePath = active.value().path();
                  const QList<StateChange> early = std::exchange(m_activation.early, {});
                  for (const StateChange& change : early) {
                      if (change.activePath == m_activation.activePath && m_activating) {
                          Report(change);
                      }
                  }
              });
}

void NetworkManagerDialUp::ActiveStateChanged(uint state, uint reason, const QDBusMessage& message)
{
    if (!m_activating) {
        return;
    }
    const StateChange change{message.path(), state, reason};
    if (m_activation.activePath.isEmpty()) {
        m_activation.early.append(change);
        return;
    }
    if (change.activePath == m_activation.activePath) {
        Report(change);
    }
}

void NetworkManagerDialUp::Report(const StateChange& change)
{
    if (m_activation.progress) {
        m_activation.progress(DialProgress{change.state, change.reason});
    }
    if (change.state == kDeactivated) {
        Failed(m_activation.entry, ActiveConnectionReasonText(change.reason));
        EndActivation();
    } else if (change.state == kActivated) {
        EndActivation();
    }
}

void NetworkManagerDialUp::Failed(const QString& entry, const QString& why)
{
    if (m_setup.lines) {
        m_setup.lines("quorvel: the connection \"" + entry.toStdString() +
                      "\" could not be brought up: " + why.toStdString());
    }
}

void NetworkManagerDialUp::EndActivation()
{
    m_activating = false;
    m_activation = Activation{};
    m_agentHold.stop();
    m_agent->Stop();
}

}  // namespace quorvel
