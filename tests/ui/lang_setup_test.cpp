/*
 * Checks DefaultLangMgrConfig, which turns the locale variables of the environment into the
 * manager's list of three-letter language abbreviations. It also fills in the search folders (the
 * program's folder, then a share/quorvel/lang folder), the store it is given and Qt's translations
 * path. ScopedVariables sets or unsets the variables for one test and restores them when it ends,
 * so tests do not leak settings into each other.
 */
#include "app/lang_setup.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLibraryInfo>
#include <optional>

#include "platform/linux/ini_lang_manager_store.h"

namespace quorvel {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedVariables {
public:
    // For each name the current value is saved first (nullopt when unset), then the new one
    // applied; nullopt unsets the variable, while an empty QByteArray sets it to empty.
    ScopedVariables(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
            m_saved.push_back(
                {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
            Apply(name, value);
        }
    }
    ~ScopedVariables()
    {
        for (const auto& [name, value] : m_saved) {
            Apply(name, value);
        }
    }

private:
    static void Apply(const char* name, const std::optional<QByteArray>& value)
    {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    // Names are kept as the literal pointers passed in.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

TEST(DefaultLangMgrConfig, TakesTheLocaleFromTheEnvironment)
{
    // LC_ALL is set but empty and is passed over, so LC_MESSAGES (fr_CA) wins over LANG (de_DE)
    // and gives the regional FRC before plain FRA.
    const ScopedVariables env{{"LANGUAGE", std::nullopt},
                              {"LC_ALL", QByteArray()},
                              {"LC_MESSAGES", QByteArray("fr_CA.UTF-8")},
                              {"LANG", QByteArray("de_DE.UTF-8")}};
    // Only compared by pointer; the file is never touched here.
    const auto store = std::make_shared<IniLangManagerStore>("/tmp/unused.ini");

    const LangMgrConfig config = DefaultLangMgrConfig(QStringLiteral("/opt/quorvel/bin"), store);

    EXPECT_EQ(config.localeAbbreviations, (QStringList{"FRC", "FRA"}));
    EXPECT_EQ(config.store, store);
    ASSERT_EQ(config.searchFolders.size(), 2);
    EXPECT_EQ(config.searchFolders[0], QStringLiteral("/opt/quorvel/bin"));
    // Only the tail of the installed folder is fixed; its prefix depends on the build.
    EXPECT_TRUE(config.searchFolders[1].endsWith(QStringLiteral("/share/quorvel/lang")));
    EXPECT_EQ(config.qtTranslationsFolder, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TEST(DefaultLangMgrConfig, LanguageListComesBeforeTheLocale)
{
    // The LANGUAGE list is read first and LANG after it. FRA follows DEU directly, so "C" inside
    // the list adds nothing there, and en_GB adds ENG then ENU.
    const ScopedVariables env{{"LANGUAGE", QByteArray("de_AT:C:fr")},
                              {"LC_ALL", std::nullopt},
                              {"LC_MESSAGES", std::nullopt},
                              {"LANG", QByteArray("en_GB.UTF-8")}};

    EXPECT_EQ(DefaultLangMgrConfig(QStringLiteral("/x"), nullptr).localeAbbreviations,
              (QStringList{"DEA", "DEU", "FRA", "ENG", "ENU"}));
}

// With no locale variables at all, the LANGUAGE list is ignored and only ENU is returned.
TEST(DefaultLangMgrConfig, UnsetLocaleCountsAsUsEnglish)
{
    const ScopedVariables env{{"LANGUAGE", QByteArray("de")},
                              {"LC_ALL", std::nullopt},
                              {"LC_MESSAGES", std::nullopt},
                              {"LANG", std::nullopt}};

    EXPECT_EQ(DefaultLangMgrConfig(QStringLiteral("/x"), nullptr).localeAbbreviations, QStringList{"ENU"});
}

}  // namespace
}  // namespace quorvel
