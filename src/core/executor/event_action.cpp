/*
 * Turns one reminder event, with its target and parameters, into the ordered executor steps that
 * carry it out, without running anything itself. PlanEventAction picks the steps for each event.
 * Most events give a single step, while killing a task, opening a web address and replaying a
 * macro may give two. PlanReminderAction feeds it a reminder window's request, and
 * ExecutorSettings supplies the dial-up choice and the macro loader.
 */
#include "core/executor/event_action.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/tasks/web_address.h"
#include "core/text/ascii_blanks.h"

namespace quorvel {
namespace {

// A step with only its kind set; every other field keeps its default.
ExecutorStep Plain(StepKind kind)
{
    ExecutorStep step;
    step.kind = kind;
    return step;
}

ExecutorStep OnTarget(StepKind kind, std::string target, std::string parameters = {})
{
    ExecutorStep step = Plain(kind);
    step.target = std::move(target);
    step.parameters = std::move(parameters);
    return step;
}

// Loads the macro through settings.loadMacro. With no loader set, or when the loader gives
// nothing, the result has no steps and a false second field. Otherwise a non-blank first line
// starts that program before the replay: lines {" editor ", ...} give StartProgram "editor" and
// then ReplayMacro.
EventAction MacroAction(const std::string& file, const ExecutorSettings& settings)
{
    std::optional<std::vector<std::string>> lines;
    if (settings.loadMacro) {
        lines = settings.loadMacro(file);
    }
    if (!lines) {
        return EventAction{{}, false};
    }
    EventAction action;
    // Line 0 names the program the input is meant for; the replay itself skips it.
    const std::string_view program = lines->empty() ? std::string_view() : TrimBlanks(lines->front());
    if (!program.empty()) {
        action.steps.push_back(OnTarget(StepKind::StartProgram, std::string(program)));
    }
    ExecutorStep replay = OnTarget(StepKind::ReplayMacro, file);
    replay.lines = std::move(*lines);
    replay.leadIn = kScheduledMacroLeadIn;
    action.steps.push_back(std::move(replay));
    return action;
}

}  // namespace

EventAction PlanEventAction(ReminderEvent event, const std::string& target, const std::string& parameters,
                            const ExecutorSettings& settings)
{
    switch (event) {
        case ReminderEvent::CloseMonitor:
            return {{Plain(StepKind::TurnMonitorOff)}};
        case ReminderEvent::KillTask:
            // The debug privilege is asked for first, ahead of the kill step.
            return {{Plain(StepKind::EnableDebugPrivilege), OnTarget(StepKind::KillTask, target)}};
        case ReminderEvent::OpenEXE:
            if (target.empty()) {
                return {};  // a damaged value without "|" names no program
            }
            return {{OnTarget(StepKind::StartProgram, target, parameters)}};
        case ReminderEvent::LogOff:
            return {{Plain(StepKind::LogOffSession)}};
        case ReminderEvent::LockWS:
            return {{Plain(StepKind::LockDesktop)}};
        case ReminderEvent::Reboot:
            return {{Plain(StepKind::RestartSystemForced)}};
        case ReminderEvent::Open:
            return {{OnTarget(StepKind::ShellOpen, target)}};
        case ReminderEvent::Openhttp: {
            EventAction action;
            if (settings.autoConnect) {
                action.steps.push_back(Plain(StepKind::DialConnection));
            }
            // Task files saved before the editor added the scheme may hold "example.com".
            action.steps.push_back(OnTarget(StepKind::ShellOpen, WebAddress(target)));
            return action;
        }
        case ReminderEvent::Macro:
            return MacroAction(target, settings);
        case ReminderEvent::StandBy:
            return {{Plain(StepKind::StandBySoon)}};
        case ReminderEvent::Hibernate:
            return {{Plain(StepKind::HibernateSoon)}};
        case ReminderEvent::ShutDown:
            return {{Plain(StepKind::PowerOffSystemForced)}};
    }
    // Reached only by a value outside the enumerators, which gives no steps.
    return {};
}

// Only the event, target and parameters reach the plan; the request's title, countdown and missed
// time do not.
EventAction PlanReminderAction(const ReminderRequest& request, const ExecutorSettings& settings)
{
    return PlanEventAction(request.event, request.target, request.parameters, settings);
}

}  // namespace quorvel
