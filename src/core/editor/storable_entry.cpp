/*
 * Copies typed text into a form a task line can hold: each line break becomes one blank, and "*"
 * is dropped except in field kTaskFieldCount.
 */
#include "core/editor/storable_entry.h"

#include "core/tasks/task_record.h"

namespace quorvel {

StorableEntry StorableEntryForField(std::size_t number, std::string_view text)
{
    const bool keepsSeparator = number == kTaskFieldCount;
    StorableEntry entry;
    entry.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is one line break, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                // A lone CR or LF also gives one blank: "a\r\nb" gives "a b", and "a\n\nb" gives
                // "a  b".
                ++i;
            }
            entry.text += ' ';
            entry.lineBreakAsBlank = true;
        } else if (c == '*' && !keepsSeparator) {
            entry.separatorLeftOut = true;
        } else {
            entry.text += c;
        }
    }
    return entry;
}

}  // namespace quorvel
