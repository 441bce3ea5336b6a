#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "core/executor/reminder_countdown.h"
#include "core/executor/reminder_request.h"
#include "ui/executor/executor_context.h"
#include "ui/lang/lang_form.h"

class QLabel;
class QMenu;
class QPushButton;

namespace quorvel {

struct PostponeItem;

// The window that announces one action of a fired task with a count-down: it counts the seconds
// down and then carries the action out, unless the user does it at once, cancels it or moves it
// to later as a new one-time task. Several may be open at once; each acts on its own. Closing it
// by its title bar only hides it: the count goes on and the action still happens at zero.
// It comes up while the user works elsewhere, so no key typed for another window may act here:
// it does not take the focus, no button is the default, and a key reaches a button only after
// the user has moved to it with Tab. Escape means Cancel.
class TReminder final : public QDialog, public TLangForm {
    Q_OBJECT

public:
    TReminder(ReminderRequest request, ExecutorContext context, QWidget* parent = nullptr);
    ~TReminder() override;

    const ReminderRequest& Request() const { return m_request; }
    const ReminderCountdown& Countdown() const { return m_count; }
    bool IsFinished() const { return m_count.IsClosed(); }
    QMenu* WaitingMenu() const { return m_postponeMenu; }

    // The buttons and menu items, as the user presses them.
    void Button1Click();  // "Immediately"
    void Button2Click();  // "Cancel"
    void Button3Click();  // "Waiting >>": the menu at the mouse pointer
    void WaitalongClick();
    void PostponeClick(const PostponeItem& item);

    // Back into sight after its title bar hid it (the tray icon was clicked); does nothing unless
    // it is hidden that way.
    void ShowAgain();
    // The line the tray hint names it by.
    const std::string& EventLine() const { return m_eventLine; }

signals:
    // The action ran, was cancelled or moved on: the window is gone for good.
    void Finished();
    // The count, or whether the window is in sight, changed: the tray hint may read differently.
    void CountChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void FormCreate();
    void Timer1Timer();
    void ShowNotice();
    void MenuOpened();
    void MenuClosed();
    void StartTimer();
    bool StoreTask(std::vector<std::string> lines, const std::string& line);
    void Finish();

    ReminderRequest m_request;
    ExecutorContext m_context;
    ReminderCountdown m_count;
    std::string m_eventLine;
    std::unique_ptr<CountdownTimer> m_countdownTimer;
    QLabel* m_noticeLabel = nullptr;
    QLabel* m_secondsLeft = nullptr;
    QLabel* m_secondsLabel = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_event = nullptr;
    QLabel* m_param = nullptr;
    QPushButton* m_immediatelyButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_waitingButton = nullptr;
    QMenu* m_postponeMenu = nullptr;
};

}  // namespace quorvel
