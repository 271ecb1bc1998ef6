// One line of a document or recurring invoice, and the totals of a list of lines.
#pragma once

#include "Foundation/Coding.h"
#include "Foundation/Money.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QUuid>

namespace tavolin {

struct DocumentLine {
    QUuid id = QUuid::createUuid();
    QString label;
    QString details;
    qint64 quantityMilli = 1000;
    QString unit = QStringLiteral("unité");
    qint64 unitPriceCents = 0;
    qint64 discountBP = 0;
    qint64 vatRateBP = 0;

    bool operator==(const DocumentLine&) const = default;

    // quantity × price, the discount on it, and what is left; each rounded half away from zero.
    MoneyResult grossCents() const;
    MoneyResult discountCents() const;
    MoneyResult netCents() const;
    // The price and rates within the bounds of Foundation/Money.h, and the line's amounts computable
    // and within them: the totals of any number of such lines a store can hold hold too.
    bool isComputable() const;

    QJsonObject toJson() const;
    static Decoded<DocumentLine> fromJson(const QJsonValue& value);
    static QJsonArray toJson(const QList<DocumentLine>& lines);
    static Decoded<QList<DocumentLine>> listFromJson(const QJsonValue& value);
    // The compact text of toJson(lines), byte for byte, written without building the JSON objects:
    // the store and the backup write every document's lines.
    static QByteArray jsonText(const QList<DocumentLine>& lines);
};

// The VAT of one rate in a list of lines.
struct VATPart {
    qint64 rateBP = 0;
    qint64 baseCents = 0;
    qint64 vatCents = 0;

    bool operator==(const VATPart&) const = default;
};

MoneyResult netTotalCents(const QList<DocumentLine>& lines);
MoneyResult discountTotalCents(const QList<DocumentLine>& lines);
// One part per rate present, ascending; the VAT of each rate is rounded once on its whole base.
std::expected<QList<VATPart>, MoneyError> vatBreakdown(const QList<DocumentLine>& lines);
MoneyResult totalInclVATCents(const QList<DocumentLine>& lines, bool vatEnabled);

} // namespace tavolin
