#pragma once

#include <string>

namespace quorvel {

// Outcome of writing task.dat. On failure `error` says what went wrong and the old file is left
// as it was; a caller that drops it would lose the user's change without a word, hence nodiscard.
struct [[nodiscard]] TaskFileSaveResult {
    std::string error;

    bool ok() const { return error.empty(); }
};

}  // namespace quorvel
