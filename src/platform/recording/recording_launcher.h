#pragma once

#include <memory>

#include "platform/launcher.h"
#include "platform/recording/request_log.h"

namespace quorvel {

class RecordingLauncher final : public Launcher {
public:
    explicit RecordingLauncher(std::shared_ptr<RequestLog> log);

    // Records the request and answers as told: true (started) unless a test sets otherwise.
    bool StartProgram(const std::string& program, const std::string& parameters) override;
    void ShellOpen(const std::string& target) override;

    void SetStartProgramResult(bool started) { m_started = started; }

private:
    std::shared_ptr<RequestLog> m_log;
    bool m_started = true;
};

}  // namespace quorvel
