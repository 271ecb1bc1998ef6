/*
 * Writes a calendar day through ICU, which turns a skeleton into the locale's own pattern. The
 * formatter made from that pattern is kept per thread and reused for the same locale and skeleton.
 * The day and the formatter both use UTC, so the day cannot shift, and when ICU fails the text
 * falls back to the ISO form, such as 2024-12-31.
 */
#include "Foundation/DayFormats.h"

#include "Foundation/AppLanguage.h"

#include <QHash>
#include <iterator>
#include <unicode/udat.h>
#include <unicode/udatpg.h>

namespace tavolin {

namespace {

// The formatters made for each locale and skeleton, kept by each thread (a formatter is not shared
// between threads): making one loads the locale's patterns, many times the cost of formatting a day.
class DayFormatters {
public:
    // The cache owns its ICU handles and closes them when its thread ends, so callers of
    // formatter() must not close what they receive.
    ~DayFormatters()
    {
        for (UDateFormat* format : std::as_const(m_formats))
            udat_close(format);
    }
    // Gives null when ICU fails and stores nothing then, so the next call tries again.
    UDateFormat* formatter(const QByteArray& localeId, const QString& skeleton)
    {
        const QString key = QString::fromLatin1(localeId) + u'|' + skeleton;
        if (UDateFormat* known = m_formats.value(key)) return known;
        UErrorCode status = U_ZERO_ERROR;
        UDateTimePatternGenerator* generator = udatpg_open(localeId.constData(), &status);
        if (U_FAILURE(status)) return nullptr;
        UChar pattern[128];
        const int32_t length
            = udatpg_getBestPattern(generator, reinterpret_cast<const UChar*>(skeleton.utf16()),
                int32_t(skeleton.size()), pattern, int32_t(std::size(pattern)), &status);
        // Closed before the status is tested, so that a failed pattern does not leak the
        // generator.
        udatpg_close(generator);
        if (U_FAILURE(status)) return nullptr;
        static const char16_t utc[] = u"UTC";
        UDateFormat* format
            = udat_open(UDAT_PATTERN, UDAT_PATTERN, localeId.constData(), utc, 3, pattern, length, &status);
        if (U_FAILURE(status)) return nullptr;
        m_formats.insert(key, format);
        return format;
    }

private:
    QHash<QString, UDateFormat*> m_formats;
};

} // namespace

QString dayText(const QDate& day, const QString& skeleton, const QLocale& locale)
{
    thread_local DayFormatters formatters;
    UDateFormat* format = formatters.formatter(locale.name().toLatin1(), skeleton);
    if (!format) return day.toString(Qt::ISODate);
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[256];
    // Must be in the same zone as the formatter; noon keeps the instant far from either end of the
    // day.
    const auto noonUtc = UDate(QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    const int32_t written
        = udat_format(format, noonUtc, buffer, int32_t(std::size(buffer)), nullptr, &status);
    if (U_FAILURE(status)) return day.toString(Qt::ISODate);
    return QString(reinterpret_cast<const QChar*>(buffer), written);
}

QString numericDayText(const QDate& day)
{
    return dayText(day, QStringLiteral("ddMMy"), AppLanguage::current().locale());
}

QString csvDayText(const QDate& day)
{
    static const QLocale french(QStringLiteral("fr_FR"));
    return dayText(day, QStringLiteral("ddMMy"), french);
}

} // namespace tavolin
