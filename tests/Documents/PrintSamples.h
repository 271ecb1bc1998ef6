// Sample print models: the documents the rendering tests and benchmarks print.
#pragma once

#include "Documents/Rendering/PrintModel.h"
#include "Documents/Rendering/PrintedTexts.h"

#include <QDateTime>
#include <QTimeZone>

namespace tavolin::samples {

// Noon in Paris is 10:00 or 11:00 in UTC, so the date reads the same in both zones; midnight in
// Paris would fall on the day before in UTC.
inline Instant day(int year, int month, int dayOfMonth)
{
    return Instant::fromDateTime(
        QDateTime(QDate(year, month, dayOfMonth), QTime(12, 0), QTimeZone("Europe/Paris")));
}

inline DocumentLine line(const QString& label, qint64 quantityMilli, qint64 unitPriceCents,
    qint64 vatRateBP = 2000, const QString& unit = QStringLiteral("jour"), const QString& details = {},
    qint64 discountBP = 0)
{
    DocumentLine result;
    result.label = label;
    result.quantityMilli = quantityMilli;
    result.unitPriceCents = unitPriceCents;
    result.vatRateBP = vatRateBP;
    result.unit = unit;
    result.details = details;
    result.discountBP = discountBP;
    return result;
}

// Complete seller of the samples. Callers get their own copy and may overwrite fields, as
// franchiseQuote does.
inline PartySnapshot seller()
{
    PartySnapshot party;
    party.name = QStringLiteral("Atelier Lumen SASU");
    party.contactName = QStringLiteral("Lumen Studio");
    party.siren = QStringLiteral("912345678");
    party.siret = QStringLiteral("91234567800017");
    party.apeCode = QStringLiteral("7410Z");
    party.vatNumber = QStringLiteral("FR32912345678");
    party.addressLines = {QStringLiteral("12 rue des Tanneurs"), QStringLiteral("69001 Lyon")};
    party.email = QStringLiteral("bonjour@lumen.example");
    party.phone = QStringLiteral("04 72 00 00 00");
    // Grouped with spaces as on paper; paymentQR accepts it in this form.
    party.iban = QStringLiteral("FR76 3000 6000 0112 3456 7890 189");
    party.bic = QStringLiteral("AGRIFRPP");
    return party;
}

// A business buyer without a delivery address; franchiseQuote fills in a private one instead.
inline PartySnapshot buyer()
{
    PartySnapshot party;
    party.name = QStringLiteral("Durand & Fils");
    party.contactName = QStringLiteral("Claire Durand");
    party.isCompany = true;
    party.siren = QStringLiteral("401234567");
    party.vatNumber = QStringLiteral("FR11401234567");
    party.addressLines = {QStringLiteral("3 avenue Foch"), QStringLiteral("75016 Paris")};
    return party;
}

// An issued services invoice with VAT, from a SASU, payable by transfer with its QR code.
inline PrintModel servicesInvoice(DocumentTemplate look = DocumentTemplate::classic)
{
    PrintModel model;
    model.kind = DocumentKind::invoice;
    model.typeTitle = QStringLiteral("Facture");
    model.number = QStringLiteral("F-2026-0003");
    model.title = QStringLiteral("Refonte du site vitrine");
    model.issueDate = day(2026, 3, 2);
    model.dueDate = day(2026, 4, 1);
    model.serviceStart = day(2026, 2, 2);
    model.serviceEnd = day(2026, 2, 27);
    model.seller = seller();
    model.sellerLegalForm = LegalForm::sasu;
    model.sellerCapitalCents = 100000;
    model.buyer = buyer();
    // Two VAT rates, a discount, a two-line detail and a fractional quantity in one invoice. The
    // lines come to 650.00, 1732.50, 120.00 and 150.00, so 2652.50 before VAT; 500.50 at 20 % and
    // 8.25 at 5.5 % bring it to 3161.25.
    model.lines = {line(QStringLiteral("Atelier de cadrage"), 1000, 65000, 2000, QStringLiteral("jour"),
                       QStringLiteral("Ateliers avec l'équipe marketing\nSynthèse écrite")),
        line(QStringLiteral("Maquettes graphiques"), 3500, 55000, 2000, QStringLiteral("jour"), {}, 1000),
        line(QStringLiteral("Hébergement annuel"), 1000, 12000, 2000, QStringLiteral("forfait")),
        line(QStringLiteral("Livre blanc imprimé"), 10000, 1500, 550, QStringLiteral("unité"))};
    model.paymentTerms = QStringLiteral("Paiement à 30 jours par virement.");
    model.latePenaltyText = QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal.");
    model.discountText = QStringLiteral("Escompte pour paiement anticipé : néant");
    model.footerNote = QStringLiteral("Merci de votre confiance.");
    model.vatEnabled = true;
    model.documentTemplate = look;
    model.registrationMention = QStringLiteral("RCS Lyon 912 345 678");
    model.insuranceMention = QStringLiteral("MMA, contrat 123456, France entière");
    model.purchaseOrder = QStringLiteral("BC-7781");
    model.paymentLink = QStringLiteral("https://pay.example/i/F-2026-0003");
    // Built from the seller, lines and number of the model, so it has to come after they are set.
    // Samples that start from this one and change any of these must clear the code or make it
    // again.
    model.paymentQR = PrintModelRules::paymentQR({DocumentKind::invoice, false, true, QStringLiteral("EUR"),
        model.seller, totalInclVATCents(model.lines, true).value(), 0, model.number});
    return model;
}

// A quote to a private customer for goods, from a sole trader under the VAT franchise.
inline PrintModel franchiseQuote(DocumentTemplate look = DocumentTemplate::classic)
{
    PrintModel model;
    model.kind = DocumentKind::quote;
    model.typeTitle = QStringLiteral("Devis");
    model.number = QStringLiteral("D-2026-0007");
    // No earlier quote exists for this sample, so the note is written from a version number and a
    // date instead of a chain of source IDs.
    model.versionNote = versionNoteText(2, day(2026, 1, 10), AppLanguage::french);
    model.issueDate = day(2026, 1, 20);
    model.dueDate = day(2026, 2, 19);
    // Takes the whole sample seller, then replaces what does not fit a sole trader without a VAT
    // number; the assignments below must follow this copy. The SIREN, address and bank details
    // stay.
    model.seller = seller();
    model.seller.name = QStringLiteral("Marie Lefèvre EI");
    model.seller.contactName = QString();
    model.seller.vatNumber = QString();
    model.sellerLegalForm = LegalForm::ei;
    model.buyer.name = QStringLiteral("Paul Martin");
    model.buyer.isCompany = false;
    model.buyer.addressLines = {QStringLiteral("8 chemin des Vignes"), QStringLiteral("33000 Bordeaux")};
    model.buyer.deliveryAddress = QStringLiteral("Atelier, 10 chemin des Vignes, 33000 Bordeaux");
    // Every line has a zero rate to agree with VAT being off, so the total is simply 1800.00 +
    // 90.00 = 1890.00.
    model.lines = {line(QStringLiteral("Table en chêne massif"), 1000, 180000, 0, QStringLiteral("unité"),
                       QStringLiteral("Plateau 200 × 90 cm, finition huilée")),
        line(QStringLiteral("Livraison et installation"), 1000, 9000, 0, QStringLiteral("forfait"))};
    model.vatEnabled = false;
    // Set directly, without going through vatMention(); the article fits the issue date, which
    // lies before 2027.
    model.vatMention = QStringLiteral("TVA non applicable, art. 293 B du CGI");
    model.operationCategory = OperationCategory::goods;
    model.documentTemplate = look;
    model.notes = QStringLiteral("Délai de fabrication : six semaines après acceptation.");
    return model;
}

// A credit note in US dollars printed in English.
inline PrintModel foreignCreditNote(DocumentTemplate look = DocumentTemplate::classic)
{
    // Everything not replaced below comes from the invoice, including its dates, its parties and
    // the French payment terms and footer.
    PrintModel model = servicesInvoice(look);
    model.kind = DocumentKind::creditNote;
    model.language = AppLanguage::english;
    model.typeTitle
        = documentTypeTitle(DocumentKind::creditNote, InvoiceType::standard, AppLanguage::english);
    model.number = QStringLiteral("A-2026-0001");
    model.currency = QStringLiteral("USD");
    model.lines = {line(QStringLiteral("Refund of the design workshop"), 1000, 65000, 2000)};
    // The copied code asks for the invoice's total in euros; paymentQR would give none for a
    // credit note or for dollars.
    model.paymentQR.reset();
    model.paymentLink.clear();
    model.purchaseOrder.clear();
    return model;
}

// A deposit invoice, partly paid, without number yet (an invoice project).
inline PrintModel depositProject(DocumentTemplate look = DocumentTemplate::classic)
{
    PrintModel model = servicesInvoice(look);
    model.typeTitle = QStringLiteral("Facture d'acompte");
    model.number = projectNumberText(AppLanguage::french);
    // Both flags are set by hand, since nothing here derives them from the missing number.
    model.isDraft = true;
    model.isProject = true;
    model.lines = {line(QStringLiteral("Acompte de 30 % sur devis D-2026-0007"), 1000, 57000, 2000,
        QStringLiteral("forfait"))};
    // 570.00 plus 20 % VAT is 684.00, so 584.00 is still due after this payment.
    model.paidCents = 10000;
    // The copied code and link belong to the numbered invoice F-2026-0003; PrintModel::of gives a
    // project neither.
    model.paymentQR.reset();
    model.paymentLink.clear();
    return model;
}

// An invoice of `count` lines, some with details and discounts.
inline PrintModel longInvoice(int count, DocumentTemplate look = DocumentTemplate::classic)
{
    PrintModel model = servicesInvoice(look);
    model.lines.clear();
    // A count of zero leaves the invoice without lines, as the sample's own were cleared.
    for (int i = 0; i < count; ++i) {
        model.lines.append(line(QStringLiteral("Prestation n° %1").arg(i + 1), 1000 + (i % 4) * 500,
            12000 + i * 10, i % 5 == 0 ? 550 : 2000, QStringLiteral("heure"),
            i % 7 == 0 ? QStringLiteral("Intervention sur site, compte rendu joint") : QString(),
            i % 9 == 0 ? 500 : 0));
    }
    // Made again because the copied code still carries the total of the four lines that were
    // cleared.
    model.paymentQR = PrintModelRules::paymentQR({DocumentKind::invoice, false, true, QStringLiteral("EUR"),
        model.seller, totalInclVATCents(model.lines, true).value(), 0, model.number});
    return model;
}

} // namespace tavolin::samples
