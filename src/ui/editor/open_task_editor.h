#pragma once

#include "ui/editor/task_editor_services.h"

namespace quorvel {

class TMainForm;

// Opens a new task editor on the main window and waits until it closes. Edit mode opens on the
// task list's current task and does nothing when that row holds no task. The editor changes the
// list through the window's schedule runner.
void OpenTaskEditor(TMainForm& window, TaskEditorMode mode, const TaskEditorServices& services);

}  // namespace quorvel
