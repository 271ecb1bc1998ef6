// Factur-X invoice data for the kinds of invoices the program issues, and small PDFs to embed them in.
#pragma once

#include "Documents/EInvoicing/FacturXXML.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

// Must come before the first qpdf header, which reads it; with 4, qpdf works with std::shared_ptr
// alone, as rewrittenByQPDF expects.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace tavolin::testing {

struct FacturXCase {
    const char* name;
    FacturXXML::Input input;
};

// Quantities are in thousandths, prices in cents and rates in basis points: 3500, 45000 and 2000
// mean 3.5 units at 450.00 with 20 % VAT, and a discount of 1000 takes off 10 %.
inline DocumentLine line(const QString& label, qint64 quantityMilli, qint64 unitPriceCents, qint64 vatRateBP,
    qint64 discountBP = 0)
{
    DocumentLine line;
    line.label = label;
    line.quantityMilli = quantityMilli;
    line.unitPriceCents = unitPriceCents;
    line.vatRateBP = vatRateBP;
    line.discountBP = discountBP;
    return line;
}

// The ampersand in the name has to be escaped in the XML, so each case built on this seller
// exercises that unless it replaces the name.
inline FacturXXML::Party companySeller()
{
    FacturXXML::Party seller;
    seller.name = QStringLiteral("Atelier Lumière & Fils");
    seller.siren = QStringLiteral("123456782");
    seller.postcode = QStringLiteral("69001");
    seller.lines = {QStringLiteral("10 place de la Gare")};
    seller.city = QStringLiteral("Lyon");
    seller.email = QStringLiteral("contact@atelier-lumiere.fr");
    seller.vatNumber = QStringLiteral("FR32123456782");
    seller.tradingName = QStringLiteral("Lumière Studio");
    seller.legalInfo = QStringLiteral("SASU au capital de 1 000,00 €");
    return seller;
}

// The angle brackets in the name would break the XML if written raw, and the two address lines
// check that more than one street line is carried.
inline FacturXXML::Party companyBuyer()
{
    FacturXXML::Party buyer;
    buyer.name = QStringLiteral("Boulangerie Dupont <Les Halles>");
    buyer.siren = QStringLiteral("987654321");
    buyer.postcode = QStringLiteral("75011");
    buyer.lines = {QStringLiteral("12 rue des Lilas"), QStringLiteral("Bâtiment B")};
    buyer.city = QStringLiteral("Paris");
    buyer.vatNumber = QStringLiteral("FR45987654321");
    return buyer;
}

// Gives each case the same parties, dates, bank details and notes, so a case states just what sets
// it apart. The first two notes have no subject code and the last three do, which covers both
// forms.
inline FacturXXML::Input baseInput(const QString& number)
{
    FacturXXML::Input input;
    input.number = number;
    input.issueDate = QDate(2025, 3, 14);
    input.dueDate = QDate(2025, 4, 13);
    input.seller = companySeller();
    input.buyer = companyBuyer();
    input.iban = QStringLiteral("FR76 3000 6000 0112 3456 7890 189");
    input.bic = QStringLiteral("AGRIFRPP");
    input.notes = {
        FacturXXML::Note{QStringLiteral("Merci pour votre confiance."), std::nullopt},
        FacturXXML::Note{QStringLiteral("Paiement à 30 jours."), std::nullopt},
        FacturXXML::Note{QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal."),
            QStringLiteral("PMD")},
        FacturXXML::Note{QStringLiteral("Indemnité forfaitaire pour frais de recouvrement : 40 €."),
            QStringLiteral("PMT")},
        FacturXXML::Note{QStringLiteral("Pas d'escompte pour paiement anticipé."), QStringLiteral("AAB")},
    };
    return input;
}

// Services, goods, mixed, deposit, final invoice after deposits, credit note, foreign currency, a
// sole trader under the VAT franchise, and discount lines at two rates.
inline QList<FacturXCase> facturXCases()
{
    QList<FacturXCase> cases;

    // 3.5 × 450.00 is 1,575.00 and 120.00 less 10 % is 108.00, so the net is 1,683.00, the VAT
    // 336.60 and the total 2,019.60.
    FacturXXML::Input services = baseInput(QStringLiteral("F-2025-001"));
    services.serviceStart = QDate(2025, 2, 1);
    services.serviceEnd = QDate(2025, 2, 28);
    services.lines = {line(QStringLiteral("Développement du site"), 3500, 45000, 2000),
        line(QStringLiteral("Hébergement annuel"), 1000, 12000, 2000, 1000)};
    services.lines[0].details = QStringLiteral("Pages d'accueil, \"contact\" et boutique");
    cases.append({"services", services});

    // The last line has no label and a fractional quantity: 1.5 × 19.99 less 10 % is 26.9865,
    // which has to be rounded to the cent.
    FacturXXML::Input goods = baseInput(QStringLiteral("F-2025-002"));
    goods.billingFrame = QStringLiteral("B1");
    goods.lines = {line(QStringLiteral("Lampe d'architecte"), 2000, 8990, 2000),
        line(QStringLiteral("Livre : l'art de la lumière"), 1000, 2500, 550),
        line(QString(), 1500, 1999, 2000, 1000)};
    // The ship-to party is optional, so it needs a value before its fields are set through the
    // arrow.
    goods.shipTo = FacturXXML::Party{};
    goods.shipTo->postcode = QStringLiteral("13002");
    goods.shipTo->lines = {QStringLiteral("Quai du Port"), QStringLiteral("Entrepôt 4")};
    goods.shipTo->city = QStringLiteral("Marseille");
    goods.purchaseOrder = QStringLiteral("BC-7781");
    cases.append({"goods", goods});

    // Two rates and a part payment: 220.00 at 10 % and 447.00 at 20 % give 111.40 of VAT and
    // 778.40 in all, of which 100.00 is already paid.
    FacturXXML::Input mixed = baseInput(QStringLiteral("F-2025-003"));
    mixed.billingFrame = QStringLiteral("M1");
    mixed.vatOnDebits = true;
    mixed.lines = {line(QStringLiteral("Pose de luminaires"), 4000, 5500, 1000),
        line(QStringLiteral("Luminaire suspendu"), 3000, 14900, 2000)};
    mixed.paidCents = 10000;
    cases.append({"mixed", mixed});

    FacturXXML::Input deposit = baseInput(QStringLiteral("F-2025-004"));
    deposit.typeCode = QStringLiteral("386");
    deposit.lines = {line(QStringLiteral("Acompte de 30 % sur le devis D-2025-010"), 1000, 150000, 2000)};
    cases.append({"deposit", deposit});

    // The deposit is deducted as a line with a negative price and a positive quantity: 5,000.00 −
    // 1,500.00 + 120.00 leaves 3,620.00 net.
    FacturXXML::Input final = baseInput(QStringLiteral("F-2025-005"));
    final.billingFrame = QStringLiteral("S4");
    final.lines = {line(QStringLiteral("Refonte de l'identité visuelle"), 1000, 500000, 2000),
        line(QStringLiteral("Acompte F-2025-004"), 1000, -150000, 2000),
        line(QStringLiteral("Déplacements"), 2000, 6000, 2000)};
    final.paidCents = 20000;
    cases.append({"final", final});

    // The amounts stay positive; the type code is what makes this a credit note. The invoice it
    // refers to is the first case, so number and date must match that one.
    FacturXXML::Input credit = baseInput(QStringLiteral("A-2025-001"));
    credit.typeCode = QStringLiteral("381");
    credit.lines = {line(QStringLiteral("Remboursement : hébergement non utilisé"), 1000, 6000, 2000)};
    credit.referencedInvoice = QStringLiteral("F-2025-001");
    credit.referencedInvoiceDate = QDate(2025, 3, 14);
    cases.append({"credit note", credit});

    // The lines are in dollars, 5 × 400.00 with 400.00 of VAT, while the VAT in euros is given
    // apart as 368.71 and cannot be derived from the lines.
    FacturXXML::Input foreign = baseInput(QStringLiteral("F-2025-006"));
    foreign.currency = QStringLiteral("USD");
    foreign.vatEURCents = 36871;
    foreign.buyer.country = QStringLiteral("US");
    foreign.buyer.postcode = QStringLiteral("10001");
    foreign.buyer.city = QStringLiteral("New York");
    foreign.buyer.vatNumber.clear();
    foreign.lines = {line(QStringLiteral("Consulting"), 5000, 40000, 2000)};
    cases.append({"foreign currency", foreign});

    // The lines keep their rates of 20 % and 5.5 % on purpose of the case: with VAT disabled, the
    // flag has to prevail over them and the total stays 350.00 + 120.00 = 470.00.
    FacturXXML::Input franchise = baseInput(QStringLiteral("2025-007"));
    franchise.vatEnabled = false;
    franchise.vatMention = QStringLiteral("TVA non applicable, art. 293 B du CGI");
    franchise.seller.name = QStringLiteral("Marie Durand");
    franchise.seller.vatNumber.clear();
    franchise.seller.legalInfo.clear();
    franchise.seller.tradingName = QStringLiteral("Marie Durand Photographie");
    franchise.lines = {line(QStringLiteral("Séance photo"), 1000, 35000, 2000),
        line(QStringLiteral("Tirages"), 10000, 1200, 550)};
    cases.append({"franchise", franchise});

    // Negative lines lower the base of their own rate: 900.00 at 20 %, and 67.50 − 17.99 = 49.51
    // at 5.5 %. The last line is itself discounted, from −19.99 to −17.991 before rounding.
    FacturXXML::Input discounts = baseInput(QStringLiteral("F-2025-008"));
    discounts.lines = {line(QStringLiteral("Refonte du site"), 1000, 100000, 2000),
        line(QStringLiteral("Remise fidélité"), 1000, -10000, 2000),
        line(QStringLiteral("Livres"), 3000, 2500, 550, 1000),
        line(QStringLiteral("Geste commercial"), 1000, -1999, 550, 1000)};
    cases.append({"discount lines", discounts});

    return cases;
}

// A one-page PDF as QPdfWriter makes it: classic cross-reference table, trailer with a file identifier.
inline QByteArray renderedPDF(const QString& text = QStringLiteral("Facture F-2025-001"))
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: the painter is destroyed before the writer, which ends the
        // painting and completes the PDF. Reading the buffer inside the block would give a
        // truncated file.
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(text);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Sans"), 14));
        // In device units, at QPdfWriter's default 1200 per inch: half an inch across and two
        // thirds of an inch down.
        painter.drawText(QPointF(600, 800), text);
    }
    return buffer.data();
}

// The PDF rewritten by qpdf, as the document renderer finishes its files.
inline QByteArray rewrittenByQPDF(const QByteArray& pdf, bool objectStreams = false)
{
    QPDF document;
    // qpdf reads from the caller's bytes without copying them, so the array must outlive the QPDF
    // object, as it does here.
    document.processMemoryFile("test", pdf.constData(), size_t(pdf.size()));
    QPDFWriter writer(document);
    writer.setOutputMemory();
    // Generated object streams bring a cross-reference stream instead of the classic table, so the
    // flag selects which of the two structures a test gets.
    writer.setObjectStreamMode(objectStreams ? qpdf_o_generate : qpdf_o_disable);
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    // Copies the bytes, because the qpdf buffer is released when the function returns.
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

} // namespace tavolin::testing
