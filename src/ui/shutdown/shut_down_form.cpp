/*
 * Runs the Tools, Auto Shutdown window: the user arms a time of day or a count-down in minutes,
 * and the AutoShutdown tool in m_tool holds what was armed. OK arms or disarms the tool, starts or
 * stops the one-second Timer1, shows the new state in the status bar and a message box, then
 * closes the window a second later. Each Timer1 tick passes the clock's time to the tool and
 * writes the remaining time into the status bar. When the tool asks for confirmation, the tool is
 * disarmed and a prompt that answers itself after confirmWait decides whether the machine is
 * forcibly powered off. The timer belongs to the form, so the countdown goes on while the window
 * is closed.
 */
#include "ui/shutdown/shut_down_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/session_control.h"
#include "ui/modal/main_message_box.h"
#include "ui/modal/modal_host.h"
#include "ui/modal/self_confirming_prompt.h"

namespace quorvel {

namespace {

// The window is fixed at this size by setFixedSize, so the layout below has to fit its widgets
// inside it.
constexpr QSize kClientSize(303, 169);
// After OK the window stays a moment, so the status is seen before it goes.
constexpr int kCloseDelayMs = 1000;

TimeOfDay ToTimeOfDay(const QTime& time)
{
    // Milliseconds are dropped; the tool only works with whole seconds.
    return TimeOfDay{time.hour(), time.minute(), time.second()};
}

}  // namespace

TShutDownForm::TShutDownForm(ShutDownFormServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TShutDownForm"), services.langMgr),
      m_services(std::move(services))
{
    BuildWindow();
    InitLanguage();
    FormCreate();
}

void TShutDownForm::BuildWindow()
{
    setObjectName(QStringLiteral("ShutDownForm"));
    setWindowTitle(QStringLiteral("Auto Shutdown"));

    m_enabled = new QCheckBox(QStringLiteral("Allows shut down automatically"), this);
    m_enabled->setObjectName(QStringLiteral("CheckBox1"));
    m_atTime = new QRadioButton(QStringLiteral("Specified time:"), this);
    m_atTime->setObjectName(QStringLiteral("RadioButton1"));
    m_atTime->setChecked(true);
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("DateTimePicker1"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_countDown = new QRadioButton(QStringLiteral("Count down:"), this);
    m_countDown->setObjectName(QStringLiteral("RadioButton2"));
    m_minutes = new QLineEdit(QStringLiteral("30"), this);
    m_minutes->setObjectName(QStringLiteral("suiEdit1"));
    // The validator accepts only digits, but it still lets through an empty or very long entry, so
    // Button1Click parses the text again.
    m_minutes->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_minutes));
    m_minutesLabel = new QLabel(QStringLiteral("mins"), this);
    m_minutesLabel->setObjectName(QStringLiteral("Label1"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setSizeGripEnabled(false);

    auto* choices = new QGridLayout;
    choices->addWidget(m_atTime, 0, 0);
    choices->addWidget(m_time, 0, 1, 1, 2);
    choices->addWidget(m_countDown, 1, 0);
    choices->addWidget(m_minutes, 1, 1);
    choices->addWidget(m_minutesLabel, 1, 2);
    choices->setContentsMargins(16, 0, 8, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(m_enabled);
    layout->addLayout(choices);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    layout->addWidget(m_status);
    setFixedSize(kClientSize);
    // primaryScreen can be null when no screen is present; the window then keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    // This timer repeats every second and is stopped only by OK with the box unchecked or by
    // RunConfirmation.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    m_closeDelay = new QTimer(this);
    m_closeDelay->setSingleShot(true);
    m_closeDelay->setInterval(kCloseDelayMs);

    connect(m_ok, &QPushButton::clicked, this, &TShutDownForm::Button1Click);
    connect(m_timer, &QTimer::timeout, this, &TShutDownForm::Timer1Timer);
    // RunConfirmation stops this delay, so a close that is still pending cannot land after the
    // prompt has already closed the window.
    connect(m_closeDelay, &QTimer::timeout, this, [this] { close(); });
}

void TShutDownForm::FormCreate()
{
    ResetStatus();
}

void TShutDownForm::Open()
{
    // The tray menu stays usable while the window is open: bring it forward, do not run it twice.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    m_services.modal.RunDialog(*this);
}

void TShutDownForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TShutDownForm::FormShow()
{
    // An armed tool keeps the values the user typed earlier; only the radio button is set to match
    // the mode that is running.
    if (m_tool.Armed()) {
        (m_tool.Mode() == AutoShutdownMode::AtTime ? m_atTime : m_countDown)->setChecked(true);
        return;
    }
    const TimeOfDay now = m_services.clock().time;
    // QTime::addSecs wraps past midnight; for example, 23:45:00 becomes 00:15:00.
    m_time->setTime(QTime(now.hour, now.minute, now.second).addSecs(30 * 60));
    m_enabled->setChecked(false);
}

void TShutDownForm::ResetStatus()
{
    SetStatus(
        LangStr(QStringLiteral("Message2"), QStringLiteral("The feature of auto-shutdown is disabled!")));
}

void TShutDownForm::SetStatus(const QString& text)
{
    m_status->showMessage(text);
}

void TShutDownForm::Tell(const QString& text)
{
    MainMessageBox(m_services.modal, *this, *this).Tell(text);
}

void TShutDownForm::Button1Click()
{
    if (m_enabled->isChecked()) {
        const bool atTime = m_atTime->isChecked();
        const std::optional<long long> minutes = ParseCountDownMinutes(m_minutes->text().toStdString());
        // The number only matters for a count-down; a time of day needs none.
        if (!atTime && !minutes) {
            MainMessageBox(m_services.modal, *this, *this)
                .Tell(LangFmt(QStringLiteral("CountNotNumber"),
                              QStringLiteral(
                                  "\"%s\" is not a number of minutes. Type a whole number from 0 to %d."),
                              {m_minutes->text(), qlonglong(kMaxCountDownMinutes)}),
                      QMessageBox::Warning);
            m_minutes->setFocus();
            return;
        }
        if (atTime) {
            m_tool.ArmAtTime(ToTimeOfDay(m_time->time()));
        } else {
            m_tool.ArmCountDown(*minutes);
        }
        m_timer->start();
        const QString text =
            LangStr(QStringLiteral("Message1"), QStringLiteral("The feature of auto-shutdown is enabled!"));
        SetStatus(text);
        Tell(text);
    } else {
        m_timer->stop();
        m_tool.Disarm();
        ResetStatus();
        Tell(
            LangStr(QStringLiteral("Message2"), QStringLiteral("The feature of auto-shutdown is disabled!")));
    }
    m_closeDelay->start();
}

void TShutDownForm::Timer1Timer()
{
    // The tick is taken before the status is written, so the text shows the state after this
    // second. The minutes text reuses the label's wording, which may be translated.
    const AutoShutdownTick tick = m_tool.Tick(m_services.clock().time);
    if (m_tool.Mode() == AutoShutdownMode::AtTime) {
        SetStatus(LangStr(QStringLiteral("Message3"), QStringLiteral("The system will be closed at")) +
                  QLatin1Char(' ') +
                  QString::fromStdString(m_services.timeFormat.FormatLongTime(m_tool.ShutdownTime())) +
                  QStringLiteral(" !"));
    } else {
        SetStatus(LangStr(QStringLiteral("Message4"), QStringLiteral("The system will be closed in")) +
                  QLatin1Char(' ') + QString::number(tick.minutesShown) + QLatin1Char(' ') +
                  m_minutesLabel->text() + QLatin1Char('!'));
    }
    if (tick.confirm) {
        RunConfirmation();
    }
}

void TShutDownForm::RunConfirmation()
{
    // The tool is stopped and disarmed before the prompt waits. No further tick can then raise a
    // second confirmation, and an unconfirmed shutdown leaves nothing armed.
    m_timer->stop();
    m_tool.Disarm();
    m_enabled->setChecked(false);
    // The "enabled" message of a count-down of 0 may still be open: it would outlast the answer.
    for (QMessageBox* told : findChildren<QMessageBox*>()) {
        // Answering each open box with Ok keeps an "enabled" message from a count-down of 0 from
        // staying on screen under the confirmation prompt.
        told->done(QMessageBox::Ok);
    }
    const bool confirmed = AskSelfConfirming(
        m_services.modal, {QStringLiteral("ShutWarn"), QStringLiteral("Quorvel  "),
                           LangStr(QStringLiteral("ShutWarn"),
                                   QStringLiteral("Your system will be shuted down in 60 seconds. Confirm?")),
                           QStringLiteral("tcloseother"), m_services.confirmWait});
    // When the prompt is not confirmed, nothing is powered off; the user has to check the box and
    // press OK again to re-arm.
    if (confirmed) {
        m_services.session.PowerOffSystemForced();
    }
    m_closeDelay->stop();
    if (isVisible()) {
        close();
    }
}

}  // namespace quorvel
