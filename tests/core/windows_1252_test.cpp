#include "core/text/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace quorvel {
namespace {

struct Windows1252Case {
    std::string name;
    std::string bytes;
    std::string utf8;
};

class Windows1252Test : public testing::TestWithParam<Windows1252Case> {};

TEST_P(Windows1252Test, ConvertsToUtf8)
{
    EXPECT_EQ(Windows1252ToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Windows1252Test,
    testing::Values(Windows1252Case{"Empty", "", ""},
                    Windows1252Case{"Ascii", "notepad.exe /p", "notepad.exe /p"},
                    Windows1252Case{"Latin1Letter", "caf\xE9", "caf\xC3\xA9"},
                    // 0x80-0x9F are where the code page differs from Latin-1.
                    Windows1252Case{"EuroSign", "\x80 5", "\xE2\x82\xAC 5"},
                    Windows1252Case{"CurlyQuotes", "\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
                    // A byte the code page leaves out is marked and the rest still converted.
                    Windows1252Case{"UndefinedByte", "a\x81\xE9", "a\xEF\xBF\xBD\xC3\xA9"},
                    Windows1252Case{"OnlyUndefinedBytes", "\x8D\x8F\x90\x9D",
                                    "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}),
    testing_support::CaseName());

class StoredTextTest : public testing::TestWithParam<Windows1252Case> {};

TEST_P(StoredTextTest, KeepsUtf8AndReadsTheRestAsWindows1252)
{
    EXPECT_EQ(StoredTextToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTextTest,
    testing::Values(Windows1252Case{"Empty", "", ""},
                    Windows1252Case{"Utf8StaysAsItIs", "caf\xC3\xA9 \xE2\x82\xAC",
                                    "caf\xC3\xA9 \xE2\x82\xAC"},
                    Windows1252Case{"OlderPlatformText", "caf\xE9", "caf\xC3\xA9"},
                    // One stray byte makes the whole text the older platform's, as it was written.
                    Windows1252Case{"MixedIsReadAsWindows1252", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
                    Windows1252Case{"TruncatedSequence", "a\xC3", "a\xC3\x83"}),
    testing_support::CaseName());

}  // namespace
}  // namespace quorvel
