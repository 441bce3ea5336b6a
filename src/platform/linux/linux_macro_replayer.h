#pragma once

#include "platform/linux/macro_session.h"
#include "platform/macro_replayer.h"
#include "platform/unsupported/unsupported_notice.h"

namespace quorvel {

// Replays macros into the X server through XTEST, each on a thread and connection of its own.
// The timing sleeps on the monotonic clock towards each event's moment, counted from the start,
// instead of polling for the whole macro.
class LinuxMacroReplayer final : public MacroReplayer {
public:
    LinuxMacroReplayer(MacroSession session, NoticeSink notices);

    void ReplayMacro(const std::string& file, std::vector<std::string> lines,
                     std::chrono::milliseconds leadIn, MacroReplayDone done) override;
    MacroReach Reach() const override;

private:
    MacroSession m_session;
    NoticeSink m_notices;
};

}  // namespace quorvel
