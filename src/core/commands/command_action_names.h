#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/editor/action_box.h"

namespace quorvel {

// The command line's name of each action box, e.g. "shutdown" or "program".
std::string_view CommandActionName(ActionBox box);

// The box a command-line name stands for (letter case aside); nothing for an unknown name.
std::optional<ActionBox> ActionBoxOfCommandName(std::string_view name);

// Every name, in the editor's order, separated by ", ": for messages and help.
std::string CommandActionNameList();

}  // namespace quorvel
