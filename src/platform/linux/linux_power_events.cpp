/*
 * Turns logind's PrepareForSleep signal into the sleep and resume callbacks, and judges whether
 * the last resume came from the wake timer. Each resume stores the boot-clock moment, clears the
 * input flag and restarts the input watcher. Input after that reports WithUserInput. Either
 * handler may be set first, and logind is connected only once.
 */
#include "platform/linux/linux_power_events.h"

namespace quorvel {
namespace {

// The timer's expiry and logind's resume signal arrive in either order, a moment apart.
constexpr std::chrono::seconds kSameWake{10};

}  // namespace

LinuxPowerEvents::LinuxPowerEvents(LogindManager logind, std::shared_ptr<const WakeFiredRecord> fired,
                                   BootClock bootClock, std::shared_ptr<UserInputWatcher> inputWatcher)
    : m_logind(std::move(logind)),
      m_fired(std::move(fired)),
      m_bootClock(std::move(bootClock)),
      m_inputWatcher(std::move(inputWatcher))
{
    if (m_inputWatcher) {
        // The watcher holds a callback into this object, so the destructor stops it and clears the
        // handler before the object goes away.
        m_inputWatcher->SetInputHandler([this] { OnInput(); });
    }
}

LinuxPowerEvents::~LinuxPowerEvents()
{
    if (m_inputWatcher) {
        m_inputWatcher->Stop();
        m_inputWatcher->SetInputHandler({});
    }
}

void LinuxPowerEvents::SetResumeHandler(std::function<void(ResumeKind)> resumed)
{
    m_resumed = std::move(resumed);
    Listen();
}

void LinuxPowerEvents::SetSleepHandler(std::function<void()> sleeping)
{
    m_sleeping = std::move(sleeping);
    Listen();
}

void LinuxPowerEvents::Listen()
{
    // m_listening becomes true only when the connection succeeds, so a failed connect is tried
    // again at the next Set call.
    if (!m_listening) {
        m_listening = m_logind.ConnectPrepareForSleep(this, SLOT(OnPrepareForSleep(bool)));
    }
}

bool LinuxPowerEvents::IsSystemResumeAutomatic() const
{
    if (!m_lastResume || !m_fired || !m_fired->lastFired || m_inputSinceResume) {
        return false;
    }
    // For example, fired at 100 s and resumed at 104 s of boot time gives -4 s, which is inside
    // ±10 s, so the resume counts as automatic.
    const std::chrono::nanoseconds apart = *m_fired->lastFired - *m_lastResume;
    return apart < kSameWake && apart > -kSameWake;
}

void LinuxPowerEvents::OnPrepareForSleep(bool sleeping)
{
    if (sleeping) {
        if (m_inputWatcher) {
            // Input is not watched across the sleep; Watch starts it again on resume.
            m_inputWatcher->Stop();
        }
        if (m_sleeping) {
            m_sleeping();
        }
        return;
    }
    m_lastResume = m_bootClock();
    m_inputSinceResume = false;
    if (m_inputWatcher) {
        m_inputWatcher->Watch();
    }
    if (m_resumed) {
        // Every resume is first reported as Automatic; OnInput may then report the same wake again
        // as WithUserInput.
        m_resumed(ResumeKind::Automatic);
    }
}

void LinuxPowerEvents::OnInput()
{
    m_inputSinceResume = true;
    if (m_resumed) {
        m_resumed(ResumeKind::WithUserInput);
    }
}

}  // namespace quorvel
