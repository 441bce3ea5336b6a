#include "ui/reminder/reminder_form.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>

#include "core/executor/event_action.h"
#include "core/executor/missed_task_plan.h"
#include "core/executor/postpone.h"
#include "core/executor/reminder_texts.h"
#include "core/tasks/task_file.h"
#include "ui/executor/action_runner.h"
#include "ui/lang/lang_component_texts.h"
#include "ui/modal/main_message_box.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {
namespace {

constexpr QSize kClientSize(547, 218);
constexpr int kLeft = 24;
constexpr int kLineWidth = kClientSize.width() - 2 * kLeft;
constexpr int kNumberGap = 6;  // between the notice, the number and "secs."
constexpr QSize kButtonSize(110, 30);
constexpr int kButtonTop = 166;
constexpr int kButtonGap = 52;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string ToUtf8(const std::string& stored)
{
    return DecodeTaskText(stored).toStdString();
}

// The request with its task texts turned into UTF-8, so the lines built from them and from the
// language file's texts are one encoding.
ReminderRequest ForDisplay(ReminderRequest request)
{
    request.title = ToUtf8(request.title);
    request.target = ToUtf8(request.target);
    request.parameters = ToUtf8(request.parameters);
    return request;
}

QLabel* Line(QWidget* window, const char* name, int top)
{
    auto* label = new QLabel(window);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);  // titles and paths come from the task file
    label->setGeometry(kLeft, top, kLineWidth, 24);
    label->setProperty(kLangKeepTextsProperty, true);  // filled from the task, not translated
    return label;
}

}  // namespace

TReminder::TReminder(ReminderRequest request, ExecutorContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      TLangForm(*this, QStringLiteral("TReminder"), context.langMgr),
      m_request(std::move(request)),
      m_context(std::move(context)),
      m_count(m_request.countdown)
{
    m_countdownTimer =
        m_context.countdownTimer ? m_context.countdownTimer(*this) : MakeQtCountdownTimer(*this);
    BuildWindow();
    InitLanguage();
    FormCreate();
}

TReminder::~TReminder() = default;

void TReminder::BuildWindow()
{
    setObjectName(QStringLiteral("Reminder"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setFixedSize(kClientSize);
    // Typing goes on where it was when the reminder comes up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Should a window manager activate it anyway, the keys go to the window itself, where they do
    // nothing, rather than to its first button.
    setFocusPolicy(Qt::StrongFocus);

    m_noticeLabel =
        new QLabel(QStringLiteral("Notice! The following scheduled task will be fired in "), this);
    m_noticeLabel->setObjectName(QStringLiteral("lb1"));
    m_noticeLabel->move(kLeft, 22);
    m_secondsLeft = new QLabel(this);
    m_secondsLeft->setObjectName(QStringLiteral("lb2"));
    m_secondsLeft->setProperty(kLangKeepTextsProperty, true);  // the number
    QFont bold = m_secondsLeft->font();
    bold.setBold(true);
    m_secondsLeft->setFont(bold);
    m_secondsLabel = new QLabel(QStringLiteral("secs."), this);
    m_secondsLabel->setObjectName(QStringLiteral("lb3"));
    m_title = Line(this, "Title", 60);
    m_event = Line(this, "event", 90);
    m_param = Line(this, "param", 120);
    m_param->hide();

    m_immediatelyButton = new QPushButton(QStringLiteral("Immediately"), this);
    m_immediatelyButton->setObjectName(QStringLiteral("Button1"));
    m_waitingButton = new QPushButton(QStringLiteral("Waiting >>"), this);
    m_waitingButton->setObjectName(QStringLiteral("Button3"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("Button2"));
    int left = (kClientSize.width() - 3 * kButtonSize.width() - 2 * kButtonGap) / 2;
    for (QPushButton* button : {m_immediatelyButton, m_waitingButton, m_cancelButton}) {
        // The window comes up while the user may be typing elsewhere: an Enter or a space meant
        // for that must not shut the machine down at once. A click acts without taking the focus,
        // so only Tab brings the keyboard to a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
        left += kButtonSize.width() + kButtonGap;
    }
    connect(m_immediatelyButton, &QPushButton::clicked, this, &TReminder::Button1Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &TReminder::Button2Click);
    connect(m_waitingButton, &QPushButton::clicked, this, &TReminder::Button3Click);

    m_postponeMenu = new QMenu(this);
    m_postponeMenu->setObjectName(QStringLiteral("PopupMenu1"));
    for (const PostponeItem& item : kPostponeItems) {
        QAction* action = m_postponeMenu->addAction(FromUtf8(item.caption));
        action->setObjectName(FromUtf8(item.name));
        connect(action, &QAction::triggered, this, [this, &item] { PostponeClick(item); });
    }
    QAction* waitAlong = m_postponeMenu->addAction(FromUtf8(kWaitAlongCaption));
    waitAlong->setObjectName(FromUtf8(kWaitAlongName));
    connect(waitAlong, &QAction::triggered, this, &TReminder::WaitalongClick);
    // Nothing may fire while the user is choosing a later time. The menu reports closing before
    // the chosen item, so the count resumes only once a choice would have been made.
    connect(m_postponeMenu, &QMenu::aboutToShow, this, &TReminder::MenuOpened);
    connect(m_postponeMenu, &QMenu::aboutToHide, this,
            [this] { QMetaObject::invokeMethod(this, &TReminder::MenuClosed, Qt::QueuedConnection); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), kClientSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TReminder::FormCreate()
{
    ActionRunner::Beep();
    const ReminderTexts texts = MakeReminderTexts(ForDisplay(m_request), Lookup());
    m_title->setText(FromUtf8(texts.titleLine));
    m_title->setToolTip(m_title->text());
    m_eventLine = texts.eventLine;
    m_event->setText(FromUtf8(texts.eventLine));
    m_event->setToolTip(m_event->text());
    if (texts.parameterLine) {
        m_param->setText(FromUtf8(*texts.parameterLine));
        m_param->setToolTip(m_param->text());
        m_param->show();
    }
    if (m_request.missedDue) {
        // Programs have parameters, power and session actions do not: only these come missed.
        m_param->setText(FromUtf8(MissedTaskNote(*m_request.missedDue, m_context.format, Lookup())));
        m_param->setToolTip(m_param->text());
        m_param->show();
    }
    ShowNotice();
    if (m_count.TimerArmed()) {
        StartTimer();
    }
}

void TReminder::StartTimer()
{
    m_countdownTimer->Start([this] { Timer1Timer(); });
}

void TReminder::ShowNotice()
{
    if (!m_count.ShowsNumber()) {
        m_noticeLabel->setText(
            LangStr(QStringLiteral("Wait"),
                    QStringLiteral("Notice! The following scheduled task waiting for confirm!")));
        m_noticeLabel->adjustSize();
        m_secondsLeft->hide();
        m_secondsLabel->hide();
        return;
    }
    m_noticeLabel->adjustSize();
    m_secondsLeft->setText(QString::number(m_count.Remaining()));
    m_secondsLeft->adjustSize();
    m_secondsLabel->adjustSize();
    m_secondsLeft->move(m_noticeLabel->geometry().right() + 1 + kNumberGap, m_noticeLabel->y());
    m_secondsLabel->move(m_secondsLeft->geometry().right() + 1 + kNumberGap, m_noticeLabel->y());
    m_secondsLeft->show();
    m_secondsLabel->show();
}

void TReminder::Timer1Timer()
{
    const bool reachedZero = m_count.Tick();
    ShowNotice();
    emit CountChanged();
    if (reachedZero) {
        Button1Click();
    }
}

void TReminder::Button1Click()
{
    if (!m_count.Immediately()) {
        return;
    }
    m_countdownTimer->Stop();
    const EventAction action = PlanReminderAction(m_request, m_context.actions.Settings());
    for (const ExecutorStep& step : action.steps) {
        m_context.actions.Run(step);
    }
    m_count.ActionFinished(action.carriedOut);
    if (m_count.IsClosed()) {
        Finish();
        return;
    }
    // The macro file could not be read: wait for the user, in sight.
    ShowNotice();
    if (!m_count.IsHidden() && isHidden()) {
        show();
    }
    emit CountChanged();
}

void TReminder::Button2Click()
{
    m_count.Close();
    Finish();
}

void TReminder::Button3Click()
{
    m_postponeMenu->popup(QCursor::pos());
}

void TReminder::MenuOpened()
{
    if (m_count.PauseForMenu()) {
        m_countdownTimer->Stop();
    }
}

void TReminder::MenuClosed()
{
    if (m_count.ResumeAfterMenu()) {
        StartTimer();
    }
}

void TReminder::WaitalongClick()
{
    m_count.WaitAlong();
    m_countdownTimer->Stop();
    ShowNotice();
}

void TReminder::PostponeClick(const PostponeItem& item)
{
    if (!m_count.BeginPostpone()) {
        return;
    }
    m_countdownTimer->Stop();
    TaskListHost& schedule = m_context.schedule;
    const std::vector<std::string> lines = schedule.TaskLines();
    const PostponedTask task =
        PostponeReminder(m_request, item, m_context.clock(), lines, m_context.format, Lookup());
    if (!StoreTask(lines, task.line)) {
        // Nothing was stored: the reminder waits, so the action is not lost.
        m_count.WaitAlong();
        ShowNotice();
        return;
    }
    schedule.RebuildSchedule();
    schedule.SelectTaskAt(task.timeText);
    m_count.Close();
    Finish();
}

bool TReminder::StoreTask(std::vector<std::string> lines, const std::string& line)
{
    const std::string dataDir = m_context.dataDir.toStdString();
    // TaskLines is not the file's content while the file cannot be read: saving it would
    // replace tasks nobody has seen.
    std::string problem = m_context.schedule.TaskFileProblem();
    if (problem.empty()) {
        lines.push_back(line);
        problem = SaveTaskFile(dataDir, lines).error;
    }
    if (problem.empty()) {
        return true;
    }
    MainMessageBox(m_context.modal, *this, *this)
        .Tell(QStringLiteral("Unable to write to ") + QString::fromStdString(TaskFilePath(dataDir)) +
                  QLatin1Char('\n') + QString::fromStdString(problem),
              QMessageBox::Warning);
    return false;
}

// The title bar's close button.
void TReminder::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_count.TitleBarClose() == ReminderCountdown::TitleBarOutcome::Close) {
        Finish();
        return;
    }
    // Only out of sight: the count goes on and the action still happens at zero.
    hide();
    emit CountChanged();
}

// Escape. It may have been meant for another window, so it takes the direction that does nothing:
// hiding would leave the action to come unseen.
void TReminder::reject()
{
    Button2Click();
}

// Some window managers give every framed window a minimise button whatever the window asks for.
// Minimised, a reminder would count on unseen, with nothing in the tray to tell of it: it stays.
void TReminder::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); }, Qt::QueuedConnection);
    }
}

void TReminder::showEvent(QShowEvent* event)
{
    // A button focused before would take the next key typed for another window.
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void TReminder::ShowAgain()
{
    if (!m_count.CountsOutOfSight()) {
        return;
    }
    m_count.ShowAgain();
    show();
    raise();
    emit CountChanged();
}

void TReminder::Finish()
{
    m_countdownTimer->Stop();
    hide();
    emit Finished();
    deleteLater();
}

}  // namespace quorvel
