/*
 * Checks how text typed into a task field is turned into what the task line can store, for the
 * show-message field and for the title, and which countdown texts are accepted.
 */
#include <gtest/gtest.h>

#include "core/editor/countdown_entry.h"
#include "core/editor/storable_entry.h"
#include "core/tasks/storable_text.h"
#include "core/tasks/task_record.h"

namespace quorvel {
namespace {

// Field index passed as the show-message field to StorableEntryForField and StorableInField.
constexpr std::size_t kShowMessageField = 15;

TEST(StorableEntry, LineBreaksBecomeBlanksAndTheSeparatorIsLeftOutBesideTheTitle)
{
    struct Case {
        const char* entered;
        const char* kept;
        bool separatorLeftOut;
        bool lineBreakAsBlank;
        const char* keptInTitle;
    };
    const Case cases[] = {
        {"Please take a rest.", "Please take a rest.", false, false, "Please take a rest."},
        {"", "", false, false, ""},
        {"*", "", true, false, "*"},
        {"a*b**c", "abc", true, false, "a*b**c"},
        {"two\nlines", "two lines", false, true, "two lines"},
        {"two\r\nlines", "two lines", false, true, "two lines"},  // CR LF is one break
        {"two\rlines", "two lines", false, true, "two lines"},
        {"a\n\nb", "a  b", false, true, "a  b"},  // an empty line keeps its place
        {"\r\n\n\r", "   ", false, true, "   "},
        {"*Say*\r\nnow", "Say now", true, true, "*Say* now"},
        {"caf\xC3\xA9*", "caf\xC3\xA9", true, false, "caf\xC3\xA9*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // The message field drops every star and turns each CR, LF or CR LF into one blank, so
        // *Say* CR LF now becomes Say now with both flags set.
        const StorableEntry entry = StorableEntryForField(kShowMessageField, c.entered);
        EXPECT_EQ(entry.text, c.kept);
        EXPECT_EQ(entry.separatorLeftOut, c.separatorLeftOut);
        EXPECT_EQ(entry.lineBreakAsBlank, c.lineBreakAsBlank);
        // Changed() is true exactly when a star was dropped or a break was replaced.
        EXPECT_EQ(entry.Changed(), c.separatorLeftOut || c.lineBreakAsBlank);
        // What is kept is always what the line can hold.
        EXPECT_TRUE(StorableInField(kShowMessageField, entry.text));

        // Passing kTaskFieldCount selects the title rules: stars stay, so separatorLeftOut is
        // never set, while line breaks still become blanks.
        const StorableEntry title = StorableEntryForField(kTaskFieldCount, c.entered);
        EXPECT_EQ(title.text, c.keptInTitle);
        EXPECT_FALSE(title.separatorLeftOut);
        EXPECT_TRUE(StorableInField(kTaskFieldCount, title.text));
    }
}

TEST(CountdownEntry, DigitsUpToOneDay)
{
    struct Case {
        const char* text;
        bool allowed;
    };
    const Case cases[] = {
        {"", true},       {"0", true},      {"30", true},     {"86400", true},
        {"086400", true}, {"86401", false}, {"99999", false}, {"99999999999999999999", false},
        {"4x", false},    {"-1", false},    {" 5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Accepted texts are empty or all digits up to 86400, with leading zeros allowed. A sign,
        // a blank, a letter or a value past 86400, even one too long for any integer, is refused.
        EXPECT_EQ(IsCountdownEntry(c.text), c.allowed);
    }
}

}  // namespace
}  // namespace quorvel
