/*
 * Replays nothing: leaves the one-time notice and calls the completion callback at once with
 * false.
 */
#include "platform/unsupported/unsupported_macro_replayer.h"

namespace quorvel {

void UnsupportedMacroReplayer::ReplayMacro(const std::string& /*file*/, std::vector<std::string> /*lines*/,
                                           std::chrono::milliseconds /*leadIn*/, MacroReplayDone done)
{
    m_notice.Note();
    if (done) {
        done(false);
    }
}

}  // namespace quorvel
