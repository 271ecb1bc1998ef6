#include "Accounting/Books/Labels.h"

#include "Foundation/Coding.h"
#include "Foundation/Trimming.h"

namespace tavolin::Accounting {

QString trimmedBlanks(const QString& text)
{
    auto isBlank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString rateText(qint64 rateBP)
{
    const qint64 whole = rateBP / 100;
    const qint64 fraction = rateBP % 100;
    if (fraction == 0) return QString::number(whole);
    if (fraction % 10 == 0) return QString::number(whole) + u',' + QString::number(fraction / 10);
    return QString::number(whole) + u',' + QString::asprintf("%02lld", static_cast<long long>(qAbs(fraction)));
}

QString dayCode(const QDate& day)
{
    if (!day.isValid()) return QStringLiteral("00000000");
    return QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day());
}

QString shortID(const QUuid& id)
{
    return Coding::uuidText(id).remove(u'-').left(4);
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
    QStringList parts;
    if (!purchase.supplier.name.isEmpty()) parts.append(purchase.supplier.name);
    if (!label.isEmpty()) parts.append(label);
    if (parts.isEmpty()) return tavolin::label(purchase.category);
    return parts.join(QStringLiteral(" - "));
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
