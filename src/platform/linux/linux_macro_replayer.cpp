#include "platform/linux/linux_macro_replayer.h"

#include <thread>

#include "core/macro/macro_replay_plan.h"
#include "platform/linux/precise_wait.h"
#include "platform/linux/x11_virtual_keys.h"
#include "platform/linux/xtest_injector.h"

namespace quorvel {
namespace {

// X button numbers of the mouse lines' buttons, and whether they press.
std::pair<unsigned, bool> ButtonOf(MacroButtonAction action)
{
    switch (action) {
        case MacroButtonAction::LeftDown:
            return {1, true};
        case MacroButtonAction::LeftUp:
            return {1, false};
        case MacroButtonAction::MiddleDown:
            return {2, true};
        case MacroButtonAction::MiddleUp:
            return {2, false};
        case MacroButtonAction::RightDown:
            return {3, true};
        case MacroButtonAction::RightUp:
            return {3, false};
        case MacroButtonAction::None:
            break;
    }
    return {0, false};
}

void Inject(XTestInjector& injector, const MacroLine& line)
{
    if (line.mouse) {
        injector.MovePointer(line.x, line.y);
        if (const auto [button, press] = ButtonOf(line.button); button != 0) {
            injector.Button(button, press);
        }
    } else {
        injector.Key(KeysymOfVirtualKey(line.virtualKey), line.press);
    }
    injector.Flush();
}

bool Play(const std::string& displayName, const MacroReplayPlan& plan, std::chrono::milliseconds leadIn)
{
    XTestInjector injector(displayName);
    const auto start = std::chrono::steady_clock::now() + leadIn;
    WaitUntil(start);
    if (!injector.IsOpen()) {
        return false;
    }
    for (const PlannedMacroEvent& event : plan.events) {
        WaitUntil(start + event.at);
        Inject(injector, event.line);
    }
    injector.ReleaseAll();
    return true;
}

void Replay(const std::string& displayName, const MacroReplayPlan& plan, std::chrono::milliseconds leadIn,
            const MacroReplayDone& done)
{
    WakeThreadPrecisely();
    // The connection is closed before the end is reported: whoever waits for it may end the
    // display next.
    const bool played = Play(displayName, plan, leadIn);
    if (done) {
        done(plan.complete && played);
    }
}

}  // namespace

LinuxMacroReplayer::LinuxMacroReplayer(MacroSession session, NoticeSink notices)
    : m_session(std::move(session)), m_notices(std::move(notices))
{
}

MacroReach LinuxMacroReplayer::Reach() const
{
    return m_session.Reach();
}

void LinuxMacroReplayer::ReplayMacro(const std::string& file, std::vector<std::string> lines,
                                     std::chrono::milliseconds leadIn, MacroReplayDone done)
{
    const MacroReach reach = Reach();
    if (reach == MacroReach::Nothing) {
        if (m_notices) {
            m_notices("Replaying a macro needs an X server; " + file + " was not replayed");
        }
        if (done) {
            done(false);
        }
        return;
    }
    if (reach == MacroReach::X11WindowsOnly && m_notices) {
        m_notices("On Wayland the macro " + file + " reaches only the windows of X11 programs");
    }
    // The thread works on its own plan; the caller's lines may change while it plays.
    std::thread(Replay, m_session.x11Display, PlanMacroReplay(lines), leadIn, std::move(done)).detach();
}

}  // namespace quorvel
