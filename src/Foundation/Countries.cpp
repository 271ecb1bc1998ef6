/*
 * Recognises a country in typed text and gives its name in a chosen language. The text is first
 * tried as a two-letter code, then folded to a plain key and looked up in a table built once, on
 * first use, from the country list and the extra names. Both paths give an alpha-2 code, which
 * countryShown turns into a name. Table keys and typed text must go through the same folding, or
 * they would not meet.
 */
#include "Foundation/Countries.h"

#include "Foundation/Trimming.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace tavolin {

namespace {

// Lower case without accents, every run of other signs one space: "États-Unis", "ETATS UNIS" and
// "etats-unis" meet, and so do "Côte d'Ivoire" and "cote d ivoire".
QString folded(const QString& text)
{
    QString result;
    bool space = false;
    // The decomposed form splits "é" into "e" and a combining accent, which is then skipped.
    // Letters with no such form stay: "ß" is not turned into "ss".
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.isLetterOrNumber()) {
            // A space is written only when another letter or digit follows, so signs at either end
            // leave nothing: " Pays-de-Galles. " becomes "pays de galles".
            if (space && !result.isEmpty()) result += u' ';
            space = false;
            result += c.toLower();
        } else {
            space = true;
        }
    }
    return result;
}

// Names people write that the four languages' tables do not hold.
constexpr std::pair<const char16_t*, const char16_t*> otherNames[] = {
    {u"USA", u"US"},
    {u"Etats-Unis d'Amérique", u"US"},
    {u"Amérique", u"US"},
    {u"UK", u"GB"},
    {u"Angleterre", u"GB"},
    {u"Grande-Bretagne", u"GB"},
    {u"Écosse", u"GB"},
    {u"Pays de Galles", u"GB"},
    {u"Irlande du Nord", u"GB"},
    {u"England", u"GB"},
    {u"Great Britain", u"GB"},
    {u"Scotland", u"GB"},
    {u"Wales", u"GB"},
    {u"Großbritannien", u"GB"},
    {u"England", u"GB"},
    {u"Inglaterra", u"GB"},
    {u"Gran Bretaña", u"GB"},
    {u"Hollande", u"NL"},
    {u"Holland", u"NL"},
    {u"Holanda", u"NL"},
    {u"Corée du Sud", u"KR"},
    {u"Südkorea", u"KR"},
    {u"Corea del Sur", u"KR"},
    {u"Corée du Nord", u"KP"},
    {u"North Korea", u"KP"},
    {u"Russie", u"RU"},
    {u"Russland", u"RU"},
    {u"Rusia", u"RU"},
    {u"République tchèque", u"CZ"},
    {u"Tchéquie", u"CZ"},
    {u"Czech Republic", u"CZ"},
    {u"Tschechien", u"CZ"},
    {u"Chequia", u"CZ"},
    {u"Vatican", u"VA"},
    {u"Taïwan", u"TW"},
    {u"Iran", u"IR"},
    {u"Syrie", u"SY"},
    {u"Bolivie", u"BO"},
    {u"Venezuela", u"VE"},
    {u"Tanzanie", u"TZ"},
    {u"Moldavie", u"MD"},
    {u"Laos", u"LA"},
    {u"Vietnam", u"VN"},
    {u"Macédoine", u"MK"},
    {u"Macédoine du Nord", u"MK"},
    {u"Palestine", u"PS"},
    {u"RDC", u"CD"},
    {u"Congo-Kinshasa", u"CD"},
    {u"Congo-Brazzaville", u"CG"},
    {u"Turquie", u"TR"},
    {u"Türkei", u"TR"},
    {u"Turkey", u"TR"},
    {u"Emirats", u"AE"},
    {u"Dubaï", u"AE"},
    {u"Suisse romande", u"CH"},
    {u"Deutschland", u"DE"},
    {u"España", u"ES"},
    {u"Italia", u"IT"},
    {u"Nederland", u"NL"},
    {u"Österreich", u"AT"},
    {u"Sverige", u"SE"},
    {u"Danmark", u"DK"},
    {u"Norge", u"NO"},
    {u"Polska", u"PL"},
    {u"Schweiz", u"CH"},
    {u"Svizzera", u"CH"},
    {u"België", u"BE"},
    {u"Luxemburg", u"LU"},
    {u"République française", u"FR"},
    {u"Métropole", u"FR"},
};

const QHash<QString, QString>& lookup()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> names;
        auto add = [&names](const char16_t* name, const QString& code) {
            const QString key = folded(QString::fromUtf16(name));
            // The first entry for a key wins. The country list is added before otherNames, so an
            // extra name cannot take over a country's own name; empty official names are left out.
            if (!key.isEmpty() && !names.contains(key)) names.insert(key, code);
        };
        for (const Country& country : Country::all()) {
            const QString code = QString::fromUtf16(country.code);
            for (const char16_t* name : {country.french, country.english, country.spanish, country.german,
                     country.officialEnglish, country.alpha3})
                add(name, code);
        }
        for (const auto& [name, code] : otherNames)
            add(name, QString::fromUtf16(code));
        return names;
    }();
    return table;
}

} // namespace

QString Country::name(AppLanguage language) const
{
    switch (language) {
    case AppLanguage::french:
        return QString::fromUtf16(french);
    case AppLanguage::english:
        return QString::fromUtf16(english);
    case AppLanguage::spanish:
        return QString::fromUtf16(spanish);
    case AppLanguage::german:
        return QString::fromUtf16(german);
    }
    return QString::fromUtf16(french);
}

const Country* countryWithCode(const QString& code)
{
    const std::vector<Country>& all = Country::all();
    // The match is exact, so the code must be in upper case. The result points into the list that
    // Country::all returns, so the caller must not delete it.
    const auto found
        = std::ranges::find_if(all, [&](const Country& c) { return code == QStringView(c.code); });
    return found == all.end() ? nullptr : &*found;
}

std::optional<QString> countryCode(const QString& text)
{
    const QString trimmed = trimmedWhitespace(text);
    // The table is not filled with alpha-2 codes, so "fr" is recognised only here; "UK", which is
    // no such code, goes on to the table and gives GB.
    if (trimmed.size() == 2 && countryWithCode(trimmed.toUpper())) return trimmed.toUpper();
    const QString found = lookup().value(folded(trimmed));
    if (found.isEmpty()) return std::nullopt;
    return found;
}

QStringList countryNames(AppLanguage language)
{
    QStringList names;
    for (const Country& country : Country::all())
        names.append(country.name(language));
    // Plain comparison would put "États-Unis" after "Zambie", since "É" has a higher code than
    // "Z"; the collator sorts it among the E.
    QCollator collator(language.locale());
    std::ranges::sort(names, [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

QString countryShown(const QString& stored, AppLanguage language)
{
    // A usual other name is shown as the country's listed one: "Hollande" gives NL, then that
    // country's name in the language.
    const std::optional<QString> code = countryCode(stored);
    const Country* country = code ? countryWithCode(*code) : nullptr;
    return country ? country->name(language) : stored;
}

} // namespace tavolin
