/*
 * Builds the language manager's setup from the executable's folder, the installed language folder,
 * the platform store, the locale environment variables and Qt's translation path.
 */
#include "app/lang_setup.h"

#include <QDir>
#include <QLibraryInfo>

#include "core/text/locale_abbreviation.h"

namespace quorvel {

LangMgrConfig DefaultLangMgrConfig(const QString& executableFolder, std::shared_ptr<LangManagerStore> store)
{
    LangMgrConfig config;
    config.searchFolders << executableFolder;
    const QString installed = QStringLiteral(QUORVEL_LANG_DIR);
    // Compared as absolute paths, so a program run from the installed folder does not search that
    // folder twice.
    if (QDir(installed).absolutePath() != QDir(executableFolder).absolutePath()) {
        config.searchFolders << installed;
    }
    config.store = std::move(store);
    const MessagesLocaleEnvironment environment{
        qEnvironmentVariable("LANGUAGE").toStdString(), qEnvironmentVariable("LC_ALL").toStdString(),
        qEnvironmentVariable("LC_MESSAGES").toStdString(), qEnvironmentVariable("LANG").toStdString()};
    // The order WantedLanguageAbbreviations gives is kept as is.
    for (const std::string& abbreviation : WantedLanguageAbbreviations(environment)) {
        config.localeAbbreviations << QString::fromStdString(abbreviation);
    }
    config.qtTranslationsFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return config;
}

}  // namespace quorvel
