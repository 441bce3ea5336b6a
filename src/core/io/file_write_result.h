#pragma once

#include <string>

namespace quorvel {

// Outcome of writing a file. On failure `error` says what went wrong; nodiscard because a caller
// that drops it would lose a failed write without a word.
struct [[nodiscard]] FileWriteResult {
    std::string error;

    bool ok() const { return error.empty(); }
};

}  // namespace quorvel
