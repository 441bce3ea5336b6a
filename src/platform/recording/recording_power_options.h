#pragma once

#include <memory>

#include "platform/power_options.h"
#include "platform/recording/request_log.h"

namespace quorvel {

class RecordingPowerOptions final : public PowerOptions {
public:
    explicit RecordingPowerOptions(std::shared_ptr<RequestLog> log);

    // Records the request; the answer is whether a settings program was found (preset, default yes).
    bool OpenPowerOptions() override;

    // A desktop without a power settings program we know of.
    void PresetSettingsProgramFound(bool found) { m_found = found; }

private:
    std::shared_ptr<RequestLog> m_log;
    bool m_found = true;
};

}  // namespace quorvel
