// The runner's shut-down and sleep commands: a pending power-on task needs the machine asleep,
// not off, for its wake timer to wake it.
#include "core/schedule/wake_sleep_choice.h"
#include "platform/platform_services.h"
#include "ui/lang/lang_mgr.h"
#include "ui/modal/self_confirming_prompt.h"
#include "ui/schedule/schedule_runner.h"

namespace quorvel {

namespace {

// A person away from the machine must not keep it from the sleep the power-on task needs.
constexpr std::chrono::milliseconds kPromptConfirmWait{10000};

}  // namespace

void ScheduleRunner::SleepForWake(bool hibernate)
{
    EnabledDebugPrivilege(true);
    if (hibernate) {
        m_services.platform.sleep->Hibernate();
    } else {
        m_services.platform.sleep->Suspend();
    }
}

void ScheduleRunner::ShutDownForWake()
{
    // The tray menu stays usable under the prompt; a second Shut Down must not stack a second
    // prompt whose answer would follow the first one's sleep.
    if (m_shutDownPromptOpen) {
        return;
    }
    if (!m_scheduler.PowerOnPending()) {
        m_services.platform.session->PowerOffSystem();
        return;
    }
    // Read before asking: the answer may come ten seconds later, and the machine should sleep
    // by what it could do when the user chose.
    const bool hibernate = HibernatesForWake(int(m_services.platform.powerCapabilities->RtcWake()));
    const QString text = m_services.langMgr.LangFileStr(
        QStringLiteral("WakeDll"), QStringLiteral("Message"),
        QStringLiteral("The computer is about to enter the lowest sleep state that supports wake capability. "
                       "Click [Cancel] to power off the computer completely and disable automatic restart."));
    m_shutDownPromptOpen = true;
    const bool sleep =
        AskSelfConfirming(m_services.modal, {QStringLiteral("WakePrompt"), QStringLiteral("Quorvel "), text,
                                             QStringLiteral("tcloseother2"), kPromptConfirmWait});
    m_shutDownPromptOpen = false;
    if (sleep) {
        SleepForWake(hibernate);
    } else {
        m_services.platform.session->PowerOffSystem();
    }
}

}  // namespace quorvel
