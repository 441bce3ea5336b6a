/*
 * Loads Qt's own "qtbase" translation for the language named by the language file's extension and
 * installs it in the application. It uninstalls any earlier one first. m_localeName records what
 * is installed, so Follow skips repeats and Remove and the destructor uninstall only what was
 * actually installed.
 */
#include "ui/lang/qt_standard_texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include "core/text/locale_abbreviation.h"

namespace quorvel {

QtStandardTexts::QtStandardTexts(QString translationsFolder) : m_folder(std::move(translationsFolder)) {}

QtStandardTexts::~QtStandardTexts()
{
    Remove();
}

QString QtStandardTexts::LocaleNameOfFile(const QString& languageFile)
{
    const QString extension = QFileInfo(languageFile).suffix();
    return extension.isEmpty() ? QString()
                               : QString::fromStdString(LocaleNameOfAbbreviation(extension.toStdString()));
}

void QtStandardTexts::Follow(const QString& languageFile)
{
    const QString localeName = LocaleNameOfFile(languageFile);
    // This also covers an unknown extension while nothing is installed: empty equals empty.
    if (localeName == m_localeName) {
        return;
    }
    // The one translator is reused, so the old translation leaves the application before loading
    // replaces it.
    Remove();
    // qtbase_de.qm and the like; for de_AT Qt tries qtbase_de_AT.qm, then qtbase_de.qm.
    if (localeName.isEmpty() || QCoreApplication::instance() == nullptr ||
        !m_translator.load(QLocale(localeName), QStringLiteral("qtbase"), QStringLiteral("_"), m_folder)) {
        return;
    }
    // Only a successful install is recorded, so Remove never removes a translator the application
    // does not hold.
    if (QCoreApplication::installTranslator(&m_translator)) {
        m_localeName = localeName;
    }
}

void QtStandardTexts::Remove()
{
    if (!m_localeName.isEmpty()) {
        QCoreApplication::removeTranslator(&m_translator);
        m_localeName.clear();
    }
}

}  // namespace quorvel
