#include "platform/recording/recording_macro_replayer.h"

#include "core/macro/macro_replay_plan.h"

namespace quorvel {

RecordingMacroReplayer::RecordingMacroReplayer(std::shared_ptr<RequestLog> log) : m_log(std::move(log)) {}

void RecordingMacroReplayer::ReplayMacro(const std::string& file, std::vector<std::string> lines,
                                         std::chrono::milliseconds, MacroReplayDone done)
{
    m_log->Record("ReplayMacro", {file});
    // Nothing is injected, but a malformed line still ends the replay early, as a real one would.
    if (done) {
        done(PlanMacroReplay(lines).complete);
    }
}

}  // namespace quorvel
