// What the printed pages must never do: draw over the footer, break a number, leave out an amount the
// law asks for, or take a glyph from a font the program does not ship.
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/Rendering/DocumentPageView.h"
#include "PdfInspection.h"
#include "PrintSamples.h"
#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

QByteArray rendered(const PrintModel& model, const QString& lookName = {})
{
    const auto bytes = DocumentPDF::render(model);
    EXPECT_TRUE(bytes.has_value());
    if (bytes && !lookName.isEmpty()) {
        QFile copy(galleryPath(lookName + QStringLiteral(".pdf")));
        if (copy.open(QIODevice::WriteOnly)) copy.write(*bytes);
    }
    return bytes.value_or(QByteArray());
}

// The text with every kind of space as one plain space, as the PDF's text and the number formats
// differ in them.
QString spaced(QString text)
{
    static const QRegularExpression spaces(
        QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.replace(spaces, QStringLiteral(" "));
}

struct Word {
    int page = 0;
    double top = 0;
    double bottom = 0;
    QString text;
};

// Every word of the PDF with its box, the origin at the top-left corner of its page.
QList<Word> words(const QByteArray& pdf)
{
    const QString html = runOnPdf(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("{pdf}"),
            QStringLiteral("-")},
        pdf)
                             .text;
    static const QRegularExpression pageOrWord(
        QStringLiteral("<page |<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> found;
    int page = -1;
    for (const QRegularExpressionMatch& match : pageOrWord.globalMatch(html)) {
        if (match.captured(0).startsWith(u"<page")) {
            ++page;
            continue;
        }
        found.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3)});
    }
    return found;
}

} // namespace

// Closing texts taller than the room left continue on new pages: each text once, in order, and no word
// of them below the top of the footer.
TEST(PrintedPage, ClosingTextsContinueOnNewPagesAndNeverCrossTheFooter)
{
    PrintModel model = samples::servicesInvoice();
    QStringList paragraphs;
    for (int i = 1; i <= 70; ++i)
        paragraphs
            << QStringLiteral("Paragraphe %1 : conditions particulières de la mission, à relire.").arg(i);
    model.notes = paragraphs.join(u'\n');
    model.paymentTerms = QStringLiteral("Modalités de règlement détaillées. ").repeated(40);
    const QByteArray pdf = rendered(model, QStringLiteral("long-closing-texts"));

    const QString text = pdfText(pdf);
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(text.count(QStringLiteral("Paragraphe %1 :").arg(i)), 1) << i;
    EXPECT_EQ(firstOutOfOrder(spaced(text),
                  {QStringLiteral("Total TTC"), QStringLiteral("Paragraphe 1 :"),
                      QStringLiteral("Paragraphe 70 :"), QStringLiteral("Modalités de règlement"),
                      QStringLiteral("Pénalités de retard"), QStringLiteral("Indemnité forfaitaire")}),
        QString());

    const QList<Word> all = words(pdf);
    int pages = 0;
    for (const Word& word : all)
        pages = std::max(pages, word.page + 1);
    ASSERT_GE(pages, 3);
    const double footerTop = PageGeometry::pageHeight - PageGeometry::bottomInset
        - DocumentPageView(model, {}, 0, pages).footer()->height(PageGeometry::contentWidth);
    int checked = 0;
    for (const Word& word : all) {
        if (word.top >= footerTop - 0.5) continue; // the footer's own words
        EXPECT_LE(word.bottom, footerTop) << word.text.toStdString() << " on page " << word.page + 1;
        ++checked;
    }
    EXPECT_GT(checked, 700);
}

// An amount never breaks inside: its column widens, or its font shrinks.
TEST(PrintedPage, AmountsStayWholeOnOneLine)
{
    PrintModel model = samples::servicesInvoice();
    model.lines = {samples::line(QStringLiteral("Ouvrage d'art"), 1000, 12345678912, 2000),
        samples::line(QStringLiteral("Études"), 2500, 99999999, 550, QStringLiteral("jour"), {}, 1000)};
    model.paymentQR.reset();
    const QString text = spaced(pdfText(rendered(model, QStringLiteral("wide-amounts"))));
    const qint64 total = totalInclVATCents(model.lines, true).value();
    for (const qint64 cents : {qint64(12345678912), model.lines[1].netCents().value(), total})
        EXPECT_TRUE(text.contains(spaced(moneyText(cents, QStringLiteral("EUR"), AppLanguage::french))))
            << cents << "\n"
            << text.toStdString();
}

// An invoice in another currency shows its VAT in euros too.
TEST(PrintedPage, AForeignCurrencyInvoicePrintsItsVATInEuros)
{
    PrintModel model = samples::servicesInvoice();
    model.currency = QStringLiteral("USD");
    model.paymentQR.reset();
    model.vatEURCents = 36871;
    const QString text = spaced(pdfText(rendered(model)));
    EXPECT_EQ(
        firstOutOfOrder(text, {QStringLiteral("Total TTC"), QStringLiteral("dont TVA en euros 368,71 €")}),
        QString())
        << text.toStdString();
    model.vatEnabled = false;
    model.vatEURCents.reset();
    EXPECT_FALSE(pdfText(rendered(model)).contains(QStringLiteral("dont TVA en euros")));
}

// Every glyph comes from a font the program ships: signs such as arrows and emoji from the fallback face,
// and a character none of them has is shown as the replacement sign rather than borrowed from the machine.
TEST(PrintedPage, EveryGlyphComesFromAShippedFont)
{
    for (DocumentTemplate look : {DocumentTemplate::classic, DocumentTemplate::elegant}) {
        SCOPED_TRACE(rawValue(look).toStdString());
        PrintModel model = samples::servicesInvoice(look);
        model.buyer.name = QStringLiteral("Café Dupont ☕ 😀");
        model.notes = QStringLiteral("Délai → 3 semaines ✓ · 2 × 3 − 1 ≤ 5 · 漢");
        const QByteArray pdf = rendered(model, u"glyphs-" + rawValue(look));
        const QString fonts = runOnPdf(QStringLiteral("pdffonts"), {QStringLiteral("{pdf}")}, pdf).text;
        const QStringList lines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        ASSERT_FALSE(lines.isEmpty()) << fonts.toStdString();
        static const QRegularExpression shipped(
            QStringLiteral("^([A-Z]{6}\\+)?(NotoSans|NotoSerif|TavolinFallback)-"));
        for (const QString& line : lines)
            EXPECT_TRUE(shipped.match(line).hasMatch()) << line.toStdString();
        EXPECT_TRUE(fonts.contains(QStringLiteral("TavolinFallback"))) << fonts.toStdString();
        const QString text = pdfText(pdf);
        for (const char* sign : {"−", "☕", "→", "✓", "≤"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(sign))) << sign;
        EXPECT_FALSE(text.contains(QStringLiteral("漢")));
    }
    // Qt's PDF writer maps no text back for signs beyond the Basic Multilingual Plane: an emoji alone is
    // seen drawn by the face it comes from.
    PrintModel emoji = samples::servicesInvoice();
    emoji.buyer.name = QStringLiteral("Dupont 😀");
    const QString fonts
        = runOnPdf(QStringLiteral("pdffonts"), {QStringLiteral("{pdf}")}, rendered(emoji)).text;
    EXPECT_TRUE(fonts.contains(QStringLiteral("TavolinFallback"))) << fonts.toStdString();
    EXPECT_EQ(PrintLayout::printable(QStringLiteral("A漢\u0007B")), QStringLiteral("A\uFFFD\uFFFDB"));
    EXPECT_EQ(PrintLayout::printable(QStringLiteral("Prix : 10 €")), QStringLiteral("Prix : 10 €"));
}

// An ordinary invoice, minus signs of its discount and payment included, is drawn with the two Noto faces
// alone: each more embedded font costs the PDF writer a scan of the whole Basic Multilingual Plane.
TEST(PrintedPage, AnOrdinaryInvoiceEmbedsOnlyTheTwoMainFaces)
{
    for (DocumentTemplate look : {DocumentTemplate::classic, DocumentTemplate::elegant}) {
        SCOPED_TRACE(rawValue(look).toStdString());
        PrintModel model = samples::servicesInvoice(look);
        model.paidCents = 50000;
        const QByteArray pdf = rendered(model);
        const QString fonts = runOnPdf(QStringLiteral("pdffonts"), {QStringLiteral("{pdf}")}, pdf).text;
        const QStringList lines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        EXPECT_EQ(lines.size(), 2) << fonts.toStdString();
        EXPECT_FALSE(fonts.contains(QStringLiteral("TavolinFallback"))) << fonts.toStdString();
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("\u2212 192,50 €"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\u2212 500,00 €"))) << text.toStdString();
    }
}
