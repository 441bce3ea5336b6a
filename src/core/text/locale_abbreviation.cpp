/*
 * Maps POSIX locale names to three-letter language abbreviations and back through one constant
 * table, and ranks the abbreviations a user wants. WantedLanguageAbbreviations takes the messages
 * locale from MessagesLocaleName and walks LANGUAGE when that locale is not neutral. For each
 * locale it appends its own abbreviation and then its language's main one, without duplicates.
 * ChooseLanguageAbbreviation then takes the first of those that the available files offer. Every
 * lookup is a linear scan of kLocaleTable, and abbreviations are compared without regard to case.
 */
#include "core/text/locale_abbreviation.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvel {
namespace {

struct LocaleEntry {
    std::string_view language;   // ISO 639 code, lower case
    std::string_view territory;  // ISO 3166 code, upper case; empty: the language's main entry
    std::string_view abbreviation;
};

// Language and territory to the platform's abbreviation. Each language's entry without a
// territory comes first among its rows; it is the answer for territories not listed.
constexpr std::array kLocaleTable{
    LocaleEntry{"af", "", "AFK"},   LocaleEntry{"ar", "", "ARA"},   LocaleEntry{"ar", "AE", "ARU"},
    LocaleEntry{"ar", "BH", "ARH"}, LocaleEntry{"ar", "DZ", "ARG"}, LocaleEntry{"ar", "EG", "ARE"},
    LocaleEntry{"ar", "IQ", "ARI"}, LocaleEntry{"ar", "JO", "ARJ"}, LocaleEntry{"ar", "KW", "ARK"},
    LocaleEntry{"ar", "LB", "ARB"}, LocaleEntry{"ar", "LY", "ARL"}, LocaleEntry{"ar", "MA", "ARM"},
    LocaleEntry{"ar", "OM", "ARO"}, LocaleEntry{"ar", "QA", "ARQ"}, LocaleEntry{"ar", "SY", "ARS"},
    LocaleEntry{"ar", "TN", "ART"}, LocaleEntry{"ar", "YE", "ARY"}, LocaleEntry{"be", "", "BEL"},
    LocaleEntry{"bg", "", "BGR"},   LocaleEntry{"ca", "", "CAT"},   LocaleEntry{"cs", "", "CSY"},
    LocaleEntry{"da", "", "DAN"},   LocaleEntry{"de", "", "DEU"},   LocaleEntry{"de", "AT", "DEA"},
    LocaleEntry{"de", "CH", "DES"}, LocaleEntry{"de", "LI", "DEC"}, LocaleEntry{"de", "LU", "DEL"},
    LocaleEntry{"el", "", "ELL"},   LocaleEntry{"en", "", "ENU"},   LocaleEntry{"en", "AU", "ENA"},
    LocaleEntry{"en", "BZ", "ENL"}, LocaleEntry{"en", "CA", "ENC"}, LocaleEntry{"en", "GB", "ENG"},
    LocaleEntry{"en", "IE", "ENI"}, LocaleEntry{"en", "IN", "ENN"}, LocaleEntry{"en", "JM", "ENJ"},
    LocaleEntry{"en", "MY", "ENM"}, LocaleEntry{"en", "NZ", "ENZ"}, LocaleEntry{"en", "PH", "ENP"},
    LocaleEntry{"en", "SG", "ENE"}, LocaleEntry{"en", "TT", "ENT"}, LocaleEntry{"en", "ZA", "ENS"},
    LocaleEntry{"en", "ZW", "ENW"}, LocaleEntry{"es", "", "ESN"},   LocaleEntry{"es", "AR", "ESS"},
    LocaleEntry{"es", "BO", "ESB"}, LocaleEntry{"es", "CL", "ESL"}, LocaleEntry{"es", "CO", "ESO"},
    LocaleEntry{"es", "CR", "ESC"}, LocaleEntry{"es", "DO", "ESD"}, LocaleEntry{"es", "EC", "ESF"},
    LocaleEntry{"es", "GT", "ESG"}, LocaleEntry{"es", "HN", "ESH"}, LocaleEntry{"es", "MX", "ESM"},
    LocaleEntry{"es", "NI", "ESI"}, LocaleEntry{"es", "PA", "ESA"}, LocaleEntry{"es", "PE", "ESR"},
    LocaleEntry{"es", "PR", "ESU"}, LocaleEntry{"es", "PY", "ESZ"}, LocaleEntry{"es", "SV", "ESE"},
    LocaleEntry{"es", "US", "EST"}, LocaleEntry{"es", "UY", "ESY"}, LocaleEntry{"es", "VE", "ESV"},
    LocaleEntry{"et", "", "ETI"},   LocaleEntry{"eu", "", "EUQ"},   LocaleEntry{"fa", "", "FAR"},
    LocaleEntry{"fi", "", "FIN"},   LocaleEntry{"fr", "", "FRA"},   LocaleEntry{"fr", "BE", "FRB"},
    LocaleEntry{"fr", "CA", "FRC"}, LocaleEntry{"fr", "CH", "FRS"}, LocaleEntry{"fr", "LU", "FRL"},
    LocaleEntry{"fr", "MC", "FRM"}, LocaleEntry{"gl", "", "GLC"},   LocaleEntry{"he", "", "HEB"},
    LocaleEntry{"hi", "", "HIN"},   LocaleEntry{"hr", "", "HRV"},   LocaleEntry{"hu", "", "HUN"},
    LocaleEntry{"id", "", "IND"},   LocaleEntry{"is", "", "ISL"},   LocaleEntry{"it", "", "ITA"},
    LocaleEntry{"it", "CH", "ITS"}, LocaleEntry{"ja", "", "JPN"},   LocaleEntry{"ko", "", "KOR"},
    LocaleEntry{"lt", "", "LTH"},   LocaleEntry{"lv", "", "LVI"},   LocaleEntry{"mk", "", "MKI"},
    LocaleEntry{"ms", "", "MSL"},   LocaleEntry{"nb", "", "NOR"},   LocaleEntry{"nl", "", "NLD"},
    LocaleEntry{"nl", "BE", "NLB"}, LocaleEntry{"nn", "", "NON"},   LocaleEntry{"no", "", "NOR"},
    LocaleEntry{"pl", "", "PLK"},   LocaleEntry{"pt", "", "PTG"},   LocaleEntry{"pt", "BR", "PTB"},
    LocaleEntry{"ro", "", "ROM"},   LocaleEntry{"ru", "", "RUS"},   LocaleEntry{"sk", "", "SKY"},
    LocaleEntry{"sl", "", "SLV"},   LocaleEntry{"sq", "", "SQI"},   LocaleEntry{"sr", "", "SRB"},
    LocaleEntry{"sv", "", "SVE"},   LocaleEntry{"sv", "FI", "SVF"}, LocaleEntry{"th", "", "THA"},
    LocaleEntry{"tr", "", "TRK"},   LocaleEntry{"uk", "", "UKR"},   LocaleEntry{"vi", "", "VIT"},
    LocaleEntry{"zh", "", "CHS"},   LocaleEntry{"zh", "HK", "ZHH"}, LocaleEntry{"zh", "MO", "ZHM"},
    LocaleEntry{"zh", "SG", "ZHI"}, LocaleEntry{"zh", "TW", "CHT"},
};

// Equal length is checked first because the three-iterator std::equal reads as many characters of
// b as a holds.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Returns the first row whose abbreviation matches regardless of case, or null. Where two rows
// share an abbreviation the earlier one wins, so "NOR" finds the "nb" row and never the "no" one.
// No row has an empty abbreviation, so an empty argument gives null.
const LocaleEntry* EntryOf(std::string_view abbreviation)
{
    const auto found = std::find_if(kLocaleTable.begin(), kLocaleTable.end(), [&](const LocaleEntry& entry) {
        return EqualsIgnoringCase(entry.abbreviation, abbreviation);
    });
    return found == kLocaleTable.end() ? nullptr : &*found;
}

// "C", "POSIX" and their codeset variants ("C.UTF-8"): the locale of no language at all.
bool IsNeutralLocale(std::string_view localeName)
{
    // Codeset and modifier are cut off first, so "C.UTF-8" reduces to "C". A name that is empty or
    // starts with '.' or '@' also counts as neutral.
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX";
}

// Skips empty abbreviations, which is what an unknown language yields, and keeps only the first
// copy of each, so the order of first appearance is the order of preference.
void AppendOnce(std::vector<std::string>& list, const std::string& abbreviation)
{
    if (!abbreviation.empty() && std::find(list.begin(), list.end(), abbreviation) == list.end()) {
        list.push_back(abbreviation);
    }
}

// The locale's own abbreviation, then its language's main one.
void AppendLocale(std::vector<std::string>& list, std::string_view localeName)
{
    // For "de_AT" this appends DEA, then DEU. For "de" both calls give DEU, and the second copy is
    // dropped. For "sr@latin" the own abbreviation is SRL, which has no table row, so the main one
    // comes back empty and is skipped.
    const std::string own = WindowsLanguageAbbreviation(localeName);
    AppendOnce(list, own);
    AppendOnce(list, MainLanguageAbbreviation(own));
}

std::string ToCase(std::string_view text, int (*convert)(int))
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [convert](unsigned char c) { return static_cast<char>(convert(c)); });
    return result;
}

}  // namespace

// A variable counts only when non-empty, so an empty LC_ALL falls through to LC_MESSAGES. When all
// three are empty the result is empty, and callers treat that as the neutral locale.
std::string MessagesLocaleName(std::string_view lcAll, std::string_view lcMessages, std::string_view lang)
{
    for (const std::string_view name : {lcAll, lcMessages, lang}) {
        if (!name.empty()) {
            return std::string(name);
        }
    }
    return {};
}

std::string WindowsLanguageAbbreviation(std::string_view localeName)
{
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "ENU";
    }
    const auto underscore = name.find('_');
    // Language is lowered and territory raised to match the table's spelling, so "DE_at" finds the
    // de/AT row. Without an underscore the territory is empty, which matches the main row
    // directly.
    const std::string language = ToCase(name.substr(0, underscore), ::tolower);
    const std::string territory =
        underscore == std::string_view::npos ? std::string() : ToCase(name.substr(underscore + 1), ::toupper);
    // Serbian in Latin letters has an abbreviation of its own.
    if (language == "sr" && localeName.find("@latin") != std::string_view::npos) {
        // The modifier is searched in the full localeName, because name has already lost
        // everything from '@' on; both "sr_RS@latin" and "sr@latin" end here.
        return "SRL";
    }

    // An exact territory match returns at once. Otherwise the language's territory-less row is
    // kept as the answer. So "de_BE" matches no row and gives DEU, while "xx_YY" matches no
    // language and gives empty.
    std::string_view fallback;
    for (const auto& entry : kLocaleTable) {
        if (entry.language != language) {
            continue;
        }
        if (entry.territory == territory) {
            return std::string(entry.abbreviation);
        }
        if (entry.territory.empty()) {
            fallback = entry.abbreviation;
        }
    }
    return std::string(fallback);
}

std::string MainLanguageAbbreviation(std::string_view abbreviation)
{
    // The abbreviation's row gives the language, and the scan returns the first row of that
    // language without a territory. So "des" finds de/CH and gives DEU, and "NOR" finds nb and
    // gives NOR. "SRL" or an empty text gives empty.
    const LocaleEntry* entry = EntryOf(abbreviation);
    if (entry == nullptr) {
        return {};
    }
    for (const auto& candidate : kLocaleTable) {
        if (candidate.language == entry->language && candidate.territory.empty()) {
            return std::string(candidate.abbreviation);
        }
    }
    return {};
}

std::string LocaleNameOfAbbreviation(std::string_view abbreviation)
{
    // SRL has no table row, so it is answered here, with the script written as Latn.
    if (EqualsIgnoringCase(abbreviation, "SRL")) {
        return "sr_Latn";
    }
    const LocaleEntry* entry = EntryOf(abbreviation);
    if (entry == nullptr) {
        return {};
    }
    std::string name(entry->language);
    if (!entry->territory.empty()) {
        name += '_';
        name += entry->territory;
    }
    return name;
}

std::vector<std::string> WantedLanguageAbbreviations(const MessagesLocaleEnvironment& environment)
{
    const std::string messages =
        MessagesLocaleName(environment.lcAll, environment.lcMessages, environment.lang);
    std::vector<std::string> wanted;
    // As gettext does: a program left in the neutral locale speaks English whatever LANGUAGE says.
    if (!IsNeutralLocale(messages)) {
        // LANGUAGE is split on ':'. An empty piece, as in "de::fr", is neutral and skipped.
        // Example: LANGUAGE "de_AT:fr" with LANG "en_GB.UTF-8" gives DEA, DEU, FRA, ENG, ENU.
        std::string_view rest = environment.language;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (!IsNeutralLocale(entry)) {
                AppendLocale(wanted, entry);
            }
        }
    }
    // The messages locale is appended last in every case, so it always has a place; if LANGUAGE
    // already named it, the duplicate is dropped. With nothing set the result is just ENU.
    AppendLocale(wanted, messages);
    return wanted;
}

std::string ChooseLanguageAbbreviation(const std::vector<std::string>& wanted,
                                       const std::vector<std::string>& available)
{
    // The outer loop runs over wanted, so the user's order decides, not the order of available. An
    // empty list on either side gives empty.
    for (const std::string& abbreviation : wanted) {
        for (const std::string& present : available) {
            if (EqualsIgnoringCase(abbreviation, present)) {
                return present;
            }
        }
    }
    return {};
}

}  // namespace quorvel
