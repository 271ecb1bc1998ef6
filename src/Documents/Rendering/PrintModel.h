// Everything one printed quote, invoice or credit note shows, decided once before drawing.
#pragma once

#include "Documents/Rendering/PrintTypes.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

class Company;

// A plain value: the page parts read nothing else, and two models compare equal exactly when every
// printed respect is the same, which is what the render cache keys on.
struct PrintModel {
    DocumentKind kind = DocumentKind::invoice;
    QString typeTitle;
    AppLanguage language = AppLanguage::french;
    QString currency = QStringLiteral("EUR");
    QString number;
    bool isDraft = false;
    bool isProject = false;
    bool isSuperseded = false;
    std::optional<QString> versionNote;
    QString title;
    Instant issueDate;
    Instant dueDate;
    std::optional<Instant> serviceStart;
    std::optional<Instant> serviceEnd;
    PartySnapshot seller;
    LegalForm sellerLegalForm = LegalForm::ei;
    qint64 sellerCapitalCents = 0;
    PartySnapshot buyer;
    QList<DocumentLine> lines;
    QString notes;
    QString paymentTerms;
    QString vatMention;
    QString latePenaltyText;
    QString discountText;
    std::optional<QString> latePenaltyTranslation;
    std::optional<QString> discountTranslation;
    QString footerNote;
    qint64 paidCents = 0;
    qint64 creditedCents = 0; // what an invoice's credit notes took off it
    bool vatEnabled = true;
    std::optional<qint64> vatEURCents; // the VAT in euros of a foreign-currency document with VAT
    DocumentTemplate documentTemplate = DocumentTemplate::classic; // `template` in the model's vocabulary
    NamedColor accentColor = NamedColor::indigo;
    bool showNameWithLogo = true;
    QString registrationMention;
    QString insuranceMention;
    QString purchaseOrder;
    OperationCategory operationCategory = OperationCategory::services;
    bool vatOnDebits = false;
    QString paymentLink;
    std::optional<QString> paymentQR;
    std::optional<QByteArray> signatureData;
    QString signerName;
    std::optional<Instant> signedAt;

    bool operator==(const PrintModel&) const = default;

    // The model of a document printed with the company, in `language` or else the document's own
    // print language. The brand and an earlier quote version are found through the document's store
    // context; a detached document has neither.
    static PrintModel of(
        const Document& document, const Company& company, std::optional<AppLanguage> language = std::nullopt);
};

// The pieces of building a model that are pure computations over values; the reading of the
// document, company and brand entities feeds them.
namespace PrintModelRules {

// The old wording of the discount mention prints as the current one.
QString currentDiscountWording(const QString& text);

// The company's footer and its translation, each kept when it holds more than white space, joined by " / ".
QString footerNote(const QString& companyFooter, const QString& translatedFooter);

// The brand's template when it names one, else the company's, else classic.
DocumentTemplate resolvedTemplate(
    const std::optional<QString>& brandTemplateRaw, const QString& companyTemplateRaw);

// The brand's colour when it names one; indigo without a brand or for an unknown name.
NamedColor resolvedAccent(const std::optional<QString>& brandColorRaw);

struct VATMentionInput {
    bool vatEnabled = true;
    bool editable = true;
    bool companyVATFranchise = false;
    QString companyMention;
    Instant issueDate;
    QString frozenMention; // stored on the document: frozen at issue, or the exemption chosen in the editor
};

// Empty with VAT; the live company's franchise mention while editable; the document's own otherwise
// (frozen at issue, or for a registered seller the exemption chosen on the document).
QString vatMention(const VATMentionInput& input);

// The translation printed beside a late-payment or discount mention. With the translations frozen
// on the document (an issued document printed in its own language): the stored one when not empty,
// else the standard mention's; otherwise the company's text for the language (none in French).
std::optional<QString> mentionTranslation(bool frozenTranslationsApply,
    const std::optional<QString>& storedTranslation, const QString& frenchMention,
    const std::optional<QString>& companyText, AppLanguage language);

struct PaymentQRInput {
    DocumentKind kind = DocumentKind::invoice;
    bool isProject = false;
    bool showPaymentQR = false;
    QString currencyCode;
    PartySnapshot seller;
    qint64 totalCents = 0;
    qint64 paidCents = 0;
    QString number;
    qint64 creditedCents = 0; // what the invoice's credit notes took off it
};

// The EPC payment text of an invoice in euros still to be paid, or nothing.
std::optional<QString> paymentQR(const PaymentQRInput& input);

struct FileNameInput {
    QString buyerName;
    bool isProject = false;
    QString typeTitleOfStandardKind; // "Facture", "Devis", "Avoir" in the print language
    QString projectTitle; // "Projet de facture" in the print language
    QString numberOrDraftWord;
    int versionNumber = 1;
};

// "Devis D-2026-0007 v3 - Durand - Fils.pdf".
QString fileName(const FileNameInput& input);

} // namespace PrintModelRules

} // namespace tavolin
