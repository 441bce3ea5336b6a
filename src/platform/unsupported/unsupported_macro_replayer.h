#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/macro_replayer.h"
#include "platform/unsupported/unsupported_notice.h"

namespace quorvel {

// Stands in where this system offers no way to do it. Injects nothing; the caller has already opened the
// macro's program, which stays open.
class UnsupportedMacroReplayer final : public MacroReplayer {
public:
    explicit UnsupportedMacroReplayer(NoticeSink sink) : m_notice("Replaying a macro", std::move(sink)) {}

    void ReplayMacro(const std::string& file, std::vector<std::string> lines,
                     std::chrono::milliseconds leadIn, MacroReplayDone done) override;
    MacroReach Reach() const override { return MacroReach::Nothing; }

private:
    UnsupportedNotice m_notice;
};

}  // namespace quorvel
