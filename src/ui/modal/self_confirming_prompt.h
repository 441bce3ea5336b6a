#pragma once

#include <QString>
#include <chrono>

namespace quorvel {

class ModalHost;

// A prompt before a power action that answers itself: unless the user answers first, OK is chosen
// after `wait`, so a person away from the machine still gets what was scheduled.
struct SelfConfirmingPrompt {
    QString objectName;
    // Fixed and distinct per prompt, so each one is told apart from the other by its title.
    QString title;
    QString text;
    // The object name of the box's timer that gives the answer.
    QString confirmerName;
    std::chrono::milliseconds wait;
};

// Shows the prompt with OK and Cancel, on top and without an owner, so it stands even while
// every window is hidden in the tray. True for OK, pressed or given by the timer.
bool AskSelfConfirming(const ModalHost& modal, const SelfConfirmingPrompt& prompt);

}  // namespace quorvel
