/*
 * Exercises document lines from two sides: the money arithmetic, done in whole cents, and the JSON
 * forms in which lines are stored. The amount tests build lines through two small helpers and
 * compare gross, discount, net and VAT with figures worked out by hand. The coding tests set the
 * direct text writer against the general JSON writer, then the direct text readers against the
 * general reader, so that the routes cannot drift apart. Each test builds its own lines, and no
 * state passes from one to another.
 */
#include "Foundation/DocumentLine.h"

#include "Foundation/DocumentLineText.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>

using namespace tavolin;

namespace {
// Quantities are in thousandths, prices in cents and both rates in basis points: 1500 is one and a
// half units, 2000 is 20 %. The id and the texts keep the defaults of a new line, since the amount
// tests never compare them.
DocumentLine line(qint64 quantityMilli, qint64 unitPriceCents, qint64 vatRateBP = 2000, qint64 discountBP = 0)
{
    DocumentLine result;
    result.quantityMilli = quantityMilli;
    result.unitPriceCents = unitPriceCents;
    result.vatRateBP = vatRateBP;
    result.discountBP = discountBP;
    return result;
}

// A quantity of 1000 is exactly one unit and there is no discount, so the net equals the price
// passed in and only the VAT can bring rounding into the test.
DocumentLine lineOfNet(qint64 netCents, qint64 vatRateBP)
{
    return line(1000, netCents, vatRateBP);
}
} // namespace

TEST(DocumentLineAmounts, RoundEachStepHalfAwayFromZero)
{
    // Each step rounds the result of the one before: 1.5 × 1999 = 2998.5 gives a gross of 2999, 10
    // % of that is 299.9 and gives 300, and the net is the difference, 2699.
    const DocumentLine discounted = line(1500, 1999, 2000, 1000);
    EXPECT_EQ(discounted.grossCents(), 2999);
    EXPECT_EQ(discounted.discountCents(), 300);
    EXPECT_EQ(discounted.netCents(), 2699);

    // Here -1.5 must become -2, whichever factor carries the sign. Rounding half upwards would
    // give -1.
    EXPECT_EQ(line(1500, -1).grossCents(), -2);
    EXPECT_EQ(line(-1500, 1).grossCents(), -2);
    // A discount of 10000 is the whole price. A negative one is a surcharge: -10 % of 5000 is
    // -500, and subtracting it gives 5500.
    EXPECT_EQ(line(1000, 5000, 2000, 10000).netCents(), 0);
    EXPECT_EQ(line(1000, 5000, 2000, -1000).netCents(), 5500);
}

TEST(DocumentTotals, VATIsRoundedOncePerRate)
{
    // At 20 % the three nets are summed first: 1006 gives 201.2, so 201. Rounding line by line
    // would give 1 + 1 + 200 = 202. At 5.5 %, 999 gives 54.945, so 55.
    const QList<DocumentLine> lines{
        lineOfNet(3, 2000), lineOfNet(3, 2000), lineOfNet(1000, 2000), lineOfNet(999, 550)};
    const auto parts = vatBreakdown(lines);
    ASSERT_TRUE(parts);
    EXPECT_EQ(*parts, (QList<VATPart>{{550, 999, 55}, {2000, 1006, 201}}));
    EXPECT_EQ(netTotalCents(lines), 2005);
    EXPECT_EQ(totalInclVATCents(lines, true), 2005 + 55 + 201);
    EXPECT_EQ(totalInclVATCents(lines, false), 2005);
}

TEST(DocumentTotals, EveryRateGetsAPartInAscendingOrder)
{
    // The middle line has a quantity of zero, yet its rate must still appear, with a base and a
    // VAT of 0. The lines come in the order 20 %, 5.5 %, 0 %, so the ascending result cannot be
    // the input order.
    const QList<DocumentLine> lines{lineOfNet(100, 2000), line(0, 500, 550), lineOfNet(100, 0)};
    const auto parts = vatBreakdown(lines);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 3);
    EXPECT_EQ(parts->at(0), (VATPart{0, 100, 0}));
    EXPECT_EQ(parts->at(1), (VATPart{550, 0, 0}));
    EXPECT_EQ(parts->at(2).rateBP, 2000);
}

TEST(DocumentTotals, TheTotalIsTheNetPlusTheVATOfEachRate)
{
    // Rates out of order, a rate met again later, negative lines, discounts and rounding at every rate.
    const QList<QList<DocumentLine>> documents{
        {lineOfNet(1999, 2000), line(1500, 333, 550, 1000), lineOfNet(-700, 2000), line(3333, 17, 1000)},
        {line(1000, 5, 2000), line(1000, 5, 2000), line(1000, 5, 550), line(1000, 5, 0), line(1000, 5, 1000)},
        {lineOfNet(-1234, 850), lineOfNet(-1, 850), lineOfNet(99999, 210)},
    };
    for (const QList<DocumentLine>& lines : documents) {
        // In the second document the net is 25; the VAT is 2 on the 10 cents at 20 %, 0 at 5.5 %
        // (0.275), 0 at 0 % and 1 at 10 % (0.5), so 28 is expected. The breakdown serves as the
        // reference, and the total must agree with it to the cent.
        qint64 expected = *netTotalCents(lines);
        const auto parts = vatBreakdown(lines);
        ASSERT_TRUE(parts);
        for (const VATPart& part : *parts)
            expected += part.vatCents;
        EXPECT_EQ(totalInclVATCents(lines, true), expected);
        EXPECT_EQ(totalInclVATCents(lines, false), netTotalCents(lines));
    }
}

TEST(DocumentTotals, EmptyListTotalsZero)
{
    EXPECT_EQ(netTotalCents({}), 0);
    EXPECT_EQ(discountTotalCents({}), 0);
    EXPECT_TRUE(vatBreakdown({})->isEmpty());
    EXPECT_EQ(totalInclVATCents({}, true), 0);
}

TEST(DocumentTotals, DiscountTotalSumsRoundedLineDiscounts)
{
    EXPECT_EQ(discountTotalCents({line(1000, 15, 2000, 1000), line(1000, 15, 2000, 1000)}), 4);
}

TEST(DocumentTotals, OverflowIsAnErrorNotAWrap)
{
    // Two such amounts still fit, as their sum is one below the maximum. The third pushes the net
    // total over the limit.
    const qint64 huge = std::numeric_limits<qint64>::max() / 2;
    EXPECT_EQ(netTotalCents({lineOfNet(huge, 0), lineOfNet(huge, 0), lineOfNet(huge, 0)}),
        std::unexpected(MoneyError::overflow));
    // The net alone fits here. VAT at 100 % doubles it, so the overflow must also be caught once
    // VAT is added.
    EXPECT_EQ(totalInclVATCents({line(1000, huge, 10000), line(1000, huge, 10000)}, true),
        std::unexpected(MoneyError::overflow));
}

TEST(DocumentLineCoding, RoundTripsAllEightKeys)
{
    DocumentLine original = line(2500, 1234, 550, 1000);
    original.label = QStringLiteral("Conseil");
    original.details = QStringLiteral("Séance\nde travail");
    original.unit = QStringLiteral("heure");
    const QJsonObject coded = original.toJson();
    EXPECT_EQ(coded.keys().size(), 8);
    // The id is written without braces and in capitals. Readers that compare the stored bytes
    // depend on that form.
    EXPECT_EQ(coded.value(u"id").toString(), original.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(DocumentLine::fromJson(coded), original);
}

TEST(DocumentLineCoding, MissingKeysTakeNewLineDefaults)
{
    // An unknown key such as "extra" is ignored, while each absent one takes its default: one
    // unit, no discount, no VAT.
    const auto read
        = DocumentLine::fromJson(QJsonObject{{"label", "Plan"}, {"unitPriceCents", 4200}, {"extra", true}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->quantityMilli, 1000);
    EXPECT_EQ(read->unit, QStringLiteral("unité"));
    EXPECT_EQ(read->discountBP, 0);
    EXPECT_EQ(read->vatRateBP, 0);
    EXPECT_FALSE(read->id.isNull());
    // The missing id is generated at each read, so two reads of lines without one must differ.
    EXPECT_NE(DocumentLine::fromJson(QJsonObject{{"label", "Plan"}})->id, read->id);
}

TEST(DocumentLineCoding, WrongKindsFailTheWholeRead)
{
    // A number held in a string is not converted, even when its text would parse.
    EXPECT_FALSE(DocumentLine::fromJson(QJsonObject{{"quantityMilli", "2"}}));
    EXPECT_FALSE(DocumentLine::fromJson(QJsonObject{{"id", "not-a-uuid"}}));
    EXPECT_FALSE(DocumentLine::fromJson(QJsonValue(3)));
    // One bad line refuses the whole list, although the first line is readable. The error names
    // the key at fault: 1.5 is a number but not a whole count of cents.
    const auto list = DocumentLine::listFromJson(
        QJsonArray{QJsonObject{{"label", "a"}}, QJsonObject{{"unitPriceCents", 1.5}}});
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().key, QStringLiteral("unitPriceCents"));
}

// The store and the backup write lines through jsonText(): it must give QJsonDocument's bytes for
// every character a label may hold, and every key toJson() writes.
TEST(DocumentLineCoding, DirectTextIsTheCompactJsonOfToJson)
{
    // All of ASCII from NUL to DEL: the control characters, the quote and the backslash need
    // escaping, and the other characters must pass through unchanged.
    QString everyControl;
    for (char16_t c = 0; c < 0x80; ++c)
        everyControl.append(QChar(c));
    const QList<QString> labels = {
        QString(),
        everyControl,
        QStringLiteral("Développement « sur mesure » – 5 % / jour €"),
        QString::fromUtf16(u"emoji \U0001F600 and a lone \xD800 high and \xDC00 low surrogate \xD800"),
        QStringLiteral("ligne 1\nligne 2\r\n\ttabulée \"citée\" \\ fin"),
    };
    QList<DocumentLine> lines;
    for (const QString& label : labels) {
        DocumentLine line;
        line.label = label;
        // The added character also changes what follows a label's end: the lone high surrogate
        // that closes one label is now followed by an ordinary character instead of the end of the
        // text.
        line.details = label + QStringLiteral("…");
        line.unit = label.left(3);
        // The extreme 64-bit values lie far beyond what a double holds exactly, so a writer that
        // went through floating point would print other digits.
        line.quantityMilli = std::numeric_limits<qint64>::min();
        line.unitPriceCents = std::numeric_limits<qint64>::max();
        line.discountBP = -1;
        line.vatRateBP = 2000;
        lines.append(line);
    }
    // No line, one line and several lines cover the empty array and the commas between elements.
    for (const QList<DocumentLine>& list : {QList<DocumentLine>{}, lines.mid(0, 1), lines}) {
        EXPECT_EQ(DocumentLine::jsonText(list),
            QJsonDocument(DocumentLine::toJson(list)).toJson(QJsonDocument::Compact));
    }
}

// The store reads every document's lines through DocumentLineText::read: it must agree with the
// general reader on every text, the lines it gives and the key a refusal names.
TEST(DocumentLineCoding, TextReaderAgreesWithTheGeneralReader)
{
    DocumentLine full;
    full.label = QStringLiteral("Développement \"sur mesure\" / jour\n\u00e9");
    full.details = QStringLiteral("détail");
    full.quantityMilli = 2500;
    full.unit = QStringLiteral("heure");
    // One past 2^53 in magnitude, which a double cannot hold: the exact value survives only if the
    // digits are read as an integer.
    full.unitPriceCents = -9'007'199'254'740'993;
    full.discountBP = 1000;
    full.vatRateBP = 550;
    const QByteArray written = DocumentLine::jsonText({full, DocumentLine{}});
    // Fixed, because a line without an id gets a random one at each read and the two readers'
    // results could not be compared directly.
    const QByteArray id = "\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"";
    const QList<QByteArray> texts = {
        written,
        QByteArray(written).replace("/", "\\/"),
        " [ ] ",
        "[{" + id + "}]",
        "[{" + id + ",\"label\":\"a\",\"label\":null,\"unit\":\"h\",\"unit\":\"j\"}]",
        // Keys as written, then out of that order, then written again.
        "[{\"details\":\"d\",\"discountBP\":5," + id
            + ",\"vatRateBP\":2000,\"label\":\"l\",\"details\":\"e\"}]",
        "[{\"details\" : \"d\" , \"discountBP\":5 ,\n" + id + "}]",
        "[{" + id + ",\"extra\":{\"deep\":[1,{\"x\":null}]},\"quantityMilli\":2e3,\"vatRateBP\":20.0}]",
        "[{" + id + ",\"quantityMilli\":-0,\"discountBP\":9007199254740992}]",
        "[{" + id + ",\"la\\u0062el\":\"escaped key\",\"details\":\"\\ud83d\\ude00\"}]",
        // Refusals, each with the key the general reader names.
        "[{" + id + ",\"quantityMilli\":1.5}]",
        "[{" + id + ",\"unitPriceCents\":1e300}]",
        "[{" + id + ",\"discountBP\":99999999999999999999}]",
        "[{" + id + ",\"vatRateBP\":9007199254740993.0}]",
        "[{" + id + ",\"label\":3,\"quantityMilli\":\"2\"}]",
        "[{\"id\":\"not-a-uuid\"}]",
        // Identifiers read in place from the bytes, or through their escapes.
        "[{\"id\":\"6f9619ff-8b86-d011-b42d-00c04fc964ff\"}]",
        "[{\"id\":\"00000000-0000-0000-0000-000000000000\"}]",
        "[{\"id\":\"\\u0036F9619FF-8B86-D011-B42D-00C04FC964FF\"}]",
        "[{\"id\":\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\"}]",
        "[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FG\"}]",
        "[{\"id\":\"6f9619FF-8b86-D011-b42D-00c04FC964fF\"}]",
        "[{\"id\":\"6F9619FF8-B86-D011-B42D-00C04FC964FF\"}]",
        "[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964F \"}]",
        "[{\"id\":\"6F9619FF-8B86-D011-B42D+00C04FC964FF\"}]",
        "[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964\xc3\xa9\"}]",
        "[{\"id\":3}]",
        "[{" + id + "},3]",
        "{\"label\":\"an object\"}",
        "[{" + id + "}",
        "[{" + id + "}] x",
        "[{" + id + ",\"label\":\"\x01\"}]",
        "",
    };
    for (const QByteArray& text : texts) {
        const auto fast = DocumentLineText::read(text);
        const QJsonDocument document = QJsonDocument::fromJson(text);
        // A text that does not parse has no key to blame, so it stands as a default error. An
        // object at the top level is passed on as it is, so that the general reader itself refuses
        // it.
        const auto general = document.isNull()
            ? Decoded<QList<DocumentLine>>(std::unexpected(DecodingError{}))
            : DocumentLine::listFromJson(
                document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
        // Fatal on purpose: the code below dereferences one result on the strength of the other's
        // success.
        ASSERT_EQ(bool(fast), bool(general)) << text.toStdString();
        // Totals and VAT read the lines without their texts: the same acceptance and the same amounts.
        const auto amounts = DocumentLineText::readAmounts(text);
        ASSERT_EQ(bool(amounts), bool(fast)) << text.toStdString();
        if (amounts) {
            ASSERT_EQ(amounts->size(), fast->size()) << text.toStdString();
            for (qsizetype index = 0; index < fast->size(); ++index) {
                const DocumentLine& left = amounts->at(index);
                const DocumentLine& right = fast->at(index);
                EXPECT_EQ(
                    std::tuple(left.quantityMilli, left.unitPriceCents, left.discountBP, left.vatRateBP),
                    std::tuple(right.quantityMilli, right.unitPriceCents, right.discountBP, right.vatRateBP))
                    << text.toStdString();
            }
        } else {
            EXPECT_EQ(amounts.error().key, fast.error().key) << text.toStdString();
        }
        // Both readers refused. Once their keys agree there are no lines left to compare.
        if (!fast) {
            EXPECT_EQ(fast.error().key, general.error().key) << text.toStdString();
            continue;
        }
        ASSERT_EQ(fast->size(), general->size()) << text.toStdString();
        for (qsizetype index = 0; index < fast->size(); ++index) {
            DocumentLine left = fast->at(index);
            DocumentLine right = general->at(index);
            // A line read without an id gets a new one each time it is read.
            if (!text.contains("\"id\"")) {
                EXPECT_FALSE(left.id.isNull());
                left.id = right.id;
            }
            EXPECT_EQ(left, right) << text.toStdString();
        }
    }
}
