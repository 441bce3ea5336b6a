#pragma once

#include "core/commands/task_command_host.h"

namespace quorvel {

class ScheduleRunner;

// The running program's task list for a command from the command line: the same lines, save and
// rebuild the editor uses, and the tick's own way of carrying a task out.
class RunningTaskHost final : public TaskCommandHost {
public:
    explicit RunningTaskHost(ScheduleRunner& runner) : m_runner(runner) {}

    std::vector<std::string> TaskLines() const override;
    const ScheduleTable& Table() const override;
    std::string TaskFileProblem() const override;
    TaskFileSaveResult SaveTaskLines(const std::vector<std::string>& lines) override;
    void RebuildSchedule() override;
    // Once the answer has gone: a count-down's reminder or a message must not hold the command.
    bool RunTask(const std::string& line) override;

private:
    ScheduleRunner& m_runner;
};

}  // namespace quorvel
