/*
 * Checks how a language file is chosen from the locale. WindowsLanguageAbbreviation turns a locale
 * name into a three-letter abbreviation, ignoring case and the codeset but not every modifier.
 * ChooseLanguageAbbreviation takes the list WantedLanguageAbbreviations builds from the
 * environment and returns the first entry found among the files, a wanted territory falling back
 * to its language's main abbreviation. MainLanguageAbbreviation and LocaleNameOfAbbreviation map
 * an abbreviation back to its main one and to a locale name.
 */
#include "core/text/locale_abbreviation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "case_name.h"

namespace quorvel {
namespace {

struct AbbreviationCase {
    const char* locale;
    const char* expected;
};

class WindowsLanguageAbbreviationTest : public testing::TestWithParam<AbbreviationCase> {};

TEST_P(WindowsLanguageAbbreviationTest, MapsLocaleNameToAbbreviation)
{
    EXPECT_EQ(WindowsLanguageAbbreviation(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// The codeset and @euro do not change the result, @latin does; the neutral names C, C.UTF-8, POSIX
// and the empty name give ENU, and an unknown language gives the empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowsLanguageAbbreviationTest,
    testing::Values(AbbreviationCase{"fr_FR.UTF-8", "FRA"}, AbbreviationCase{"fr_CA.UTF-8", "FRC"},
                    AbbreviationCase{"de_DE@euro", "DEU"}, AbbreviationCase{"de_AT.ISO-8859-1", "DEA"},
                    AbbreviationCase{"es_ES.UTF-8", "ESN"}, AbbreviationCase{"es_MX", "ESM"},
                    AbbreviationCase{"pt_PT", "PTG"}, AbbreviationCase{"pt_BR.UTF-8", "PTB"},
                    AbbreviationCase{"zh_CN.GB18030", "CHS"}, AbbreviationCase{"zh_TW.Big5", "CHT"},
                    AbbreviationCase{"ja_JP.eucJP", "JPN"}, AbbreviationCase{"en_US.UTF-8", "ENU"},
                    AbbreviationCase{"en_GB.UTF-8", "ENG"},
                    // A territory without an entry of its own gets the language's main one.
                    AbbreviationCase{"fr_SN.UTF-8", "FRA"}, AbbreviationCase{"de", "DEU"},
                    // Case of the parts does not matter.
                    AbbreviationCase{"FR_fr", "FRA"}, AbbreviationCase{"sr_RS", "SRB"},
                    AbbreviationCase{"sr_RS@latin", "SRL"}, AbbreviationCase{"C", "ENU"},
                    AbbreviationCase{"C.UTF-8", "ENU"}, AbbreviationCase{"POSIX", "ENU"},
                    AbbreviationCase{"", "ENU"}, AbbreviationCase{"eo.UTF-8", ""}),
    testing_support::TextCaseName<&AbbreviationCase::locale>());

TEST(MessagesLocaleName, FollowsPosixPrecedence)
{
    // The first non-empty argument wins; all empty gives the empty name.
    EXPECT_EQ(MessagesLocaleName("de_DE", "fr_FR", "en_US"), "de_DE");
    EXPECT_EQ(MessagesLocaleName("", "fr_FR", "en_US"), "fr_FR");
    EXPECT_EQ(MessagesLocaleName("", "", "en_US"), "en_US");
    EXPECT_EQ(MessagesLocaleName("", "", ""), "");
}

// Which language file the environment picks among the files present.
struct ChoiceCase {
    const char* name;
    MessagesLocaleEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    std::vector<std::string> available;
    const char* expected;
};

class ChooseLanguageAbbreviationTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseLanguageAbbreviationTest, PicksTheFirstWantedFilePresent)
{
    const ChoiceCase& c = GetParam();
    // Entries are matched to the files without regard to case, and the file's own spelling comes
    // back, e.g. fra.
    EXPECT_EQ(ChooseLanguageAbbreviation(WantedLanguageAbbreviations(c.environment), c.available),
              c.expected);
}

// The files present in most rows: German and English.
const std::vector<std::string> kGermanAndEnglish{"DEU", "ENU"};

// E.g. LanguageListInOrder: fr_CH has no file of its own among ENU, DEU and FRA, so its main FRA
// is taken before de and en are reached; in NeutralLocaleIgnoresLanguage, LC_ALL=C outranks LANG
// de_DE and LANGUAGE de, leaving ENU.
INSTANTIATE_TEST_SUITE_P(
    Table, ChooseLanguageAbbreviationTest,
    testing::Values(
        // A territory without a file of its own takes the language's main file.
        ChoiceCase{"AustrianGermanTakesGerman", {"", "", "", "de_AT.UTF-8"}, kGermanAndEnglish, "DEU"},
        ChoiceCase{"SwissGermanTakesGerman", {"", "", "", "de_CH"}, kGermanAndEnglish, "DEU"},
        ChoiceCase{"LuxembourgGermanTakesGerman", {"", "de_LU.UTF-8", "", ""}, kGermanAndEnglish, "DEU"},
        ChoiceCase{"OwnTerritoryFileWins", {"", "", "", "de_AT.UTF-8"}, {"DEU", "DEA"}, "DEA"},
        ChoiceCase{"MatchesExtensionsInAnyCase", {"", "", "", "fr_CA.UTF-8"}, {"fra"}, "fra"},
        ChoiceCase{"BritishEnglishTakesEnglish", {"", "", "", "en_GB.UTF-8"}, kGermanAndEnglish, "ENU"},
        ChoiceCase{"UnknownLanguageTakesNothing", {"", "", "", "eo.UTF-8"}, kGermanAndEnglish, ""},
        ChoiceCase{"NoFileOfTheLanguageTakesNothing", {"", "", "", "fr_BE.UTF-8"}, kGermanAndEnglish, ""},
        // LANGUAGE comes before the locale, entry by entry, each with its main language.
        ChoiceCase{"LanguageListComesFirst", {"de_AT", "", "", "en_US.UTF-8"}, kGermanAndEnglish, "DEU"},
        ChoiceCase{
            "LanguageListInOrder", {"fr_CH:de:en", "", "", "en_US.UTF-8"}, {"ENU", "DEU", "FRA"}, "FRA"},
        ChoiceCase{
            "LanguageListSkipsMissingFiles", {"it:de", "", "", "en_US.UTF-8"}, kGermanAndEnglish, "DEU"},
        ChoiceCase{"LocaleAfterTheLanguageList", {"it:es", "", "", "de_DE.UTF-8"}, kGermanAndEnglish, "DEU"},
        ChoiceCase{"NeutralEntriesOfTheListSkipped",
                   {"C:POSIX:de", "", "", "en_US.UTF-8"},
                   kGermanAndEnglish,
                   "DEU"},
        ChoiceCase{"EmptyEntriesOfTheListSkipped", {"::de", "", "", "en_US.UTF-8"}, kGermanAndEnglish, "DEU"},
        // As gettext does, the neutral locale leaves LANGUAGE unread.
        ChoiceCase{"NeutralLocaleIgnoresLanguage", {"de", "C", "", "de_DE.UTF-8"}, kGermanAndEnglish, "ENU"},
        ChoiceCase{"UnsetLocaleIgnoresLanguage", {"de", "", "", ""}, kGermanAndEnglish, "ENU"},
        ChoiceCase{"LcAllBeforeLang", {"", "de_CH.UTF-8", "", "en_US.UTF-8"}, kGermanAndEnglish, "DEU"},
        ChoiceCase{"NothingPresent", {"de", "", "", "de_DE.UTF-8"}, {}, ""}),
    [](const testing::TestParamInfo<ChoiceCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MainLanguageAbbreviation, IsTheLanguagesEntryWithoutTerritory)
{
    // The case of the input does not matter, the result is in capitals, and an unknown
    // abbreviation gives the empty text.
    EXPECT_EQ(MainLanguageAbbreviation("DEA"), "DEU");
    EXPECT_EQ(MainLanguageAbbreviation("des"), "DEU");
    EXPECT_EQ(MainLanguageAbbreviation("FRC"), "FRA");
    EXPECT_EQ(MainLanguageAbbreviation("ENG"), "ENU");
    EXPECT_EQ(MainLanguageAbbreviation("CHT"), "CHS");
    EXPECT_EQ(MainLanguageAbbreviation("XYZ"), "");
}

TEST(LocaleNameOfAbbreviation, GivesTheLanguageAndTerritory)
{
    // A main abbreviation gives the language alone, a territory abbreviation gives
    // language_territory, and an unknown one gives the empty text.
    EXPECT_EQ(LocaleNameOfAbbreviation("DEU"), "de");
    EXPECT_EQ(LocaleNameOfAbbreviation("deu"), "de");
    EXPECT_EQ(LocaleNameOfAbbreviation("DEA"), "de_AT");
    EXPECT_EQ(LocaleNameOfAbbreviation("PTB"), "pt_BR");
    EXPECT_EQ(LocaleNameOfAbbreviation("CHT"), "zh_TW");
    EXPECT_EQ(LocaleNameOfAbbreviation("ENU"), "en");
    EXPECT_EQ(LocaleNameOfAbbreviation("XYZ"), "");
}

}  // namespace
}  // namespace quorvel
