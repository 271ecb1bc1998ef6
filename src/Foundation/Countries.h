// The countries of ISO 3166-1, with their codes and names in the four languages, and the reading of a
// country as people type it (a name in any of the languages, a code, a usual other name).
#pragma once

#include "Foundation/AppLanguage.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavolin {

struct Country {
    const char16_t* code; // alpha-2
    const char16_t* alpha3;
    const char16_t* french;
    const char16_t* english; // the usual English name
    const char16_t* spanish;
    const char16_t* german;
    const char16_t* officialEnglish; // the formal English name when it differs, else empty

    QString name(AppLanguage language) const;

    // Every country, by alpha-2 code.
    static const std::vector<Country>& all();
};

// The alpha-2 code of a country typed as its name in French, English, Spanish or German (case,
// accents, hyphens and apostrophes ignored), as an alpha-2 or alpha-3 code, or as a usual other name
// ("USA", "Angleterre", "Hollande"); nothing for a text that names no country.
std::optional<QString> countryCode(const QString& text);

// The country of that code, or nothing.
const Country* countryWithCode(const QString& code);

// Every country's name in the language, in that language's alphabetical order: the choices offered
// wherever a country is typed.
QStringList countryNames(AppLanguage language);

// A stored country as a screen shows it: its name in the language when the text names a country
// ("France" is "Frankreich" in German), else the text as stored.
QString countryShown(const QString& stored, AppLanguage language);

} // namespace tavolin
