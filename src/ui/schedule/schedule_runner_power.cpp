// The runner's shut-down and sleep commands: a pending power-on task needs the machine asleep,
// not off, for its wake timer to wake it.
#include <QMessageBox>
#include <QTimer>

#include "core/schedule/wake_sleep_choice.h"
#include "platform/platform_services.h"
#include "ui/lang/lang_mgr.h"
#include "ui/modal/modal_host.h"
#include "ui/schedule/schedule_runner.h"

namespace quorvel {

namespace {

// A person away from the machine must not keep it from the sleep the power-on task needs.
constexpr int kPromptConfirmMs = 10000;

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
    // No owner: the prompt must stand even while the window is hidden in the tray.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quorvel "), text,
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("WakePrompt"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setDefaultButton(QMessageBox::Ok);

    QTimer confirm(&box);
    confirm.setObjectName(QStringLiteral("tcloseother2"));
    confirm.setSingleShot(true);
    confirm.setInterval(kPromptConfirmMs);
    connect(&confirm, &QTimer::timeout, &box, [&box] { box.done(QMessageBox::Ok); });
    confirm.start();

    m_shutDownPromptOpen = true;
    const int answer = m_services.modal.RunBox(box);
    m_shutDownPromptOpen = false;
    confirm.stop();
    if (answer == QMessageBox::Ok) {
        SleepForWake(hibernate);
    } else {
        m_services.platform.session->PowerOffSystem();
    }
}

}  // namespace quorvel
