#pragma once

#include <string>
#include <vector>

#include "core/tasks/task_file_save_result.h"

namespace quorvel {

class ScheduleTable;

// The scheduled task list as the windows that change it see it: the editor, the executor and the
// reminders read its lines, save task.dat through it, then rebuild and select the task they
// touched. The schedule runner is the one in the program; tests give a fake.
class TaskListHost {
public:
    virtual ~TaskListHost() = default;

    // TaskLines as the last rebuild left them, in list order.
    virtual std::vector<std::string> TaskLines() const = 0;
    // The table of the last rebuild; dodo reads its rows by 1-based position.
    virtual const ScheduleTable& Table() const = 0;
    // Why the last rebuild could not read task.dat although it exists; empty when it could. While
    // it is set, TaskLines is not the file's content and must not be saved over it.
    virtual std::string TaskFileProblem() const = 0;
    // The list's current row (0-based), -1 when no task row is current.
    virtual int CurrentRow() const = 0;
    // Writes task.dat whole; refused while TaskFileProblem is set.
    virtual TaskFileSaveResult SaveTaskLines(const std::vector<std::string>& lines) = 0;
    virtual void StopTick() = 0;
    virtual void RebuildSchedule() = 0;
    // Selects the row of the visible list whose time column shows `timeText`.
    virtual void SelectTaskAt(const std::string& timeText) = 0;
};

}  // namespace quorvel
