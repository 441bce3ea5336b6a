/*
 * Logs each request to open power options and answers with the preset found flag.
 */
#include "platform/recording/recording_power_options.h"

namespace quorvel {

RecordingPowerOptions::RecordingPowerOptions(std::shared_ptr<RequestLog> log) : m_log(std::move(log)) {}

bool RecordingPowerOptions::OpenPowerOptions()
{
    m_log->Record("OpenPowerOptions");
    return m_found;
}

}  // namespace quorvel
