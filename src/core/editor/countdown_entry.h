#pragma once

#include <string_view>

namespace quorvel {

// True when the editor's count-down number may hold `text`: decimal digits only, naming at most
// kMaxCountdown seconds. An empty text is allowed while typing (the box shows 0 when left empty).
bool IsCountdownEntry(std::string_view text);

}  // namespace quorvel
