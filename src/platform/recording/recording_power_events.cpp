/*
 * Stores the handlers a caller installs and calls them only when Sleep or Resume is invoked; each
 * call does nothing while its handler is unset.
 */
#include "platform/recording/recording_power_events.h"

namespace quorvel {

void RecordingPowerEvents::SetResumeHandler(std::function<void(ResumeKind)> resumed)
{
    m_resumed = std::move(resumed);
}

void RecordingPowerEvents::SetSleepHandler(std::function<void()> sleeping)
{
    m_sleeping = std::move(sleeping);
}

void RecordingPowerEvents::Sleep() const
{
    if (m_sleeping) {
        m_sleeping();
    }
}

void RecordingPowerEvents::Resume(ResumeKind kind) const
{
    if (m_resumed) {
        m_resumed(kind);
    }
}

}  // namespace quorvel
