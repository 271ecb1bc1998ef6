/*
 * Computes the amounts of document lines and moves lists of lines to and from JSON. Amounts build
 * up from gross to discount to net, then to totals over a list, where VAT is taken on the summed
 * base of a rate and not line by line. Stored text goes first to a strict reader that works
 * directly on the bytes; whatever it declines is parsed again by QJsonDocument and listFromJson(),
 * which settle whether it is a value or an error. The JSON form of a line is spelled out in
 * toJson(), fromJson(), jsonText() and readPlain(), so a new field has to reach all four.
 */
#include "Foundation/DocumentLine.h"

#include "Foundation/DocumentLineText.h"
#include "Foundation/JsonText.h"
#include "Foundation/Try.h"

#include <QJsonDocument>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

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

// Subtracts the discount already rounded to the cent, so gross, discount and net agree when
// printed side by side. With quantityMilli 1500, a price of 333 cents and discountBP 1000, the
// gross is 499.5 rounded to 500, the discount 50 and the net 450.
MoneyResult DocumentLine::netCents() const
{
    qint64 gross = 0;
    qint64 discount = 0;
    TRY_ASSIGN(gross, grossCents());
    TRY_ASSIGN(discount, shareOfAmount(gross, discountBP));
    return checkedSubtract(gross, discount);
}

bool DocumentLine::isComputable() const
{
    // The quantity has no test of its own here; it is held through the gross and net it produces.
    if (!isComputableAmount(unitPriceCents) || !isComputableRate(discountBP) || !isComputableRate(vatRateBP))
        return false;
    // A negative discount makes the net larger than the gross: both are held.
    for (const MoneyResult& amount : {grossCents(), netCents()}) {
        if (!amount || !isComputableAmount(*amount)) return false;
    }
    return true;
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
    // The fallback is a null identifier, so whether one was stored is judged from the object
    // itself just below. Only an absent or null id costs a new random one.
    TRY_ASSIGN(line.id, Coding::uuid(object, QStringLiteral("id"), QUuid()));
    if (const QJsonValue id = object.value(u"id"); id.isUndefined() || id.isNull())
        line.id = QUuid::createUuid();
    TRY_ASSIGN(line.label, Coding::text(object, QStringLiteral("label")));
    TRY_ASSIGN(line.details, Coding::text(object, QStringLiteral("details")));
    // The fallbacks 1000 and "unité" repeat the member initialisers of DocumentLine. They must
    // stay equal, because readPlain() takes its defaults from a blank line and both readers have
    // to give the same result.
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

namespace DocumentLineText {

namespace {

// A whole number as Coding::integer takes it; nullopt for anything else (the general reader then
// gives the refusal).
std::optional<qint64> storedInteger(JsonText::Span number, bool integral)
{
    // The whole span must be consumed for this exact path to count. A number too large for 64 bits
    // fails here and goes on to the test below, which refuses it.
    if (integral) {
        qint64 value = 0;
        const auto read = std::from_chars(number.begin, number.end, value);
        if (read.ec == std::errc() && read.ptr == number.end) return value;
    }
    // Whole values written another way still pass: 1e3 gives 1000, while 1.5 fails the floor test.
    // The bound is 2 to the power 53, beyond which a double no longer holds every whole number.
    const auto value = JsonText::realNumber(number);
    if (!value || std::floor(*value) != *value || std::fabs(*value) > 9.007199254740992e15)
        return std::nullopt;
    return qint64(*value);
}

// The lines of a text made the way jsonText() makes it, and of any other regular one; nullopt as soon
// as something is not plain (an escaped key, a wrong kind, bad JSON). Without `texts`, the label, details
// and unit are checked but left blank, and a line without identifier gets none.
std::optional<QList<DocumentLine>> readPlain(QByteArrayView json, bool texts)
{
    // The keys of fromJson(), and what a line holds before them.
    enum Field { id, label, details, quantityMilli, unit, unitPriceCents, discountBP, vatRateBP, fieldCount };
    // Same order as the enum Field: a position found in this table is cast straight to a Field
    // further down.
    static constexpr std::array<std::string_view, fieldCount> keys
        = {"id", "label", "details", "quantityMilli", "unit", "unitPriceCents", "discountBP", "vatRateBP"};
    // The order jsonText() writes them in: each key is first checked to be the one that comes next.
    static constexpr std::array<Field, fieldCount> written
        = {details, discountBP, id, label, quantityMilli, unit, unitPriceCents, vatRateBP};
    static const DocumentLine blank;

    JsonText::Reader reader(json);
    QList<DocumentLine> lines;
    if (!reader.expect('[')) return std::nullopt;
    // The empty list is settled here because the loop below demands at least one object. Text
    // after the closing bracket makes the plain reader give up.
    if (reader.consume(']')) return reader.atEnd() ? std::optional(lines) : std::nullopt;
    do {
        if (!reader.expect('{')) return std::nullopt;
        DocumentLine line = blank;
        bool hasId = false;
        if (!reader.consume('}')) {
            size_t expected = 0;
            do {
                Field field;
                bool escaped = false;
                // Text from jsonText() matches at every step, so `expected` runs from 0 to 8 and
                // no key is searched for. The first key that differs drops to the lookup, which
                // relies on consumePlainString() not having moved the reader.
                if (expected < written.size() && reader.consumePlainString(keys[written[expected]])) {
                    field = written[expected++];
                    if (!reader.expect(':')) return std::nullopt;
                } else {
                    JsonText::Span key;
                    // Names are compared as raw bytes, so an escaped spelling of a known key would
                    // pass for an unknown one and its value would be lost. Such text goes to the
                    // general reader.
                    if (!reader.string(key, escaped) || escaped || !reader.expect(':')) return std::nullopt;
                    const std::string_view name(key.begin, size_t(key.size()));
                    const auto found = std::find(keys.begin(), keys.end(), name);
                    expected = written.size(); // not as written: each key is looked up from now on
                    if (found == keys.end()) {
                        if (!reader.skipValue(1)) return std::nullopt;
                        // In a do-while loop, continue jumps to the condition, so the comma after
                        // the skipped value is still consumed. The other continue statements in
                        // this loop count on the same thing.
                        continue;
                    }
                    field = Field(found - keys.begin());
                }
                const char next = reader.peek();
                if (next == 'n') { // null: as if absent
                    if (!reader.literal("null")) return std::nullopt;
                    // The default is put back, not merely left alone, because a key may occur
                    // twice and the last occurrence wins: a discountBP of 500 followed by a null
                    // one ends as 0. For the id, clearing hasId brings back the need for a new
                    // identifier.
                    switch (field) {
                    case id:
                        hasId = false;
                        break;
                    case label:
                        line.label = blank.label;
                        break;
                    case details:
                        line.details = blank.details;
                        break;
                    case quantityMilli:
                        line.quantityMilli = blank.quantityMilli;
                        break;
                    case unit:
                        line.unit = blank.unit;
                        break;
                    case unitPriceCents:
                        line.unitPriceCents = blank.unitPriceCents;
                        break;
                    case discountBP:
                        line.discountBP = blank.discountBP;
                        break;
                    case vatRateBP:
                        line.vatRateBP = blank.vatRateBP;
                        break;
                    case fieldCount:
                        break;
                    }
                    continue;
                }
                if (field == id || field == label || field == details || field == unit) {
                    JsonText::Span contents;
                    if (next != '"' || !reader.string(contents, escaped)) return std::nullopt;
                    // The string has been scanned by now, so a malformed one is refused in both
                    // modes. The id is converted in both modes as well, since an unreadable
                    // identifier must stop readAmounts() just as it stops read().
                    if (!texts && field != id) continue;
                    if (field == id) {
                        // Read in place: thousands of lines are read for their amounts alone.
                        const auto value = escaped
                            ? Coding::uuidFromText(JsonText::stringText(contents, escaped))
                            : Coding::uuidFromText(QByteArrayView(contents.begin, contents.size()));
                        if (!value) return std::nullopt;
                        line.id = *value;
                        hasId = true;
                    } else {
                        QString text = JsonText::stringText(contents, escaped);
                        QString& target = field == label ? line.label
                            : field == details           ? line.details
                                                         : line.unit;
                        target = std::move(text);
                    }
                    continue;
                }
                JsonText::Span number;
                bool integral = false;
                // A value that does not start like a number, such as true, a string or a nested
                // array, is left to the general reader to judge.
                if ((next != '-' && (next < '0' || next > '9')) || !reader.number(number, integral))
                    return std::nullopt;
                const auto value = storedInteger(number, integral);
                if (!value) return std::nullopt;
                // The text fields have left the loop body above, so the last branch can only be
                // vatRateBP. A new integer field needs its own branch, or its value would
                // overwrite the VAT rate.
                qint64& target = field == quantityMilli ? line.quantityMilli
                    : field == unitPriceCents           ? line.unitPriceCents
                    : field == discountBP               ? line.discountBP
                                                        : line.vatRateBP;
                target = *value;
            } while (reader.consume(','));
            if (!reader.expect('}')) return std::nullopt;
        }
        // Decided after the whole object is read, as the id may come at any position. Without
        // `texts` the line keeps the identifier it was copied with, so callers of readAmounts()
        // must not tell lines apart by it.
        if (!hasId && texts) line.id = QUuid::createUuid();
        lines.append(std::move(line));
    } while (reader.consume(','));
    if (!reader.expect(']') || !reader.atEnd()) return std::nullopt;
    return lines;
}

} // namespace

namespace {

Decoded<QList<DocumentLine>> readGeneral(QByteArrayView json)
{
    // What the plain reader does not take: the general one reads it or says why not.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) return std::unexpected(DecodingError{});
    // A top-level object is passed on as it is, and listFromJson() refuses it for not being an
    // array.
    return DocumentLine::listFromJson(
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

} // namespace

Decoded<QList<DocumentLine>> read(QByteArrayView json)
{
    // An empty result from readPlain() is no refusal, only a request for the slower reader.
    // Malformed text is therefore gone through twice before the error comes out.
    if (auto lines = readPlain(json, true)) return std::move(*lines);
    return readGeneral(json);
}

Decoded<QList<DocumentLine>> readAmounts(QByteArrayView json)
{
    if (auto lines = readPlain(json, false)) return std::move(*lines);
    // Lines that come this way carry their texts, as the general reader has no form for amounts
    // alone.
    return readGeneral(json);
}

} // namespace DocumentLineText

// The `written` table in readPlain() follows this key order. If the two drift apart the text is
// still read correctly, but by looking keys up.
QByteArray DocumentLine::jsonText(const QList<DocumentLine>& lines)
{
    // The keys of toJson() in the order QJsonObject keeps them (sorted); a key added there must be
    // added here (the coding test compares both forms).
    QByteArray text;
    text.reserve(lines.size() * 200);
    text.append('[');
    for (const DocumentLine& line : lines) {
        // The text starts as a lone bracket, so a size above 1 means that a line has already been
        // written.
        if (text.size() > 1) text.append(',');
        text.append("{\"details\":");
        JsonText::appendString(text, line.details);
        text.append(",\"discountBP\":");
        JsonText::appendInteger(text, line.discountBP);
        text.append(",\"id\":");
        JsonText::appendString(text, Coding::uuidText(line.id));
        text.append(",\"label\":");
        JsonText::appendString(text, line.label);
        text.append(",\"quantityMilli\":");
        JsonText::appendInteger(text, line.quantityMilli);
        text.append(",\"unit\":");
        JsonText::appendString(text, line.unit);
        text.append(",\"unitPriceCents\":");
        JsonText::appendInteger(text, line.unitPriceCents);
        text.append(",\"vatRateBP\":");
        JsonText::appendInteger(text, line.vatRateBP);
        text.append('}');
    }
    text.append(']');
    return text;
}

// One unreadable element refuses the whole list; a shortened list is never returned.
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
// Adds up one amount per line, chosen by the callable. The first line that cannot be computed, or
// a sum that overflows, ends the pass with its error; an empty list gives 0.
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
    // Four rates fit without a heap allocation; further ones still work.
    QVarLengthArray<std::pair<qint64, qint64>, 4> byRate;
    // Kept as a result, not a plain number, so that an overflow of the overall net does not fail
    // rateBases(). vatBreakdown() never needs this sum and can still succeed; totalInclVATCents()
    // unwraps it and reports the error.
    MoneyResult netCents = 0;
};

std::expected<RateBases, MoneyError> rateBases(const QList<DocumentLine>& lines)
{
    RateBases bases;
    for (const DocumentLine& line : lines) {
        qint64 lineNet = 0;
        TRY_ASSIGN(lineNet, line.netCents());
        if (bases.netCents) bases.netCents = checkedAdd(*bases.netCents, lineNet);
        // The search keeps the table sorted without a later sort. Rates 2000, 550, 2000 insert
        // 2000, then 550 in front of it, then find 2000 again at position 1.
        auto slot = std::lower_bound(bases.byRate.begin(), bases.byRate.end(), line.vatRateBP,
            [](const std::pair<qint64, qint64>& entry, qint64 rate) { return entry.first < rate; });
        // The slot is taken again from insert(), because growing the array can move its entries.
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
    // VAT is rounded once per rate. Three nets of 33 cents at rate 2000 make a base of 99 and VAT
    // of 19.8, rounded to 20, for a total of 119; rounding line by line would give 7 three times,
    // thus 21.
    for (const auto& [rate, base] : bases.byRate) {
        qint64 vat = 0;
        TRY_ASSIGN(vat, shareOfAmount(base, rate));
        TRY_ASSIGN(total, checkedAdd(total, vat));
    }
    return total;
}

} // namespace tavolin
