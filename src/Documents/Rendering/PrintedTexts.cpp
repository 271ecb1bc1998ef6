/*
 * Formats times, percentages, quantities and the warranty mention in a document's print language,
 * and counts characters as a reader sees them.
 */
#include "Documents/Rendering/PrintedTexts.h"

#include "Foundation/NumberFormats.h"

#include <QTextBoundaryFinder>

namespace tavolin {

QString documentTimeText(const Instant& date, AppLanguage language)
{
    return language.locale().toString(Calendar::current().dateTime(date).time(), QLocale::ShortFormat);
}

QString percentText(qint64 basisPoints, AppLanguage language)
{
    // Picks the overload that takes a QLocale, so this does not call itself.
    return percentText(basisPoints, language.locale());
}

QString quantityText(qint64 milli, AppLanguage language)
{
    return quantityText(milli, language.locale());
}

QString legalWarrantyText(AppLanguage language)
{
    const QString warranty
        = QStringLiteral("Garantie légale de conformité : deux ans à compter de la délivrance du bien "
                         "(articles L. 217-3 et suivants du code de la consommation).");
    // Without a standard translation for the language, the French text itself is passed as the
    // translation.
    return withTranslation(
        warranty, standardMentionTranslation(warranty, language).value_or(warranty), language);
}

int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Each boundary after the start closes one grapheme: "e" followed by a combining accent counts
    // as 1, and an empty text as 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace tavolin
