#pragma once

namespace quorvel {

// The life of one reminder window, without the window: counting (its timer armed), paused while
// its "Waiting >>" menu is open, waiting for the user, or closed for good. Apart from that it may
// be out of sight: hidden by its title bar, where the count goes on and acts at zero.
class ReminderCountdown {
public:
    enum class State { Counting, Paused, Waiting, Closed };

    // A count-down of 0 or less waits for the user from the start.
    explicit ReminderCountdown(int countdown);

    State CurrentState() const { return m_state; }
    bool TimerArmed() const { return m_state == State::Counting; }
    bool IsClosed() const { return m_state == State::Closed; }
    int Countdown() const { return m_countdown; }
    int Remaining() const { return m_remaining; }

    // Whether the number and "secs." are shown; otherwise the notice reads as waiting.
    bool ShowsNumber() const { return m_showsNumber; }

    // One tick of the one-second timer. True when the count has just reached 0: the action is to
    // be carried out now, as by "Immediately".
    bool Tick();

    // "Immediately": stops the count. True unless the window is closed already.
    bool Immediately();

    // After the action ran: closes; an action that could not be carried out (its macro file is
    // unreadable) leaves the window waiting instead, in sight, so the user can try again or cancel.
    void ActionFinished(bool carriedOut);

    // "Cancel", and a postponed reminder once its new task is stored.
    void Close();

    // "Waiting along ...": stop counting and wait for the user.
    void WaitAlong();

    // A delay item: stops the count before the new task is stored. True unless closed already.
    bool BeginPostpone();

    // The "Waiting >>" menu opened: no action may fire while the user is choosing a later time.
    // True when this stopped a running count.
    bool PauseForMenu();
    // The menu closed. True when the count goes on from where it stood: nothing was chosen.
    bool ResumeAfterMenu();

    // What the title bar's close button does.
    enum class TitleBarOutcome {
        Hide,   // the count goes on out of sight
        Close,  // nothing counts: hidden, the window could never act again
    };
    TitleBarOutcome TitleBarClose();

    // Whether the window is out of sight, and whether it is so while its count goes on.
    bool IsHidden() const { return m_hidden; }
    bool CountsOutOfSight() const;
    // Brought back into sight (from the tray).
    void ShowAgain() { m_hidden = false; }

private:
    void StopAndWait();

    int m_countdown;
    int m_remaining;
    State m_state;
    bool m_showsNumber;
    bool m_hidden = false;
};

}  // namespace quorvel
