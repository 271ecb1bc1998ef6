#include "Foundation/DayFormats.h"

#include "Foundation/AppLanguage.h"

#include <iterator>
#include <unicode/udat.h>
#include <unicode/udatpg.h>

namespace tavolin {

QString dayText(const QDate& day, const QString& skeleton, const QLocale& locale)
{
    const QByteArray localeId = locale.name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    UDateTimePatternGenerator* generator = udatpg_open(localeId.constData(), &status);
    if (U_FAILURE(status)) return day.toString(Qt::ISODate);
    UChar pattern[128];
    const int32_t length = udatpg_getBestPattern(generator, reinterpret_cast<const UChar*>(skeleton.utf16()),
        int32_t(skeleton.size()), pattern, int32_t(std::size(pattern)), &status);
    udatpg_close(generator);
    if (U_FAILURE(status)) return day.toString(Qt::ISODate);
    static const char16_t utc[] = u"UTC";
    UDateFormat* format
        = udat_open(UDAT_PATTERN, UDAT_PATTERN, localeId.constData(), utc, 3, pattern, length, &status);
    if (U_FAILURE(status)) return day.toString(Qt::ISODate);
    UChar buffer[256];
    const auto noonUtc = UDate(QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    const int32_t written
        = udat_format(format, noonUtc, buffer, int32_t(std::size(buffer)), nullptr, &status);
    udat_close(format);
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
