/*
 * Finds the translation of French source texts and formats dates through ICU in the application's
 * language. Text lookups end in lookUp(), which falls back to the French, so a missing catalogue
 * or entry never leaves a blank. Date functions look for a formatter kept by the current thread
 * and open one only when the locale, time zone, styles or skeleton are new. When ICU reports an
 * error, the date comes out as ISO text instead.
 */
#include "Foundation/Localization.h"

#include <QFile>
#include <QTimeZone>
#include <QTranslator>
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <vector>

namespace tavolin {

namespace {

// One catalogue per translated language, loaded once; French is the source and needs none.
struct Catalogues {
    // Indexed by language, so an index must stay below four. A slot is null for French and for a
    // catalogue that failed to load.
    std::array<std::unique_ptr<QTranslator>, 4> translators;
};

const Catalogues& catalogues()
{
    static Catalogues loaded;
    static std::once_flag once;
    // Threads that arrive during the loading wait for it. Nothing changes the catalogues
    // afterwards, so they are read without a lock.
    std::call_once(once, [] {
        for (AppLanguage language : AppLanguage::allCases()) {
            if (language == AppLanguage::french) continue;
            auto translator = std::make_unique<QTranslator>();
            // When the load fails the translator is freed at the end of the turn and its slot
            // stays null, which lookUp() takes as "show the French".
            if (translator->load(QStringLiteral(":/i18n/tavolin_%1.qm").arg(language.rawValue())))
                loaded.translators[language] = std::move(translator);
        }
    });
    return loaded;
}

// Takes the French twice: as UTF-8, the key of the catalogue, and as a QString, the answer when
// there is no translation.
QString lookUp(const char* frenchUtf8, const QString& french, const char* table, AppLanguage language)
{
    if (language == AppLanguage::french) return french;
    const QTranslator* translator = catalogues().translators[language].get();
    if (!translator) return french;
    const QString translated = translator->translate(table, frenchUtf8);
    return translated.isEmpty() ? french : translated;
}

} // namespace

QString localized(const QString& french, const QString& table, std::optional<AppLanguage> language)
{
    // Both byte arrays are named so that the pointers passed below stay valid during the lookup.
    const QByteArray key = french.toUtf8();
    const QByteArray context = table.isEmpty() ? QByteArray(interfaceTable) : table.toUtf8();
    return lookUp(key.constData(), french, context.constData(), language.value_or(AppLanguage::current()));
}

QString L(const char* french)
{
    return lookUp(french, QString::fromUtf8(french), interfaceTable, AppLanguage::current());
}

// The caller names the language here, where L() follows the application's.
QString LD(const char* french, AppLanguage language)
{
    return lookUp(french, QString::fromUtf8(french), documentsTable, language);
}

namespace {

UDateFormatStyle icuStyle(DateStyle style)
{
    switch (style) {
    case DateStyle::omitted:
        return UDAT_NONE;
    case DateStyle::shortStyle:
        return UDAT_SHORT;
    case DateStyle::medium:
        return UDAT_MEDIUM;
    case DateStyle::longStyle:
        return UDAT_LONG;
    case DateStyle::full:
        return UDAT_FULL;
    }
    return UDAT_NONE;
}

// Pass `closes` as false for a formatter that KeptFormats holds: closing it here would leave a
// dangling pointer there. The date goes in as an instant, so the zone shown is the formatter's,
// not the one carried by `date`.
QString formatWith(UDateFormat* format, const QDateTime& date, bool closes = true)
{
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_format(
        format, UDate(date.toMSecsSinceEpoch()), buffer, int32_t(std::size(buffer)), nullptr, &status);
    if (closes) udat_close(format);
    // A text longer than the buffer counts as a failure as well and gives the ISO form.
    if (U_FAILURE(status)) return date.toString(Qt::ISODate);
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

// Opening a formatter loads its locale's patterns, which costs far more than formatting a date (a
// list shows hundreds): each thread keeps the few it opened, a formatter serving one thread at a time.
class KeptFormats {
public:
    // The formatters belong to this object from keep() on; being thread_local, it closes them when
    // its thread ends.
    ~KeptFormats()
    {
        for (const Kept& kept : m_kept)
            udat_close(kept.format);
    }
    // A formatter of the styles, or of the skeleton when one is given (the styles then unused).
    UDateFormat* find(const QByteArray& locale, const std::u16string& zone, DateStyle date, DateStyle time,
        const QString& skeleton = {}) const
    {
        for (const Kept& kept : m_kept) {
            if (kept.date == date && kept.time == time && kept.skeleton == skeleton && kept.locale == locale
                && kept.zone == zone)
                return kept.format;
        }
        return nullptr;
    }
    void keep(const QByteArray& locale, const std::u16string& zone, DateStyle date, DateStyle time,
        UDateFormat* format, const QString& skeleton = {})
    {
        // Past sixteen, the one opened first is closed, however recently it was used. A pointer
        // from find() is therefore good only until the next keep().
        if (m_kept.size() >= 16) {
            udat_close(m_kept.front().format);
            m_kept.erase(m_kept.begin());
        }
        m_kept.push_back(Kept{locale, zone, date, time, skeleton, format});
    }

private:
    struct Kept {
        QByteArray locale;
        std::u16string zone;
        DateStyle date;
        DateStyle time;
        QString skeleton;
        UDateFormat* format;
    };
    std::vector<Kept> m_kept;
};

// Asked for at each call and part of the search key, so a formatter opened for another time zone
// is not reused.
std::u16string zoneId()
{
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    return std::u16string(reinterpret_cast<const char16_t*>(zone.utf16()), zone.size());
}

} // namespace

QString formattedDate(const QDateTime& date, DateStyle dateStyle, DateStyle timeStyle)
{
    const QByteArray locale = AppLanguage::current().localeIdentifier().toLatin1();
    const std::u16string zone = zoneId();
    thread_local KeptFormats kept;
    if (UDateFormat* format = kept.find(locale, zone, dateStyle, timeStyle))
        return formatWith(format, date, false);
    UErrorCode status = U_ZERO_ERROR;
    // ICU takes the time style before the date style, the reverse of this function's parameters.
    UDateFormat* format = udat_open(icuStyle(timeStyle), icuStyle(dateStyle), locale.constData(),
        zone.c_str(), int32_t(zone.size()), nullptr, 0, &status);
    if (U_FAILURE(status)) {
        udat_close(format);
        return date.toString(Qt::ISODate);
    }
    // From here `kept` owns the formatter, hence the false on the next line.
    kept.keep(locale, zone, dateStyle, timeStyle, format);
    return formatWith(format, date, false);
}

QString formattedInAppLocale(const QDateTime& date, const QString& skeleton)
{
    const QByteArray locale = AppLanguage::current().localeIdentifier().toLatin1();
    const std::u16string zone = zoneId();
    // Finding the best pattern for a skeleton loads the locale's patterns too: kept like the styles.
    thread_local KeptFormats kept;
    // The two omitted styles just fill the key; the skeleton tells these formatters apart.
    if (UDateFormat* format = kept.find(locale, zone, DateStyle::omitted, DateStyle::omitted, skeleton))
        return formatWith(format, date, false);
    UErrorCode status = U_ZERO_ERROR;
    UDateTimePatternGenerator* generator = udatpg_open(locale.constData(), &status);
    if (U_FAILURE(status)) return date.toString(Qt::ISODate);
    UChar pattern[128];
    const int32_t length = udatpg_getBestPattern(generator, reinterpret_cast<const UChar*>(skeleton.utf16()),
        int32_t(skeleton.size()), pattern, int32_t(std::size(pattern)), &status);
    // Closed before the status is tested, so that the failure path frees it too.
    udatpg_close(generator);
    if (U_FAILURE(status)) return date.toString(Qt::ISODate);
    // UDAT_PATTERN in both places makes ICU use the pattern given instead of its own styles.
    UDateFormat* format = udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.constData(), zone.c_str(),
        int32_t(zone.size()), pattern, length, &status);
    if (U_FAILURE(status)) {
        udat_close(format);
        return date.toString(Qt::ISODate);
    }
    kept.keep(locale, zone, DateStyle::omitted, DateStyle::omitted, format, skeleton);
    return formatWith(format, date, false);
}

QString monthTitle(const QDateTime& date)
{
    // The skeleton names the parts, full month and year; the locale decides their order and
    // wording.
    const QString text = formattedInAppLocale(date, QStringLiteral("MMMMy"));
    if (text.isEmpty()) return text;
    // Raises the first letter alone, by the rules of the language: "mars 2025" becomes "Mars
    // 2025".
    return AppLanguage::current().locale().toUpper(text.left(1)) + text.mid(1);
}

} // namespace tavolin
