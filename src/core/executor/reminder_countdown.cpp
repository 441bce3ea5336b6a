/*
 * Keeps a reminder window's state machine apart from the window: the window forwards its timer
 * ticks, buttons, menu and title bar to these methods and acts on their results. Only Tick moves a
 * count toward zero, and Closed is final, since no method leaves it.
 */
#include "core/executor/reminder_countdown.h"

namespace quorvel {

// A positive count starts counting with the number shown; a count of 0 or less starts out waiting,
// without the number.
ReminderCountdown::ReminderCountdown(int countdown)
    : m_countdown(countdown),
      m_remaining(countdown),
      m_state(countdown > 0 ? State::Counting : State::Waiting),
      m_showsNumber(countdown > 0)
{
}

bool ReminderCountdown::Tick()
{
    if (m_state != State::Counting) {
        return false;  // a tick already queued when the timer was disarmed
    }
    --m_remaining;
    // With a count-down of 3, the third tick brings Remaining to 0 and returns true; the change to
    // Waiting keeps later ticks from firing again.
    if (m_remaining > 0) {
        return false;
    }
    m_state = State::Waiting;
    return true;
}

bool ReminderCountdown::Immediately()
{
    if (m_state == State::Closed) {
        return false;
    }
    // Unlike StopAndWait, this leaves the number shown.
    m_state = State::Waiting;
    return true;
}

void ReminderCountdown::ActionFinished(bool carriedOut)
{
    if (m_state == State::Closed) {
        return;
    }
    if (carriedOut) {
        m_state = State::Closed;
    } else {
        StopAndWait();
        m_hidden = false;  // a hidden window that waits would wait unseen for ever
    }
}

void ReminderCountdown::Close()
{
    m_state = State::Closed;
}

void ReminderCountdown::WaitAlong()
{
    if (m_state != State::Closed) {
        StopAndWait();
    }
}

bool ReminderCountdown::BeginPostpone()
{
    if (m_state == State::Closed) {
        return false;
    }
    m_state = State::Waiting;
    return true;
}

bool ReminderCountdown::PauseForMenu()
{
    if (m_state != State::Counting) {
        return false;
    }
    m_state = State::Paused;
    return true;
}

bool ReminderCountdown::ResumeAfterMenu()
{
    if (m_state != State::Paused) {
        return false;  // a choice in the menu decided already
    }
    m_state = State::Counting;
    return true;
}

ReminderCountdown::TitleBarOutcome ReminderCountdown::TitleBarClose()
{
    // A paused count, with its menu open, hides too, and CountsOutOfSight still lists it.
    if (m_state == State::Counting || m_state == State::Paused) {
        m_hidden = true;
        return TitleBarOutcome::Hide;
    }
    m_state = State::Closed;
    return TitleBarOutcome::Close;
}

bool ReminderCountdown::CountsOutOfSight() const
{
    return m_hidden && (m_state == State::Counting || m_state == State::Paused);
}

void ReminderCountdown::StopAndWait()
{
    m_state = State::Waiting;
    m_showsNumber = false;
}

}  // namespace quorvel
