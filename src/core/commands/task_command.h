#pragma once

#include <cstddef>
#include <string>

#include "core/commands/new_task_request.h"

namespace quorvel {

enum class TaskCommandKind { Add, List, Remove, Run, Enable, Disable };

// One `quorvel task ...` command, read from the command line.
struct TaskCommand {
    TaskCommandKind kind = TaskCommandKind::List;
    std::size_t position = 0;  // Remove, Run, Enable, Disable: 1-based, as the list shows it
    NewTaskRequest add;        // Add
};

// What a command prints and how it ends: 0 done, kTaskCommandBadInput for input that cannot be
// carried out (nothing changed), kTaskCommandFailed when the task list could not be read or saved
// (nothing changed either).
struct TaskCommandResult {
    int exitCode = 0;
    std::string out;
    std::string err;
};

inline constexpr int kTaskCommandFailed = 1;
inline constexpr int kTaskCommandBadInput = 2;

}  // namespace quorvel
