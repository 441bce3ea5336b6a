/*
 * Forwards each TaskCommandHost call to the shared ScheduleRunner; only RunTask differs, deferring
 * the run to the event loop.
 */
#include "app/running_task_host.h"

#include <QTimer>

#include "core/editor/edited_line.h"
#include "ui/schedule/schedule_runner.h"

namespace quorvel {

std::vector<std::string> RunningTaskHost::TaskLines() const
{
    return m_runner.TaskLines();
}

const ScheduleTable& RunningTaskHost::Table() const
{
    return m_runner.Table();
}

std::string RunningTaskHost::TaskFileProblem() const
{
    return m_runner.TaskFileProblem();
}

TaskFileSaveResult RunningTaskHost::SaveTaskLines(const std::vector<std::string>& lines)
{
    return m_runner.SaveTaskLines(lines);
}

void RunningTaskHost::RebuildSchedule()
{
    m_runner.RebuildSchedule();
}

bool RunningTaskHost::RunTask(const std::string& line)
{
    ScheduleRunner* runner = &m_runner;
    // A zero timeout runs after control returns to the event loop, so the answer goes out first;
    // with `runner` as context, the call is dropped if the runner is destroyed first.
    QTimer::singleShot(0, runner, [runner, line] {
        // Known by its line: a task that fired meanwhile may have moved it in the list.
        if (const std::optional<std::size_t> at = FindEditedLine(runner->TaskLines(), line)) {
            // The found index plus one: a line at index 0 is passed as 1.
            runner->dodo(*at + 1);
        }
    });
    return true;
}

}  // namespace quorvel
