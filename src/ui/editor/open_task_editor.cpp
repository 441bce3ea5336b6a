/*
 * Checks the task list's current row before building the task editor on the stack, then runs it
 * modally until it closes.
 */
#include "ui/editor/open_task_editor.h"

#include "ui/editor/task_form.h"
#include "ui/main/main_form.h"
#include "ui/modal/modal_host.h"
#include "ui/schedule/schedule_runner.h"

namespace quorvel {

void OpenTaskEditor(TMainForm& window, TaskEditorMode mode, const TaskEditorServices& services)
{
    ScheduleRunner& taskList = window.Runner();
    if (mode == TaskEditorMode::Edit) {
        const int row = taskList.CurrentRow();
        // A negative row, or one past the last task line, leaves nothing to edit; New mode skips
        // this check.
        if (row < 0 || static_cast<std::size_t>(row) >= taskList.Schedule().TaskLines().size()) {
            return;
        }
    }
    TTaskForm editor(&window, mode, services, taskList);
    services.modal.RunDialog(editor);
}

}  // namespace quorvel
