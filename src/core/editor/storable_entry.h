#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// What a field of the editor keeps of a text typed or pasted into it, so that the task line can
// hold it: each line break (CR LF, CR or LF) becomes one blank, and "*" is left out of every field
// but the title. The user is told what changed (see the notes below), so nothing is lost unseen.
struct StorableEntry {
    std::string text;
    bool separatorLeftOut = false;  // at least one "*" was left out
    bool lineBreakAsBlank = false;  // at least one line break became a blank

    bool Changed() const { return separatorLeftOut || lineBreakAsBlank; }
};

// `text` as field `number` (1 to 26) of a task line keeps it.
StorableEntry StorableEntryForField(std::size_t number, std::string_view text);

// The note a field shows for each change, as a language key of the field's window with its
// English default.
struct EntryNote {
    std::string_view key;
    std::string_view defaultText;
};

inline constexpr EntryNote kSeparatorLeftOutNote{
    "SeparatorLeftOut", "\"*\" separates the parts of a stored task and was left out."};
inline constexpr EntryNote kLineBreakAsBlankNote{
    "LineBreakAsBlank", "A task is stored as one line, so each line break became a blank."};

}  // namespace quorvel
