/*
 * Checks ProfileDocument, which reads and edits INI-style text in place, and ProfileIndex, which
 * only reads; both run the same table of lookups on kSample, so they must agree. Lookups match
 * section and key names in any case with outer blanks ignored, and take the first match. SetValue
 * returns an empty string on success or a message on refusal, and Contents gives the text back
 * with every untouched byte as it was. Separate tests fix the 2047-byte value cut, keys before any
 * section, a byte order mark, name listing, and values that must survive a write and a read.
 */
#include "core/settings/profile_document.h"
#include "core/settings/profile_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include "case_name.h"

namespace quorvel {
namespace {

// Holds a comment, a line without '=', blanks around names and values, quoted and half-quoted
// values, an empty value and a second [Option] section, each picked up by a row of kReadCases.
const char* const kSample =
    "; hand-written note\r\n"
    "[Option]\r\n"
    "run=1\r\n"
    "  Lock  =  on duty  \r\n"
    "   Password=secret\r\n"
    "just a remark\r\n"
    "\r\n"
    "  [ time ]\r\n"
    "server = \"  padded  \"\r\n"
    "quoted='x'\r\n"
    "half=\"open\r\n"
    "empty=\r\n"
    "\r\n"
    "[Option]\r\n"
    "run=0\r\n"
    "late=here\r\n";

struct ReadCase {
    const char* name;
    const char* section;
    const char* key;
    // No value means the key is not found, which differs from the empty string found for "empty=".
    std::optional<std::string> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// "FirstMatchWins" gets 1 because the later run=0 in the repeated [Option] is never reached, while
// "DuplicateSectionCountsToo" finds late=here, which only the repeated section holds. Double
// quotes keep the blanks inside them, single quotes are removed, and a lone opening quote stays
// part of the value.
const ReadCase kReadCases[] = {ReadCase{"Plain", "Option", "run", "1"},
                               ReadCase{"SectionAnyCase", "OPTION", "run", "1"},
                               ReadCase{"KeyAnyCase", "option", "RUN", "1"},
                               ReadCase{"BlanksAroundNameAndValue", "Option", "lock", "on duty"},
                               ReadCase{"LeadingBlanksKey", "Option", "Password", "secret"},
                               ReadCase{"AskedWithBlanks", "Option", "   Password", "secret"},
                               ReadCase{"BlanksInsideBrackets", "Time", "server", "  padded  "},
                               ReadCase{"SingleQuotesDropped", "time", "quoted", "x"},
                               ReadCase{"UnmatchedQuoteKept", "time", "half", "\"open"},
                               ReadCase{"EmptyValueIsPresent", "time", "empty", ""},
                               ReadCase{"FirstMatchWins", "Option", "run", "1"},
                               ReadCase{"DuplicateSectionCountsToo", "Option", "late", "here"},
                               ReadCase{"LineWithoutEqualsIsNoKey", "Option", "just a remark", std::nullopt},
                               ReadCase{"CommentIsNoKey", "Option", "; hand-written note", std::nullopt},
                               ReadCase{"MissingKey", "Option", "nothing", std::nullopt},
                               ReadCase{"MissingSection", "Lan", "Lan", std::nullopt},
                               ReadCase{"KeyOfOtherSection", "time", "run", std::nullopt}};

class ProfileDocumentRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileDocumentRead, FindsTheValue)
{
    const ProfileDocument document(kSample);
    EXPECT_EQ(document.Value(GetParam().section, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileDocumentRead, testing::ValuesIn(kReadCases),
                         testing_support::CaseName());

// The index a language file is read into answers every lookup as the document does.
class ProfileIndexRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileIndexRead, FindsTheValue)
{
    const ProfileIndex index(kSample);
    EXPECT_EQ(index.Value(GetParam().section, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileIndexRead, testing::ValuesIn(kReadCases), testing_support::CaseName());

TEST(ProfileIndex, KnowsWhichSectionsHoldKeys)
{
    // [general] appears twice in different case and is keyless the second time, yet the first
    // one's Language key makes HasKeys true; [Empty] holds only a comment. The byte order mark
    // before the first section does not hide it.
    const ProfileIndex index("\xEF\xBB\xBF[General]\r\nLanguage=x\r\n[Empty]\r\n; note\r\n[general]\r\n");
    EXPECT_TRUE(index.HasKeys("GENERAL"));
    EXPECT_FALSE(index.HasKeys("Empty"));
    EXPECT_FALSE(index.HasKeys("Missing"));
    // The index, like the document, cuts the 3000-byte value to 2047 and does not let the stray k
    // before [S] answer.
    EXPECT_EQ(ProfileIndex("k=stray\n[S]\nk=" + std::string(3000, 'v') + "\n").Value("S", "k"),
              std::string(2047, 'v'));
}

TEST(ProfileDocument, CutsAValueAt2047Bytes)
{
    const std::string longValue(3000, 'v');
    const ProfileDocument document("[S]\nk=" + longValue + "\n");
    EXPECT_EQ(document.Value("S", "k"), std::string(2047, 'v'));
}

TEST(ProfileDocument, KeysBeforeAnySectionBelongToNone)
{
    const ProfileDocument document("k=stray\n[S]\nk=mine\n");
    EXPECT_EQ(document.Value("S", "k"), "mine");
    // Even an empty section name does not reach a key written before the first header.
    EXPECT_EQ(document.Value("", "k"), std::nullopt);
}

TEST(ProfileDocument, SkipsAByteOrderMarkBeforeTheFirstSection)
{
    ProfileDocument document("\xEF\xBB\xBF[Option]\nrun=1\n");
    EXPECT_EQ(document.Value("Option", "run"), "1");
    ASSERT_EQ(document.SetValue("Option", "run", "0"), "");
    // The mark stays at the front of the rewritten text.
    EXPECT_EQ(document.Contents(), "\xEF\xBB\xBF[Option]\nrun=0\n");
}

TEST(ProfileDocument, ListsKeysAndSectionsOnceInFileOrder)
{
    const ProfileDocument document(kSample);
    // Names come in first-seen order with their written spelling, "Lock" without its blanks. "run"
    // appears once although both [Option] sections hold it, and "late" from the second section
    // joins the list. "  [ time ]" lists as "time".
    EXPECT_EQ(document.KeyNames("option"), (std::vector<std::string>{"run", "Lock", "Password", "late"}));
    EXPECT_EQ(document.KeyNames("missing"), std::vector<std::string>{});
    EXPECT_EQ(document.SectionNames(), (std::vector<std::string>{"Option", "time"}));
}

TEST(ProfileDocument, SectionNameMayHoldABracket)
{
    ProfileDocument document("");
    // A ']' inside the name must survive being written and read back.
    ASSERT_EQ(document.SetValue("RAS_ENTRY_a]b", "USER_x", "1"), "");
    EXPECT_EQ(ProfileDocument(document.Contents()).Value("RAS_ENTRY_a]b", "USER_x"), "1");
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileDocumentWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileDocumentWrite, ChangesOnlyWhatItMust)
{
    ProfileDocument document(GetParam().before);
    // An empty result means the write was accepted.
    ASSERT_EQ(document.SetValue(GetParam().section, GetParam().key, GetParam().value), "");
    EXPECT_EQ(document.Contents(), GetParam().after);
}

// In "ReplacesInPlace" the line keeps "x = " as written and loses the old value with its trailing
// blank. A new key goes after the last non-blank line of the first matching section, "note" here.
// A new section goes at the end, set off by a blank line unless the text already ends with one.
// New lines follow the line ending already in use, and CR LF for empty text. Values with outer
// blanks, or already wrapped in quotes, are written in double quotes so they read back as given.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileDocumentWrite,
    testing::Values(
        WriteCase{"NewFileUsesCrLf", "", "Option", "run", "1", "[Option]\r\nrun=1\r\n"},
        WriteCase{"ReplacesInPlace", "; keep\r\n[A]\r\nx = old \r\ny=2\r\n\r\n[B]\r\nz=3", "a", "X", "new",
                  "; keep\r\n[A]\r\nx = new\r\ny=2\r\n\r\n[B]\r\nz=3"},
        WriteCase{"ReplacesOnlyTheFirst", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "9", "[A]\nk=9\n[a]\nk=2\n"},
        WriteCase{"BlanksBeforeKeyReplaceIt", "[Last]\nPassword=\n", "Last", "   Password", "123",
                  "[Last]\nPassword=123\n"},
        WriteCase{"LeadingBlankKeyLineKept", "[Last]\n   Password=old\n", "Last", "Password", "new",
                  "[Last]\n   Password=new\n"},
        WriteCase{"NewKeyWithBlanksIsTrimmed", "[Last]\n", "Last", "   Password", "1",
                  "[Last]\nPassword=1\n"},
        WriteCase{"NewKeyAfterLastContent", "[A]\nx=1\nnote\n\n[B]\ny=2\n", "A", "k", "v",
                  "[A]\nx=1\nnote\nk=v\n\n[B]\ny=2\n"},
        WriteCase{"NewKeyInFirstOfTwoSections", "[A]\nx=1\n[B]\n[A]\ny=2\n", "a", "k", "v",
                  "[A]\nx=1\nk=v\n[B]\n[A]\ny=2\n"},
        WriteCase{"NewKeyInLastSectionWithoutEnd", "[A]\nx=1", "A", "k", "v", "[A]\nx=1\nk=v\n"},
        WriteCase{"NewSectionAtTheEnd", "[A]\r\nx=1\r\n", "B", "k", "v", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        WriteCase{"NewSectionAfterBlankLine", "[A]\nx=1\n\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
        WriteCase{"NewSectionFileWithoutEnd", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
        WriteCase{"KeepsCrOnlyLineEnds", "[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\ry=2\r"},
        WriteCase{"KeepsMixedLineEnds", "[A]\r\nx=1\n[B]\r\n", "A", "x", "2", "[A]\r\nx=2\n[B]\r\n"},
        WriteCase{"QuotesValueWithOuterBlanks", "", "S", "k", " a ", "[S]\r\nk=\" a \"\r\n"},
        WriteCase{"QuotesValueThatLooksQuoted", "", "S", "k", "'x'", "[S]\r\nk=\"'x'\"\r\n"},
        WriteCase{"BytesAreKept", "[S]\nk=\xE9\n", "S", "k", "\xFC\x80", "[S]\nk=\xFC\x80\n"}),
    testing_support::CaseName());

TEST(ProfileDocument, EveryWrittenValueReadsBackTheSame)
{
    // Each value is one a plain write would misread: outer blanks, quotes, '=', brackets, a
    // leading ';', an embedded NUL byte, and the longest value the 2047-byte cut leaves whole.
    const std::vector<std::string> values = {"",
                                             " ",
                                             "  two sides  ",
                                             "\"",
                                             "\"q\"",
                                             "'",
                                             "a=b",
                                             "[x]",
                                             ";c",
                                             std::string("nul\0byte", 8),
                                             std::string(2047, 'z')};
    for (const std::string& value : values) {
        ProfileDocument document("[S]\nk=old\n");
        ASSERT_EQ(document.SetValue("S", "k", value), "") << value;
        EXPECT_EQ(ProfileDocument(document.Contents()).Value("S", "k"), value) << value;
    }
}

struct RefusedCase {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileDocumentRefuse : public testing::TestWithParam<RefusedCase> {};

TEST_P(ProfileDocumentRefuse, LeavesTheTextAsItWas)
{
    const std::string before = "[S]\nk=1\n";
    ProfileDocument document(before);
    // Any refusal returns a non-empty message and must leave Contents byte for byte as before.
    EXPECT_NE(document.SetValue(GetParam().section, GetParam().key, GetParam().value), "");
    EXPECT_EQ(document.Contents(), before);
}

// Line breaks anywhere, '=' in a key, a key that would read as a section header or comment, and
// names left empty after trimming blanks are all refused.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileDocumentRefuse,
                         testing::Values(RefusedCase{"LineFeedInValue", "S", "k", "a\nb"},
                                         RefusedCase{"CarriageReturnInValue", "S", "k", "a\rb"},
                                         RefusedCase{"LineBreakInKey", "S", "k\nx", "v"},
                                         RefusedCase{"LineBreakInSection", "S\nT", "k", "v"},
                                         RefusedCase{"EqualsInKey", "S", "a=b", "v"},
                                         RefusedCase{"KeyLooksLikeSection", "S", "[k", "v"},
                                         RefusedCase{"KeyLooksLikeComment", "S", ";k", "v"},
                                         RefusedCase{"BlankKey", "S", "   ", "v"},
                                         RefusedCase{"EmptySection", " ", "k", "v"}),
                         testing_support::CaseName());

}  // namespace
}  // namespace quorvel
