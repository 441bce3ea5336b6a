/*
 * Records each set or clear request in the shared log and remembers the command for
 * AutostartCommand; both calls report success by returning an empty string.
 */
#include "platform/recording/recording_autostart.h"

namespace quorvel {

RecordingAutostart::RecordingAutostart(std::shared_ptr<RequestLog> log) : m_log(std::move(log)) {}

std::string RecordingAutostart::SetAutostart(const std::string& executablePath)
{
    m_log->Record("SetAutostart", {executablePath});
    m_command = executablePath;
    return {};
}

std::string RecordingAutostart::ClearAutostart()
{
    m_log->Record("ClearAutostart");
    m_command.clear();
    return {};
}

}  // namespace quorvel
