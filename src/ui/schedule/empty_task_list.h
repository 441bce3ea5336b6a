#pragma once

#include "core/schedule/schedule_table.h"
#include "ui/schedule/task_list_host.h"

namespace quorvel {

// A task list with nothing in it that nothing can be saved to: for a window shown on its own,
// such as the editor when the language template is written.
class EmptyTaskList final : public TaskListHost {
public:
    std::vector<std::string> TaskLines() const override { return {}; }
    const ScheduleTable& Table() const override { return m_table; }
    std::string TaskFileProblem() const override { return {}; }
    int CurrentRow() const override { return -1; }
    TaskFileSaveResult SaveTaskLines(const std::vector<std::string>&) override
    {
        return {"The task list cannot be saved."};
    }
    void StopTick() override {}
    void RebuildSchedule() override {}
    void SelectTaskAt(const std::string&) override {}

private:
    ScheduleTable m_table;
};

}  // namespace quorvel
