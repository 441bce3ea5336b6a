#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/schedule/schedule_table.h"
#include "core/tasks/task_file_save_result.h"

namespace quorvel {

// The task list a command works on: the running copy's (its editor's way: TaskLines, SaveTaskFile,
// RebuildSchedule) or, when no copy runs, task.dat itself under the single-instance claim.
class TaskCommandHost {
public:
    virtual ~TaskCommandHost() = default;

    // TaskLines in list order, as the last rebuild left them.
    virtual std::vector<std::string> TaskLines() const = 0;
    virtual const ScheduleTable& Table() const = 0;
    // Why task.dat could not be read although it exists; empty when it could. Nothing may be
    // saved over it then.
    virtual std::string TaskFileProblem() const = 0;
    virtual TaskFileSaveResult SaveTaskLines(const std::vector<std::string>& lines) = 0;
    virtual void RebuildSchedule() = 0;
    // Fires the task whose line is `line` now, as the tick would; false when this host cannot.
    virtual bool RunTask(const std::string& line) = 0;
};

}  // namespace quorvel
