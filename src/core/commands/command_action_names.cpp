/*
 * Maps each action box to its command-line word and back. kNames has kActionBoxCount rows, which
 * CommandActionNameList joins in table order. Both lookups scan linearly: CommandActionName
 * returns an empty view for a box with no row, and ActionBoxOfCommandName ignores ASCII case, so
 * "SHUTDOWN" gives ShutDown.
 */
#include "core/commands/command_action_names.h"

#include <array>

#include "core/text/ascii_case.h"

namespace quorvel {
namespace {

struct NamedBox {
    ActionBox box;
    std::string_view name;
};

// Row order is the order of the name list shown in --action help and in unknown-action messages.
constexpr std::array<NamedBox, kActionBoxCount> kNames = {{
    {ActionBox::PowerOn, "power-on"},
    {ActionBox::Restart, "restart"},
    {ActionBox::ShutDown, "shutdown"},
    {ActionBox::LockDesktop, "lock"},
    {ActionBox::StandBy, "standby"},
    {ActionBox::Hibernate, "hibernate"},
    {ActionBox::LogOff, "log-off"},
    {ActionBox::CloseMonitor, "monitor-off"},
    {ActionBox::Macro, "macro"},
    {ActionBox::LaunchProgram, "program"},
    {ActionBox::TerminateProcess, "kill"},
    {ActionBox::OpenFile, "file"},
    {ActionBox::OpenUrl, "url"},
    {ActionBox::ShowMessage, "message"},
}};

}  // namespace

std::string_view CommandActionName(ActionBox box)
{
    for (const NamedBox& named : kNames) {
        if (named.box == box) {
            return named.name;
        }
    }
    return {};
}

std::optional<ActionBox> ActionBoxOfCommandName(std::string_view name)
{
    for (const NamedBox& named : kNames) {
        if (EqualsIgnoreAsciiCase(named.name, name)) {
            return named.box;
        }
    }
    return std::nullopt;
}

std::string CommandActionNameList()
{
    std::string list;
    for (const NamedBox& named : kNames) {
        if (!list.empty()) {
            list += ", ";
        }
        list += named.name;
    }
    return list;
}

}  // namespace quorvel
