/*
 * Builds the time dialog, fills it from settings and the now() clock, and starts a one-second
 * timer that moves both shown times on by counting ticks. GetTime saves the typed server name,
 * fetches that server's time on a detached thread and posts the result back to the user interface
 * thread, where ServerTimeFetched stores it and reads the PC time again. Adjust sets the system
 * clock from the held server time and closes the dialog when that works; any other outcome is
 * reported in a message box. The start-up switch is written to settings as soon as the user clicks
 * it.
 */
#include "ui/timesync/adjust_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <thread>

#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/system_clock.h"
#include "ui/lang/lang_component_texts.h"
#include "ui/modal/main_message_box.h"

namespace quorvel {

namespace {

// Shown on the server clock while no server time is held.
const QString kNotAvailable = QStringLiteral("N/A");

// Makes a label parented to the window, with a Latin-1 caption and the given object name.
QLabel* Label(QWidget* parent, const char* name, const char* caption)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

// A function-local static: built on the first call and kept for the program's life, so the
// returned reference stays valid.
const QStringList& TAdjustForm::PublicServers()
{
    // Public servers that answer RFC 868 on port 37; the first is the default of time/server.
    static const QStringList servers{
        QString::fromLatin1(settings::kDefaultTimeServer),
        QStringLiteral("time-a-g.nist.gov"),
        QStringLiteral("time-b-g.nist.gov"),
        QStringLiteral("time-c-g.nist.gov"),
        QStringLiteral("time-a-wwv.nist.gov"),
        QStringLiteral("time-b-wwv.nist.gov"),
        QStringLiteral("utcnist.colorado.edu"),
    };
    return servers;
}

TAdjustForm::TAdjustForm(AdjustFormServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TAdjustForm"), services.langMgr),
      m_services(std::move(services))
{
    // FormShow writes into the widgets BuildWindow makes, so the build has to come first.
    BuildWindow();
    InitLanguage();
    FormShow();
}

void TAdjustForm::BuildWindow()
{
    setObjectName(QStringLiteral("AdjustForm"));
    setWindowTitle(QStringLiteral("Adjust Date/Time via Internet"));

    QLabel* prompt = Label(this, "Label1", "Please seletes Remote Time Server:");
    m_servers = new QComboBox(this);
    m_servers->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so a server outside the list can be typed, and FormShow can show a saved name that
    // is not one of the items.
    m_servers->setEditable(true);
    m_servers->addItems(PublicServers());
    m_servers->setMinimumWidth(260);
    QLabel* serverCaption = Label(this, "Label2", "Atomic Clock:");
    QLabel* pcCaption = Label(this, "Label3", "Local PC Time:");
    m_serverClock = Label(this, "Label4", "N/A");
    m_pcClock = Label(this, "Label5", "N/A");
    // The clocks show times, not words: a language file has nothing to give them.
    for (QLabel* clock : {m_serverClock, m_pcClock}) {
        clock->setProperty(kLangKeepTextsProperty, true);
    }
    m_getTime = new QPushButton(QStringLiteral("GetTime"), this);
    m_getTime->setObjectName(QStringLiteral("Button1"));
    m_adjust = new QPushButton(QStringLiteral("Adjust"), this);
    m_adjust->setObjectName(QStringLiteral("Button2"));
    m_syncAtStart = new QCheckBox(QStringLiteral("Synchronize  while running"), this);
    m_syncAtStart->setObjectName(QStringLiteral("CheckBox1"));
    // Not auto-default, so neither becomes the dialog's default button and Enter in the server box
    // clicks neither.
    for (QPushButton* button : {m_getTime, m_adjust}) {
        button->setAutoDefault(false);
    }

    auto* clocks = new QGridLayout;
    clocks->addWidget(serverCaption, 0, 0);
    clocks->addWidget(m_serverClock, 0, 1);
    clocks->addWidget(pcCaption, 1, 0);
    clocks->addWidget(m_pcClock, 1, 1);
    clocks->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_syncAtStart);
    buttons->addStretch();
    buttons->addWidget(m_getTime);
    buttons->addWidget(m_adjust);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_servers);
    layout->addLayout(clocks);
    layout->addLayout(buttons);
    // The window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // Timer1Timer counts each tick as exactly one second.
    m_timer->setInterval(1000);

    connect(m_getTime, &QPushButton::clicked, this, &TAdjustForm::Button1Click);
    connect(m_adjust, &QPushButton::clicked, this, &TAdjustForm::Button2Click);
    connect(m_syncAtStart, &QCheckBox::clicked, this, &TAdjustForm::CheckBox1Click);
    connect(m_timer, &QTimer::timeout, this, &TAdjustForm::Timer1Timer);
}

void TAdjustForm::FormShow()
{
    // The PC clock starts from this one reading; after it, the clock moves on by ticks until
    // ServerTimeFetched reads it again.
    m_pcTime = m_services.now();
    // setChecked emits no clicked signal, so loading the switch does not write it back through
    // CheckBox1Click.
    m_syncAtStart->setChecked(m_services.settings.IsOn(settings::kTimeSyncAtStart));
    m_servers->setCurrentText(QString::fromStdString(m_services.settings.Read(settings::kTimeServer)));
    ShowClocks();
    m_timer->start();
}

QString TAdjustForm::ClockText(std::chrono::sys_seconds utc) const
{
    // Seconds since the epoch become local wall-clock time before formatting; e.g. 0 is 1 January
    // 1970 00:00:00 UTC, shown in the local zone. Date and time go through the shared TimeFormat,
    // joined by three blanks.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count()).toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return QString::fromStdString(
               m_services.timeFormat.FormatShortDate(Date{date.year(), date.month(), date.day()})) +
           QStringLiteral("   ") +
           QString::fromStdString(
               m_services.timeFormat.FormatLongTime(TimeOfDay{time.hour(), time.minute(), time.second()}));
}

void TAdjustForm::ShowClocks()
{
    m_serverClock->setText(m_serverTime ? ClockText(*m_serverTime) : kNotAvailable);
    m_pcClock->setText(ClockText(m_pcTime));
}

void TAdjustForm::Timer1Timer()
{
    // A held server time moves on with the PC time, so the gap between the two clocks stays as it
    // was measured.
    if (m_serverTime) {
        *m_serverTime += std::chrono::seconds{1};
    }
    m_pcTime += std::chrono::seconds{1};
    ShowClocks();
}

void TAdjustForm::Tell(const QString& text)
{
    MainMessageBox(m_services.modal, *this, *this).Tell(text);
}

void TAdjustForm::Button1Click()
{
    // The trimmed text is saved before the fetch; e.g. "  host  " is stored and fetched as "host".
    // A failed save shows its message but does not stop the fetch.
    const std::string server = m_servers->currentText().trimmed().toStdString();
    const ProfileWriteResult written = m_services.settings.Write(settings::kTimeServer, server);
    if (!written.message.empty()) {
        Tell(QString::fromStdString(written.message));
    }
    // Stays disabled until ServerTimeFetched, so one window runs one fetch at a time.
    m_getTime->setEnabled(false);
    // AdTime. The window may be closed before the server answers: the result is handed to the
    // user interface thread and dropped there when the window has gone.
    QPointer<TAdjustForm> window(this);
    // fetch and server are copied into the thread, which may block in fetch without holding up the
    // window; detach lets it outlive this call and the window.
    std::thread([fetch = m_services.fetch, server, window = std::move(window)]() mutable {
        std::optional<std::chrono::sys_seconds> serverTime = fetch(server);
        // Without an application object there is no event loop to post to, and the result is
        // dropped.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            // A queued call with the application as context runs the lambda on the thread that
            // object lives in, the user interface thread.
            QMetaObject::invokeMethod(
                application,
                [window = std::move(window), serverTime] {
                    // The QPointer is empty once the window has been destroyed, so a late answer
                    // touches nothing.
                    if (window) {
                        window->ServerTimeFetched(serverTime);
                    }
                },
                Qt::QueuedConnection);
        }
    }).detach();
}

void TAdjustForm::ServerTimeFetched(std::optional<std::chrono::sys_seconds> serverTime)
{
    // Both clocks restart from this moment: the PC time is read afresh whatever the fetch gave.
    m_pcTime = m_services.now();
    m_getTime->setEnabled(true);
    if (serverTime) {
        m_serverTime = serverTime;
        ShowClocks();
        return;
    }
    // The message is given before the held server time is dropped; after that, Adjust refuses
    // until a fetch succeeds.
    ShowClocks();
    Tell(LangStr(QStringLiteral("Err1"),
                 QStringLiteral("Connects the server failed, please try again at later.")));
    m_serverTime.reset();
    ShowClocks();
}

void TAdjustForm::Button2Click()
{
    // Without a successful fetch in this window there is nothing to set the clock from.
    if (!m_serverTime) {
        Tell(LangStr(QStringLiteral("Err2"), QStringLiteral("Server time error, please try again!")));
        return;
    }
    // Disabled while a polkit agent may be asking for the administrator's password.
    setEnabled(false);
    // The clock is set to the held server time plus one second, with interactive authorization.
    const ClockSetResult result = m_services.systemClock.SetSystemTime(
        *m_serverTime + std::chrono::seconds{1}, ClockAuthorization::Interactive);
    setEnabled(true);
    // Only a clock that was actually set closes the dialog, as accepted.
    if (result.outcome == ClockSetResult::Outcome::Set) {
        accept();
        return;
    }
    TellClockNotSet(result);
}

void TAdjustForm::TellClockNotSet(const ClockSetResult& result)
{
    // Two outcomes get their own advice; Failed, and Set should it reach here, fall through to the
    // general message, whose %s takes the detail text.
    switch (result.outcome) {
        case ClockSetResult::Outcome::AutomaticSyncOn:
            Tell(LangStr(
                QStringLiteral("AutomaticTimeOn"),
                QStringLiteral("The clock was not set: this computer sets its clock from the network by "
                               "itself. To set it from here, turn automatic time off in the system's "
                               "date and time settings first.")));
            return;
        case ClockSetResult::Outcome::NotAllowed:
            Tell(LangStr(
                QStringLiteral("ClockNotAllowed"),
                QStringLiteral("The clock was not set: changing it needs an administrator's permission, "
                               "which was not given.")));
            return;
        case ClockSetResult::Outcome::Failed:
        case ClockSetResult::Outcome::Set:
            break;
    }
    Tell(LangFmt(QStringLiteral("ClockNotSet"), QStringLiteral("The clock was not set: %s"),
                 {QString::fromStdString(result.detail)}));
}

void TAdjustForm::CheckBox1Click()
{
    // Written on each user click with the box's new state; a failed write shows its message and
    // leaves the box as clicked.
    const ProfileWriteResult written =
        m_services.settings.SetSwitch(settings::kTimeSyncAtStart, m_syncAtStart->isChecked());
    if (!written.message.empty()) {
        Tell(QString::fromStdString(written.message));
    }
}

}  // namespace quorvel
