#include "Foundation/DocumentLine.h"

#include "Foundation/Try.h"

#include <QVarLengthArray>
#include <algorithm>

namespace tavolin {

MoneyResult DocumentLine::grossCents() const
{
    return amountOfQuantity(quantityMilli, unitPriceCents);
}

MoneyResult DocumentLine::discountCents() const
{
    qint64 gross = 0;
    TRY_ASSIGN(gross, grossCents());
    return shareOfAmount(gross, discountBP);
}

MoneyResult DocumentLine::netCents() const
{
    qint64 gross = 0;
    qint64 discount = 0;
    TRY_ASSIGN(gross, grossCents());
    TRY_ASSIGN(discount, shareOfAmount(gross, discountBP));
    return checkedSubtract(gross, discount);
}

QJsonObject DocumentLine::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), Coding::uuidText(id)},
        {QStringLiteral("label"), label},
        {QStringLiteral("details"), details},
        {QStringLiteral("quantityMilli"), quantityMilli},
        {QStringLiteral("unit"), unit},
        {QStringLiteral("unitPriceCents"), unitPriceCents},
        {QStringLiteral("discountBP"), discountBP},
        {QStringLiteral("vatRateBP"), vatRateBP},
    };
}

Decoded<DocumentLine> DocumentLine::fromJson(const QJsonValue& value)
{
    if (!value.isObject()) return std::unexpected(DecodingError{});
    const QJsonObject object = value.toObject();
    // Copied from a blank line: a stored line has its identifier, and making a new one for each line
    // read (twice) would cost a call to the system's random source.
    static const DocumentLine blank;
    DocumentLine line = blank;
    TRY_ASSIGN(line.id, Coding::uuid(object, QStringLiteral("id"), QUuid()));
    if (const QJsonValue id = object.value(u"id"); id.isUndefined() || id.isNull())
        line.id = QUuid::createUuid();
    TRY_ASSIGN(line.label, Coding::text(object, QStringLiteral("label")));
    TRY_ASSIGN(line.details, Coding::text(object, QStringLiteral("details")));
    TRY_ASSIGN(line.quantityMilli, Coding::integer(object, QStringLiteral("quantityMilli"), 1000));
    TRY_ASSIGN(line.unit, Coding::text(object, QStringLiteral("unit"), QStringLiteral("unité")));
    TRY_ASSIGN(line.unitPriceCents, Coding::integer(object, QStringLiteral("unitPriceCents")));
    TRY_ASSIGN(line.discountBP, Coding::integer(object, QStringLiteral("discountBP")));
    TRY_ASSIGN(line.vatRateBP, Coding::integer(object, QStringLiteral("vatRateBP")));
    return line;
}

QJsonArray DocumentLine::toJson(const QList<DocumentLine>& lines)
{
    QJsonArray array;
    for (const DocumentLine& line : lines)
        array.append(line.toJson());
    return array;
}

Decoded<QList<DocumentLine>> DocumentLine::listFromJson(const QJsonValue& value)
{
    if (!value.isArray()) return std::unexpected(DecodingError{});
    QList<DocumentLine> lines;
    for (const QJsonValue& element : value.toArray()) {
        auto line = fromJson(element);
        if (!line) return std::unexpected(line.error());
        lines.append(*line);
    }
    return lines;
}

namespace {
template <typename Amount> MoneyResult sumOver(const QList<DocumentLine>& lines, Amount amount)
{
    qint64 total = 0;
    for (const DocumentLine& line : lines) {
        qint64 cents = 0;
        TRY_ASSIGN(cents, amount(line));
        TRY_ASSIGN(total, checkedAdd(total, cents));
    }
    return total;
}
} // namespace

MoneyResult netTotalCents(const QList<DocumentLine>& lines)
{
    return sumOver(lines, [](const DocumentLine& line) { return line.netCents(); });
}

MoneyResult discountTotalCents(const QList<DocumentLine>& lines)
{
    return sumOver(lines, [](const DocumentLine& line) { return line.discountCents(); });
}

namespace {

// The lines' nets added up by VAT rate, in rising rate order, and all together. Lists redraw totals for
// every document: one pass, each line's net computed once, the bases in a small table (a document uses
// few rates).
struct RateBases {
    QVarLengthArray<std::pair<qint64, qint64>, 4> byRate;
    MoneyResult netCents = 0;
};

std::expected<RateBases, MoneyError> rateBases(const QList<DocumentLine>& lines)
{
    RateBases bases;
    for (const DocumentLine& line : lines) {
        qint64 lineNet = 0;
        TRY_ASSIGN(lineNet, line.netCents());
        if (bases.netCents) bases.netCents = checkedAdd(*bases.netCents, lineNet);
        auto slot = std::lower_bound(bases.byRate.begin(), bases.byRate.end(), line.vatRateBP,
            [](const std::pair<qint64, qint64>& entry, qint64 rate) { return entry.first < rate; });
        if (slot == bases.byRate.end() || slot->first != line.vatRateBP)
            slot = bases.byRate.insert(slot, {line.vatRateBP, 0});
        TRY_ASSIGN(slot->second, checkedAdd(slot->second, lineNet));
    }
    return bases;
}

} // namespace

std::expected<QList<VATPart>, MoneyError> vatBreakdown(const QList<DocumentLine>& lines)
{
    RateBases bases;
    TRY_ASSIGN(bases, rateBases(lines));
    QList<VATPart> parts;
    for (const auto& [rate, base] : bases.byRate) {
        const auto vat = shareOfAmount(base, rate);
        if (!vat) return std::unexpected(vat.error());
        parts.append(VATPart{rate, base, *vat});
    }
    return parts;
}

MoneyResult totalInclVATCents(const QList<DocumentLine>& lines, bool vatEnabled)
{
    if (!vatEnabled) return netTotalCents(lines);
    RateBases bases;
    TRY_ASSIGN(bases, rateBases(lines));
    qint64 total = 0;
    TRY_ASSIGN(total, bases.netCents);
    for (const auto& [rate, base] : bases.byRate) {
        qint64 vat = 0;
        TRY_ASSIGN(vat, shareOfAmount(base, rate));
        TRY_ASSIGN(total, checkedAdd(total, vat));
    }
    return total;
}

} // namespace tavolin
