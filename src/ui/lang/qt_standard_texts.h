#pragma once

#include <QString>
#include <QTranslator>

namespace quorvel {

// Qt's own texts (file dialogs, standard buttons, the edit fields' context menus) in the language
// of the program's language file, from the translations of Qt that the system ships. Without a
// language file, or when Qt has no translation for its language, Qt speaks English, as the
// program's own texts then do.
class QtStandardTexts {
public:
    explicit QtStandardTexts(QString translationsFolder);
    ~QtStandardTexts();
    QtStandardTexts(const QtStandardTexts&) = delete;
    QtStandardTexts& operator=(const QtStandardTexts&) = delete;

    // Switches to the language of `languageFile` (Quorvel.DEU: German), told by its extension.
    void Follow(const QString& languageFile);

    // The Qt locale name of a language file's language ("de" for Quorvel.DEU); empty when the
    // extension names no known language.
    static QString LocaleNameOfFile(const QString& languageFile);

private:
    void Remove();

    QString m_folder;
    QString m_localeName;  // of the installed translation; empty: none installed
    QTranslator m_translator;
};

}  // namespace quorvel
