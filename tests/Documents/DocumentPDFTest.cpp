/*
 * Renders sample print models to PDF and checks the bytes through external readers: validity, page
 * size and count, document information, and the extracted text with its order. Other checks build
 * a page view directly and ask it for single values such as the accent colour, the amount due or
 * the footer parts, which avoids a rendering. The remaining tests cover the cache of rendered
 * files, with its render counter and two threads asking at once, and the effect of printing emoji
 * on text laid out for the screen. Tests typically start from a sample and change a few fields.
 */
#include "Documents/Rendering/DocumentPDF.h"

#include "Documents/Rendering/DocumentPageView.h"
#include "PdfInspection.h"
#include "PrintSamples.h"
#include "TestSupport.h"
#include "UI/Fonts.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// A failed rendering is recorded here and gives empty bytes, so the caller goes on and its own
// checks fail too, without reading a result that holds no value.
QByteArray rendered(const PrintModel& model)
{
    const auto bytes = DocumentPDF::render(model);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(QByteArray());
}

// Reads the count from the tool's report. Without a "Pages:" line it gives -1, which cannot equal
// a number of pages.
int pageCountOf(const QByteArray& pdf)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

TEST(DocumentPDF, EveryTemplateRendersEverySampleIntoAValidA4File)
{
    // Goes over the enum's cases, so a template added there is tested without a change here.
    for (DocumentTemplate look : allCases<DocumentTemplate>()) {
        for (const PrintModel& model :
            {samples::servicesInvoice(look), samples::franchiseQuote(look), samples::foreignCreditNote(look),
                samples::depositProject(look), samples::longInvoice(60, look)}) {
            // Names the template and the document number in each failure, since the same checks
            // run for every pair.
            SCOPED_TRACE(rawValue(look).toStdString() + " " + model.number.toStdString());
            const QByteArray pdf = rendered(model);
            const ToolOutput check = qpdfCheck(pdf);
            EXPECT_EQ(check.exitCode, 0) << check.text.toStdString();
            const QString info = pdfInfo(pdf);
            // A4 in points: 210 mm is 595.28 and 297 mm is 841.89, at 72 points to the inch.
            EXPECT_TRUE(info.contains(QStringLiteral("595.28 x 841.89 pts"))) << info.toStdString();
            // Works out the pages from the same lines, first-page capacity and totals rows of the
            // model. The file must have exactly that many, so a page too many or a dropped one
            // shows up.
            const QList<QList<int>> pages = DocumentPDF::paginate(
                model.lines, DocumentPDF::firstPageCapacity(model), DocumentPDF::totalsRowCount(model));
            EXPECT_EQ(pageCountOf(pdf), pages.size());
        }
    }
}

// The file's structure matters here as well as its contents: the checks look at the raw bytes
// where the information tool would not tell the difference.
TEST(DocumentPDF, InformationIdentifierAndCrossReferenceTable)
{
    const QByteArray pdf = rendered(samples::servicesInvoice());
    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Facture F-2026-0003")));
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Atelier Lumen SASU")));
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Tavolin")));
    EXPECT_FALSE(info.contains(QStringLiteral("Producer")));
    // The identifier has to be there and yet be the same each time, because the last check of this
    // test compares two renderings byte for byte.
    EXPECT_TRUE(pdf.contains("/ID ["));
    // A classic table, so that a later incremental update can append its own.
    EXPECT_TRUE(pdf.contains("\nxref\n"));
    // Object streams and cross-reference streams are the compressed alternative to the classic
    // table, so neither may appear.
    EXPECT_FALSE(pdf.contains("/ObjStm"));
    EXPECT_FALSE(pdf.contains("/Type /XRef"));
    // The same model gives the same bytes.
    EXPECT_EQ(rendered(samples::servicesInvoice()), pdf);
}

// Extraction follows the order in which text is written into the page, so this guards reading and
// copying as well as the contents.
TEST(DocumentPDF, InvoiceTextReadsInPrintedOrder)
{
    PrintModel model = samples::servicesInvoice();
    const QString text = pdfText(rendered(model));
    // The amounts hold together: 1 732,50 € is what remains of 1 925,00 € after 10 %, hence the
    // 192,50 € of discounts. VAT is 8,25 € on 150,00 € at 5,5 % and 500,50 € on 2 502,50 € at 20
    // %; with the 2 652,50 € before tax, that makes 3 161,25 €.
    const QStringList expected{
        QStringLiteral("Lumen Studio"),
        QStringLiteral("Atelier Lumen SASU"),
        QStringLiteral("SASU au capital de 1 000 €"),
        QStringLiteral("12 rue des Tanneurs"),
        QStringLiteral("TVA FR32912345678"),
        QStringLiteral("SIRET 91234567800017 · RCS Lyon 912 345 678"),
        QStringLiteral("FACTURE"),
        QStringLiteral("N° F-2026-0003"),
        QStringLiteral("Date"),
        QStringLiteral("02/03/2026"),
        QStringLiteral("Échéance"),
        QStringLiteral("01/04/2026"),
        QStringLiteral("Bon de commande"),
        QStringLiteral("BC-7781"),
        QStringLiteral("PRESTATION"),
        QStringLiteral("Du 02/02/2026 au 27/02/2026"),
        QStringLiteral("CLIENT"),
        QStringLiteral("Durand & Fils"),
        QStringLiteral("Claire Durand"),
        QStringLiteral("SIREN 401234567"),
        QStringLiteral("Refonte du site vitrine"),
        QStringLiteral("Désignation"),
        QStringLiteral("Qté"),
        QStringLiteral("PU HT"),
        QStringLiteral("TVA"),
        QStringLiteral("Montant HT"),
        QStringLiteral("Atelier de cadrage"),
        QStringLiteral("Ateliers avec l'équipe marketing"),
        QStringLiteral("1 jour"),
        QStringLiteral("650,00 €"),
        QStringLiteral("Maquettes graphiques"),
        QStringLiteral("Remise 10 %"),
        QStringLiteral("3,5 jours"),
        QStringLiteral("1 732,50 €"),
        QStringLiteral("Livre blanc imprimé"),
        QStringLiteral("10 unités"),
        QStringLiteral("5,5 %"),
        QStringLiteral("Remises"),
        QStringLiteral("− 192,50 €"),
        QStringLiteral("Total HT"),
        QStringLiteral("2 652,50 €"),
        QStringLiteral("TVA 5,5 % sur 150,00 €"),
        QStringLiteral("8,25 €"),
        QStringLiteral("TVA 20 % sur 2 502,50 €"),
        QStringLiteral("500,50 €"),
        QStringLiteral("Total TTC"),
        QStringLiteral("3 161,25 €"),
        QStringLiteral("Paiement à 30 jours par virement."),
        QStringLiteral("Catégorie de l'opération : Prestations de services"),
        QStringLiteral("Règlement par virement — IBAN FR76 3000 6000 0112 3456 7890 189 — BIC AGRIFRPP"),
        QStringLiteral("Payer par virement"),
        QStringLiteral("Payer en ligne"),
        QStringLiteral("https://pay.example/i/F-2026-0003"),
        QStringLiteral("Escompte pour paiement anticipé : néant"),
        QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal."),
        QStringLiteral(
            "Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €."),
        QStringLiteral("Assurance professionnelle : MMA, contrat 123456, France entière"),
    };
    // pdftotext writes the French narrow and ordinary no-break spaces as they are; compare on plain spaces.
    QString plain = text;
    plain.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
    // An empty result means that every piece was found after the one before it. Otherwise the
    // piece that broke the order is shown with the full text.
    EXPECT_EQ(firstOutOfOrder(plain, expected), QString()) << plain.toStdString();
    // The footer ends every page: the seller's identity, then the page number.
    EXPECT_EQ(firstOutOfOrder(plain,
                  {QStringLiteral("Atelier Lumen SASU · SASU au capital de 1 000 € · Siège social : "
                                  "12 rue des Tanneurs, 69001 Lyon · SIRET 91234567800017"),
                      QStringLiteral("APE 7410Z · Merci de votre confiance."), QStringLiteral("Page 1 / 2")}),
        QString());
}

TEST(DocumentPDF, FooterLinesBreakBetweenItemsOnly)
{
    // Names of several lengths move the line break along the footer, past each item in turn.
    for (const QString& suffix : {QString(), QStringLiteral(" Conseil"),
             QStringLiteral(" et Associés Conseil"), QStringLiteral(" — Études, conception et réalisation"),
             QStringLiteral(" — Studio de création graphique")}) {
        // A fresh copy for each suffix, otherwise the names would pile up from one turn to the
        // next.
        PrintModel model = samples::servicesInvoice();
        model.seller.name += suffix;
        SCOPED_TRACE(model.seller.name.toStdString());
        const QString text
            = pdfText(rendered(model)).replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
        const QStringList lines = text.split(u'\n');
        // The parts come from the page view itself, so the test follows the footer's contents and
        // checks only where the lines break.
        for (const QString& part : DocumentPageView(model, {}, 0, 1).footerParts()) {
            // The same replacement as for the page text. Without it, a part holding a no-break
            // space would never be found, and the test would report a break that is not there.
            const QString plain = QString(part).replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
            // The text was cut at its line ends, so a part is found only if a single line holds it
            // whole. On failure the last 400 characters are shown, where the footer is.
            EXPECT_TRUE(std::any_of(
                lines.begin(), lines.end(), [&](const QString& line) { return line.contains(plain); }))
                << plain.toStdString() << " is split in:\n"
                << text.right(400).toStdString();
        }
    }
}

TEST(DocumentPDF, ClosingItemsDependOnTheKindAndTheCustomer)
{
    const QString category = QStringLiteral("Catégorie de l'opération");
    const QString bank = QStringLiteral("Règlement par virement");
    const QString penalties = QStringLiteral("Pénalités de retard");
    const QString indemnity = QStringLiteral("Indemnité forfaitaire");
    const QString warranty = QStringLiteral("Garantie légale de conformité");
    const QString agreement = QStringLiteral("Bon pour accord");

    // The variants are built on one another: private services copy private goods, and the compact
    // IBAN copies the invoice without a BIC. A change to the earlier one reaches the later one.
    PrintModel privateGoods = samples::servicesInvoice();
    privateGoods.buyer.isCompany = false;
    privateGoods.operationCategory = OperationCategory::goods;
    PrintModel privateServices = privateGoods;
    privateServices.operationCategory = OperationCategory::services;
    PrintModel noBic = samples::servicesInvoice();
    noBic.seller.bic.clear();
    PrintModel compactIban = noBic;
    // Lower case and without spaces, as someone might type it. It must print in capitals and in
    // groups of four, like the one in the sample.
    compactIban.seller.iban = QStringLiteral("fr7630006000011234567890189");
    PrintModel noIban = samples::servicesInvoice();
    noIban.seller.iban.clear();
    // The payment code is a field of its own and stays when the IBAN is cleared. Its caption must
    // be absent too, so both are removed.
    noIban.paymentQR.reset();

    // Each case lists what must appear and what must not. The line end after the IBAN, in the two
    // cases without a BIC, proves that nothing follows it on its line.
    const struct {
        const char* name;
        PrintModel model;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"credit note", samples::foreignCreditNote(), {category},
            {bank, penalties, agreement, QStringLiteral("Pay by")}},
        {"company invoice", samples::servicesInvoice(), {bank, penalties, indemnity}, {warranty, agreement}},
        {"private goods", privateGoods, {warranty}, {indemnity}},
        {"private services", privateServices, {}, {warranty, indemnity}},
        {"no BIC", noBic, {QStringLiteral("IBAN FR76 3000 6000 0112 3456 7890 189\n")},
            {QStringLiteral("— BIC")}},
        {"IBAN typed without spaces", compactIban,
            {QStringLiteral("IBAN FR76 3000 6000 0112 3456 7890 189\n")}, {QStringLiteral("fr76")}},
        {"no IBAN", noIban, {}, {bank, QStringLiteral("Payer par virement")}},
        {"quote", samples::franchiseQuote(),
            {agreement, QStringLiteral("Net à payer"), QStringLiteral("TVA non applicable")},
            {category, penalties}},
    };
    for (const auto& c : cases) {
        const QByteArray pdf = rendered(c.model);
        // A case with the compact IBAN also leaves its PDF in the gallery, to be looked at. If the
        // file cannot be opened, the test carries on without it.
        if (c.model.seller.iban == compactIban.seller.iban) {
            QFile shown(tavolin::testing::galleryPath(QStringLiteral("invoice-iban-grouped.pdf")));
            if (shown.open(QIODevice::WriteOnly)) shown.write(pdf);
        }
        const QString text = pdfText(pdf);
        for (const QString& piece : c.present)
            EXPECT_TRUE(text.contains(piece)) << c.name << ": " << piece.toStdString();
        for (const QString& piece : c.absent)
            EXPECT_FALSE(text.contains(piece)) << c.name << ": " << piece.toStdString();
    }
}

// Legal texts stay in French with the German after them, on the next line or behind a slash, while
// ordinary labels appear in German.
TEST(DocumentPDF, PrintLanguageTranslatesPrintedTexts)
{
    PrintModel model = samples::servicesInvoice();
    model.language = AppLanguage::german;
    // The title is a text stored in the model, so changing the language does not change it and it
    // has to be set again.
    model.typeTitle = documentTypeTitle(DocumentKind::invoice, InvoiceType::standard, AppLanguage::german);
    // Without VAT, the mention that explains it is printed and the final amount carries the label
    // for the sum to pay.
    model.vatEnabled = false;
    model.vatMention = QStringLiteral("TVA non applicable, art. 293 B du CGI");
    model.latePenaltyTranslation = QStringLiteral("Verzugszinsen: dreifacher gesetzlicher Zinssatz.");
    const QString text = pdfText(rendered(model));
    for (const QString& piece :
        {QStringLiteral("RECHNUNG"), QStringLiteral("Nr. F-2026-0003"), QStringLiteral("Bezeichnung"),
            QStringLiteral("Einzelpreis"), QStringLiteral("Zu zahlender Betrag"),
            QStringLiteral("TVA non applicable, art. 293 B du CGI\nKeine Umsatzsteuer"),
            QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal.\nVerzugszinsen: "
                           "dreifacher gesetzlicher Zinssatz."),
            QStringLiteral("Assurance professionnelle / Berufshaftpflichtversicherung: MMA"),
            QStringLiteral("Siège social / Firmensitz:")})
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString() << "\n" << text.toStdString();
}

TEST(DocumentPDF, WatermarkMarksDraftsAndSupersededQuotesOnly)
{
    PrintModel superseded = samples::franchiseQuote();
    superseded.isSuperseded = true;
    PrintModel draft = samples::franchiseQuote();
    draft.isDraft = true;
    // The number is written in mixed case and the text search is case-sensitive, so it cannot pass
    // for the watermark in capitals.
    draft.number = QStringLiteral("Brouillon");
    EXPECT_EQ(DocumentPageView(draft, {}, 0, 1).watermarkText(), QStringLiteral("BROUILLON"));
    EXPECT_EQ(DocumentPageView(superseded, {}, 0, 1).watermarkText(), QStringLiteral("REMPLACÉ"));
    // A quote that is neither a draft nor replaced has no watermark at all, which is a null
    // optional and not an empty text.
    EXPECT_EQ(DocumentPageView(samples::franchiseQuote(), {}, 0, 1).watermarkText(), std::nullopt);
    EXPECT_TRUE(pdfText(rendered(draft)).contains(QStringLiteral("BROUILLON")));
}

// One model is changed step by step, so each check depends on the fields set above it and the
// order of the blocks must be kept.
TEST(DocumentPDF, SharedPageValues)
{
    PrintModel model = samples::servicesInvoice(DocumentTemplate::minimal);
    model.accentColor = NamedColor::teal;
    // The minimal template ignores the chosen accent and uses the ink colour; the modern one, with
    // the same model, shows it.
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).accent(), PageColors::ink());
    model.documentTemplate = DocumentTemplate::modern;
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).accent(), color(NamedColor::teal));

    // Fully paid and overpaid invoices owe nothing.
    model.paidCents = 316125;
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).amountDueCents(), 0);
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).paymentStatusLine(), QStringLiteral("Facture réglée"));
    // More than the 316125 cents of the total. The amount due stops at zero and does not become
    // negative.
    model.paidCents = 400000;
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).amountDueCents(), 0);

    // A logo stands for the trade name unless both are asked for; an undecodable one is no logo.
    model.seller.logoData = pngBytes(QSize(40, 20), Qt::darkBlue);
    model.showNameWithLogo = false;
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).shownTradeName(), QString());
    model.showNameWithLogo = true;
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).shownTradeName(), QStringLiteral("Lumen Studio"));
    model.showNameWithLogo = false;
    // The name is not asked for here, as with the real logo above. It comes back because the bytes
    // cannot be decoded into an image.
    model.seller.logoData = QByteArray("not an image");
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).shownTradeName(), QStringLiteral("Lumen Studio"));

    // Service date: the period, one day, the issue day of an invoice, nothing for a quote.
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).serviceDateText(*model.serviceStart),
        QStringLiteral("Du 02/02/2026 au 27/02/2026"));
    // The same start and end day count as one day, so "Le" replaces "Du … au".
    model.serviceEnd = model.serviceStart;
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).serviceDateText(*model.serviceStart),
        QStringLiteral("Le 02/02/2026"));
    // Both ends are cleared, so an invoice falls back to its issue date, while a quote has no
    // service date to show.
    model.serviceStart.reset();
    model.serviceEnd.reset();
    EXPECT_EQ(DocumentPageView(model, {}, 0, 1).serviceDate(), model.issueDate);
    EXPECT_EQ(DocumentPageView(samples::franchiseQuote(), {}, 0, 1).serviceDate(), std::nullopt);

    // Footer parts: a sole trader shows no legal form nor head office.
    EXPECT_EQ(DocumentPageView(samples::franchiseQuote(), {}, 0, 1).footerParts(),
        (QStringList{QStringLiteral("Marie Lefèvre EI"), QStringLiteral("SIRET 91234567800017"),
            QStringLiteral("APE 7410Z")}));
}

TEST(DocumentPDF, SignedQuoteShowsTheSignatureAndADamagedOneTheEmptyBox)
{
    PrintModel signedQuote = samples::franchiseQuote();
    signedQuote.signerName = QStringLiteral("Paul Martin");
    // The signature line prints the time as well as the day, and this sample day is at noon, hence
    // "12:00".
    signedQuote.signedAt = samples::day(2026, 1, 22);
    signedQuote.signatureData = pngBytes(QSize(300, 80), Qt::darkBlue);
    EXPECT_TRUE(pdfText(rendered(signedQuote))
                    .contains(QStringLiteral("signé par Paul Martin le 22/01/2026 à 12:00")));
    // The signer and the date are still set. An image that cannot be decoded is enough to bring
    // back the box to be signed.
    signedQuote.signatureData = QByteArray("damaged");
    EXPECT_TRUE(pdfText(rendered(signedQuote)).contains(QStringLiteral("date et signature du client")));
}

TEST(DocumentPDF, CacheServesAnUnchangedModelAndNeverKeepsAFailure)
{
    PrintModel model = samples::servicesInvoice();
    // A title used by no other test here, so the first request cannot be answered from a file kept
    // by an earlier one.
    model.title = QStringLiteral("Cache");
    // The counter is shared by the whole process, so the checks compare with this starting value
    // and not with fixed numbers.
    const int before = DocumentPDF::renderCount();
    const auto first = DocumentPDF::data(model);
    const auto second = DocumentPDF::data(model);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(DocumentPDF::renderCount(), before + 1);

    // Language and amount paid are each part of what identifies a model: two changes, two more
    // renderings, so three since the start.
    model.language = AppLanguage::english;
    ASSERT_TRUE(DocumentPDF::data(model));
    model.paidCents = 1000;
    ASSERT_TRUE(DocumentPDF::data(model));
    EXPECT_EQ(DocumentPDF::renderCount(), before + 3);

    // Amounts beyond the arithmetic: an error every time, never empty bytes, never cached.
    PrintModel overflowing = model;
    // Nine million billion multiplied by itself is about 8 × 10^31, far beyond a 64-bit integer,
    // whose limit is near 9 × 10^18.
    overflowing.lines = {samples::line(QStringLiteral("Trop"), 9'000'000'000'000'000, 9'000'000'000'000'000)};
    const auto failed = DocumentPDF::data(overflowing);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), RenderError::amountOverflow);
    EXPECT_FALSE(message(failed.error()).isEmpty());
    // A second attempt on the same model fails again and is counted again: the two bring the
    // counter from three to five, which shows that the error was not kept.
    EXPECT_FALSE(DocumentPDF::data(overflowing));
    EXPECT_EQ(DocumentPDF::renderCount(), before + 5);

    // Asked from two workers at once (a screen's preview and its successor's): drawn once, the
    // second waiting for the first's pages.
    model.title = QStringLiteral("Together");
    // Holds each thread until both have arrived, so that the two requests overlap as closely as
    // possible.
    std::latch go(2);
    // One slot for each thread, so they never write to the same place. The slots are read after
    // both joins.
    std::expected<QByteArray, RenderError> fromEach[2];
    std::thread one([&] {
        go.arrive_and_wait();
        fromEach[0] = DocumentPDF::data(model);
    });
    std::thread other([&] {
        go.arrive_and_wait();
        fromEach[1] = DocumentPDF::data(model);
    });
    one.join();
    other.join();
    ASSERT_TRUE(fromEach[0] && fromEach[1]);
    EXPECT_EQ(*fromEach[0], *fromEach[1]);
    // Two requests but one more rendering: the new title made the model unknown to the cache, and
    // the second thread received the pages of the first.
    EXPECT_EQ(DocumentPDF::renderCount(), before + 6);
}

TEST(DocumentPDF, PrintingAnEmojiLeavesTheScreensEmojiTheirWidth)
{
    // A flag before a number, as the lists show it, laid out before and after a document whose client
    // and lines carry emoji is printed.
    const QString listed = QStringLiteral("\U0001F1EB\U0001F1F7 D-2026-0001");
    // Gives the position of the "D" after the flag, which depends on the width given to the flag.
    // The flag takes four UTF-16 units and the space one, so the letter is at index 5.
    const auto numberStart = [&](qreal size) {
        QTextLayout layout(listed, styleFont(size));
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.cursorToX(int(listed.indexOf(u'D')));
    };
    // Several sizes, since widths may be kept for each size and a change could affect one and
    // spare another.
    const QList<qreal> sizes{11.5, 13, 15, 22};
    QList<qreal> before;
    for (qreal size : sizes)
        before << numberStart(size);

    PrintModel model = samples::servicesInvoice();
    // Emoji in the client's name and in a line, the second with the same flag as the listed text,
    // so both go through the same glyphs.
    model.buyer.name = QStringLiteral("\U0001F950 Boulangerie Marchand");
    model.lines.first().label = QStringLiteral("Viennoiseries \U0001F370\U0001F1EB\U0001F1F7");
    ASSERT_FALSE(rendered(model).isEmpty());

    for (qsizetype index = 0; index < sizes.size(); ++index)
        EXPECT_DOUBLE_EQ(numberStart(sizes[index]), before[index]) << sizes[index];
}

TEST(DocumentPDF, SamplesForLooking)
{
    // TAVOLIN_RENDER_OUT=folder writes every sample, to be looked at as pictures.
    const QString folder = qEnvironmentVariable("TAVOLIN_RENDER_OUT");
    // Without the variable the test counts as skipped, so an ordinary run writes no files.
    if (folder.isEmpty()) GTEST_SKIP();
    for (DocumentTemplate look : allCases<DocumentTemplate>()) {
        int i = 0;
        for (const PrintModel& model :
            {samples::servicesInvoice(look), samples::franchiseQuote(look), samples::foreignCreditNote(look),
                samples::depositProject(look), samples::longInvoice(40, look)}) {
            // Names are the template followed by the sample's rank, from 0 to 4, starting over for
            // each template. The folder has to exist already: opening a file does not create it,
            // and the ASSERT would stop the test.
            QFile file(folder + QStringLiteral("/%1-%2.pdf").arg(rawValue(look)).arg(i++));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(rendered(model));
        }
    }
}
