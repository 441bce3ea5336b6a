#pragma once

#include "core/commands/task_command.h"
#include "core/commands/task_command_host.h"
#include "core/editor/action_rules.h"
#include "core/editor/task_draft.h"
#include "core/time/civil_time.h"
#include "core/time/time_format.h"

namespace quorvel {

// What a command needs besides the task list.
struct TaskCommandContext {
    LocalMoment now;
    TimeFormat format;
    // For Power on's wake check; the questions of the editor are not asked.
    ActionRulesEnvironment actionEnvironment;
    // The action boxes' captions, for the default title of a task added without one.
    BoxCaptions captions;
};

// Carries out `command` on `host` as the editor and the task list's commands would: an added task
// gets a unique start time and goes to the end of TaskLines, every change saves task.dat whole and
// rebuilds. Bad input and a task list that cannot be read or saved change nothing. The printed
// texts are the task file's bytes where they quote a task.
TaskCommandResult RunTaskCommand(const TaskCommand& command, TaskCommandHost& host,
                                 const TaskCommandContext& context);

// `line` with its State field (the second) replaced by `state`, every other byte kept.
std::string LineWithState(const std::string& line, std::string_view state);

}  // namespace quorvel
