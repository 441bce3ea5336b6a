#pragma once

#include <functional>

#include "platform/macro_recorder.h"

namespace quorvel {

// Stands in where this system offers no way to watch the input: the recorder library counts as
// missing, which the caller already tells the user.
class UnsupportedMacroRecorder final : public MacroRecorder {
public:
    HookResult HookOn(std::function<void(const RecordedInput&)> report) override;
    void HookOff() override;
};

}  // namespace quorvel
