/*
 * Turns rates, dates, ids and records into the short texts of the books. A purchase code chains
 * the helpers: the calendar turns the purchase's instant into a day, dayCode writes that day and
 * shortID adds the start of the id. The functions keep no state, so they can be called in any
 * order.
 */
#include "Accounting/Books/Labels.h"

#include "Foundation/Coding.h"
#include "Foundation/Trimming.h"

#include <cstring>

namespace tavolin::Accounting {

QString rateText(qint64 rateBP)
{
    const qint64 whole = rateBP / 100;
    const qint64 fraction = rateBP % 100;
    if (fraction == 0) return QString::number(whole);
    if (fraction % 10 == 0) return QString::number(whole) + u',' + QString::number(fraction / 10);
    // A fraction below 10 needs its leading zero: 105 splits into 1 and 5, which unpadded would
    // read as "1,5".
    return QString::number(whole) + u','
        + QString::asprintf("%02lld", static_cast<long long>(qAbs(fraction)));
}

QString dayCode(const QDate& day)
{
    if (!day.isValid()) return QStringLiteral("00000000");
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    // The digit table below has room for four year digits, so other years go through the general
    // formatter and may give more than 8 characters.
    if (year < 0 || year > 9999) return QString::asprintf("%04d%02d%02d", year, month, dayOfMonth);
    const int digits[] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10, month / 10, month % 10,
        dayOfMonth / 10, dayOfMonth % 10};
    QString text(8, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i)
        text[i] = QChar(u'0' + digits[i]);
    return text;
}

QString shortID(const QUuid& id)
{
    // The first four hexadecimal digits are the high half of the first field.
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    // For a first field of 0x1A2B3C4D the high half is 0x1A2B, and its four nibbles index the
    // digits to give "1A2B".
    const quint16 high = quint16(id.data1 >> 16);
    const char16_t text[4]
        = {digits[high >> 12], digits[(high >> 8) & 0xf], digits[(high >> 4) & 0xf], digits[high & 0xf]};
    return QString(reinterpret_cast<const QChar*>(text), 4);
}

bool uuidTextLess(const QUuid& a, const QUuid& b)
{
    // Fixed-width hexadecimal sorts as its unsigned number does, so comparing the fields in the
    // order the text writes them gives the text's order without building it.
    if (a.data1 != b.data1) return a.data1 < b.data1;
    if (a.data2 != b.data2) return a.data2 < b.data2;
    if (a.data3 != b.data3) return a.data3 < b.data3;
    return std::memcmp(a.data4, b.data4, sizeof a.data4) < 0;
}

QString receiptLabel(const Receipt& receipt)
{
    QString label = trimmedSpacesAndTabs(receipt.label);
    if (label.isEmpty()) label = QStringLiteral("Recette sans facture");
    const QString payer = trimmedSpacesAndTabs(receipt.payer);
    return payer.isEmpty() ? label : label + QStringLiteral(" - ") + payer;
}

QString purchaseLabel(const Purchase& purchase)
{
    const QString label = trimmedSpacesAndTabs(purchase.label);
    if (purchase.supplier.name.isEmpty()) return label.isEmpty() ? tavolin::label(purchase.category) : label;
    return label.isEmpty() ? purchase.supplier.name : purchase.supplier.name + QStringLiteral(" - ") + label;
}

QString shortPurchaseCode(const Purchase& purchase, const QDate& day)
{
    return u'D' + dayCode(day) + u'-' + shortID(purchase.id);
}

QString shortPurchaseCode(const Purchase& purchase, const Calendar& calendar)
{
    return shortPurchaseCode(purchase, calendar.day(purchase.date));
}

} // namespace tavolin::Accounting
