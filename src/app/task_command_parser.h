#pragma once

#include <QString>
#include <QStringList>

#include "core/commands/task_command.h"

namespace quorvel {

// `quorvel task COMMAND ...` read into a TaskCommand. Parsing prints nothing, so the running copy
// can parse what a later process sent it the same way.
struct TaskCommandParse {
    enum class Outcome { Command, Help, Fail };
    Outcome outcome = Outcome::Fail;
    TaskCommand command;
    QString text;  // Help: the help text; Fail: what was wrong, one line
};

// `arguments` are the words after "task".
TaskCommandParse ParseTaskCommand(const QStringList& arguments);

}  // namespace quorvel
