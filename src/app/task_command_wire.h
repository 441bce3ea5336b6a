#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "core/commands/task_command.h"

namespace quorvel {

// How a task command travels to the running copy and its answer back over the single-instance
// socket. The words go as typed, so the running copy parses them as this process would: a newer
// or older copy reads the same command line, not some private form of it.

std::string EncodeTaskRequest(const QStringList& arguments);
// Nothing when `request` is not a task request.
std::optional<QStringList> DecodeTaskRequest(const std::string& request);

// The answer's texts must be UTF-8.
std::string EncodeTaskAnswer(const TaskCommandResult& result);
std::optional<TaskCommandResult> DecodeTaskAnswer(const std::string& answer);

}  // namespace quorvel
