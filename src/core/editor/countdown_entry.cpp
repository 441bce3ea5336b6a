/*
 * Accepts decimal digits only, then lets CountdownBeyondMax judge the size; an empty text passes.
 */
#include "core/editor/countdown_entry.h"

#include "core/executor/countdown_field.h"

namespace quorvel {

bool IsCountdownEntry(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !CountdownBeyondMax(text);
}

}  // namespace quorvel
