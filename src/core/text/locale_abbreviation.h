#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The locale name that decides the language of messages, by POSIX precedence:
// LC_ALL, then LC_MESSAGES, then LANG; the first one set and non-empty wins. Empty when none is.
std::string MessagesLocaleName(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

// The three-letter language abbreviation the original platform gives a locale ("FRA", "DEU",
// "ENU", ...), which is also the conventional extension of a language file. `localeName` is a
// POSIX locale name, language[_territory][.codeset][@modifier]. A territory without its own entry
// gets the language's main abbreviation; "C", "POSIX" and an empty name count as US English.
// Empty for a language the table does not know.
std::string WindowsLanguageAbbreviation(std::string_view localeName);

// The abbreviation of the language's main entry ("DEU" for "DEA", "DES" and "DEU"); empty for an
// abbreviation the table does not know.
std::string MainLanguageAbbreviation(std::string_view abbreviation);

// The locale name Qt and gettext use for an abbreviation's language ("de", "pt_BR", "zh_TW"); empty
// for an abbreviation the table does not know.
std::string LocaleNameOfAbbreviation(std::string_view abbreviation);

// The variables that say which language the user wants messages in.
struct MessagesLocaleEnvironment {
    std::string language;  // LANGUAGE: locale names separated by colons, most wanted first
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};

// The abbreviations of language files the user would take, most wanted first, as gettext reads
// the environment: each entry of LANGUAGE, then the messages locale; each one's own abbreviation
// followed by its language's main one (de_AT: DEA, then DEU). "C" and "POSIX" entries of LANGUAGE
// are skipped, and LANGUAGE counts for nothing while the messages locale is "C" or "POSIX" (or
// unset), which then gives US English alone.
std::vector<std::string> WantedLanguageAbbreviations(const MessagesLocaleEnvironment& environment);

// The first of `wanted` that one of `available` (language file extensions without the dot) has,
// compared without regard to ASCII case, spelt as in `available`; empty when none is there.
std::string ChooseLanguageAbbreviation(const std::vector<std::string>& wanted,
                                       const std::vector<std::string>& available);

}  // namespace quorvel
