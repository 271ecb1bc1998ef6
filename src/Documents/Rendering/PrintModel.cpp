/*
 * Gathers what a printed page needs into one plain value, so that drawing has no need to go back
 * to the store. PrintModel::of reads the document, company and brand, and passes bare values to
 * the PrintModelRules functions, which decide wording, template, colour and payment code without
 * touching an entity. Whether the document is still editable steers several choices: the company's
 * live texts are used while it is, the document's own copies afterwards. Some fields are inputs to
 * later ones, so the order of the assignments matters.
 */
#include "Documents/Rendering/PrintModel.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Rendering/PaymentQR.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Foundation/FileNames.h"
#include "Foundation/Money.h"
#include "Foundation/Trimming.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Company.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

namespace tavolin::PrintModelRules {

// The match is exact, so a discount text that the company wrote itself, even one differing by a
// single space, comes back untouched.
QString currentDiscountWording(const QString& text)
{
    if (text == QStringLiteral("Pas d'escompte pour paiement anticipé."))
        return QStringLiteral("Escompte pour paiement anticipé : néant");
    return text;
}

// Trimming only decides whether a part counts; the part itself is joined as written. "A" with a
// blank translation gives "A" without a separator, and two blank parts give an empty string.
QString footerNote(const QString& companyFooter, const QString& translatedFooter)
{
    QStringList kept;
    for (const QString& part : {companyFooter, translatedFooter}) {
        if (!trimmedBlanks(part).isEmpty()) kept.append(part);
    }
    return kept.join(QStringLiteral(" / "));
}

DocumentTemplate resolvedTemplate(
    const std::optional<QString>& brandTemplateRaw, const QString& companyTemplateRaw)
{
    // A brand whose stored name is unknown falls through to the company's template, unlike the
    // accent colour below, which goes straight to indigo.
    if (brandTemplateRaw) {
        if (const auto chosen = fromRaw<DocumentTemplate>(*brandTemplateRaw)) return *chosen;
    }
    return fromRawOr(companyTemplateRaw, DocumentTemplate::classic);
}

NamedColor resolvedAccent(const std::optional<QString>& brandColorRaw)
{
    return brandColorRaw ? fromRawOr(*brandColorRaw, NamedColor::indigo) : NamedColor::indigo;
}

QString vatMention(const VATMentionInput& input)
{
    // The order of the tests matters: VAT silences any mention first, and the company's live
    // wording is used only when the document is editable and the company is under the franchise.
    // An editable document of a registered seller therefore still prints the mention stored on it.
    if (input.vatEnabled) return {};
    if (!input.editable || !input.companyVATFranchise) return input.frozenMention;
    return vatExemptionMention(input.companyMention, input.issueDate);
}

std::optional<QString> mentionTranslation(bool frozenTranslationsApply,
    const std::optional<QString>& storedTranslation, const QString& frenchMention,
    const std::optional<QString>& companyText, AppLanguage language)
{
    // Without frozen translations the stored one is ignored, so an issued document reprinted in
    // another language takes the company's present text. With them the company's text is ignored,
    // and later edits to it cannot alter the document in its own language.
    if (!frozenTranslationsApply) return language == AppLanguage::french ? std::nullopt : companyText;
    if (storedTranslation && !storedTranslation->isEmpty()) return storedTranslation;
    return standardMentionTranslation(frenchMention, language);
}

std::optional<QString> paymentQR(const PaymentQRInput& input)
{
    if (input.kind != DocumentKind::invoice || input.isProject || !input.showPaymentQR
        || input.currencyCode != QStringLiteral("EUR"))
        return std::nullopt;
    // The amount asked for takes credit notes and earlier payments into account. When it cannot be
    // computed there is no code at all, rather than one with a wrong sum.
    const MoneyResult due = DocumentFields::openCents(input.totalCents, input.creditedCents, input.paidCents);
    if (!due) return std::nullopt;
    return epcPaymentPayload(input.seller.name, input.seller.iban, input.seller.bic, *due, input.number);
}

// A quote "D-2026-0007" at version 3 for Durand starts as "Devis D-2026-0007 v3 - Durand"; version
// 1 gets no suffix. A project uses its title alone, without number or version, and an empty buyer
// name leaves out the dash too.
QString fileName(const FileNameInput& input)
{
    const QString customer = input.buyerName;
    QString base;
    if (input.isProject) {
        base = input.projectTitle;
    } else {
        base = input.typeTitleOfStandardKind + u' ' + input.numberOrDraftWord;
        if (input.versionNumber >= 2) base += QStringLiteral(" v%1").arg(input.versionNumber);
    }
    if (!customer.isEmpty()) base += QStringLiteral(" - ") + customer;
    // Names and numbers come from the store: the name must stay in its folder and survive any disk.
    return FileNames::portable(base, QStringLiteral("pdf"));
}

} // namespace tavolin::PrintModelRules

namespace tavolin {

PrintModel PrintModel::of(
    const Document& document, const Company& company, std::optional<AppLanguage> language)
{
    const AppLanguage ownLanguage = printLanguage(document);
    const AppLanguage printed = language.value_or(ownLanguage);
    const bool editable = tavolin::isEditable(document);
    // The translations frozen at issue belong to the document's own language.
    const bool frozenTranslations = !editable && printed == ownLanguage;
    StoreContext* context = document.context();
    const Brand* brand = brandWithID(document.brandID(), fetchBrands(context));

    PrintModel model;
    model.kind = tavolin::kind(document);
    model.typeTitle = documentTypeTitle(model.kind, document.invoiceType(), printed);
    model.language = printed;
    model.currency = document.currencyCode();
    // Any document without a number is a draft, whatever its kind. The number field is then filled
    // with a wording in the printed language, so it is not a sign that a real number exists.
    model.isDraft = !document.number();
    model.isProject = tavolin::isProject(document);
    model.number
        = document.number().value_or(model.isProject ? projectNumberText(printed) : draftText(printed));
    model.isSuperseded = status(document) == DocumentStatus::superseded;
    // The note needs the earlier quote's issue date, so it stays absent when the document has no
    // context or the source can no longer be found.
    if (model.kind == DocumentKind::quote && document.sourceID()) {
        if (const Document* previous = context ? previousVersion(document, *context) : nullptr)
            model.versionNote
                = versionNoteText(versionNumber(document, *context), previous->issueDate(), printed);
    }
    model.title = document.title();
    model.issueDate = document.issueDate();
    model.dueDate = document.dueDate();
    model.serviceStart = document.serviceStart();
    model.serviceEnd = document.serviceEnd();
    model.seller = sellerSnapshot(document, company);
    model.sellerLegalForm = tavolin::sellerLegalForm(document, company);
    model.sellerCapitalCents = tavolin::sellerShareCapital(document, company).value_or(0);
    if (const auto buyer = buyerSnapshot(document)) {
        model.buyer = *buyer;
    } else {
        model.buyer = PartySnapshot{};
        model.buyer.isCompany = true;
    }
    model.lines = document.lines();
    model.notes = document.notes();
    model.paymentTerms = document.paymentTerms();
    // The values are matched to VATMentionInput by position. The company's mention and the
    // document's own are both strings, so swapping them would still compile.
    model.vatMention = PrintModelRules::vatMention({document.vatEnabled(), editable, company.vatFranchise(),
        company.vatMention(), document.issueDate(), document.vatMention()});
    model.latePenaltyText = editable ? company.latePenaltyText() : document.latePenaltyText();
    model.discountText = PrintModelRules::currentDiscountWording(
        editable ? company.discountText() : document.discountText());
    // Both translations are looked up from the French text set just above, so those assignments
    // must come first.
    model.latePenaltyTranslation = PrintModelRules::mentionTranslation(frozenTranslations,
        document.latePenaltyTranslation(), model.latePenaltyText,
        CompanyTexts::documentText(company, CompanyTextKind::latePenalty, printed), printed);
    model.discountTranslation = PrintModelRules::mentionTranslation(frozenTranslations,
        document.discountTranslation(), model.discountText,
        CompanyTexts::documentText(company, CompanyTextKind::discount, printed), printed);
    model.footerNote = PrintModelRules::footerNote(company.footerNote(),
        CompanyTexts::documentText(company, CompanyTextKind::footer, printed).value_or(QString()));
    const qint64 paid = tavolin::paidCents(document).value_or(0);
    model.paidCents = model.kind == DocumentKind::invoice ? paid : 0;
    // Credit notes are looked up through the store context, so a detached invoice keeps the
    // default of 0.
    if (model.kind == DocumentKind::invoice && document.context())
        model.creditedCents = tavolin::creditedCents(document, *document.context()).value_or(0);
    model.vatEnabled = document.vatEnabled();
    // The euro amount is left absent for a document already in euros or without VAT.
    if (model.vatEnabled && model.currency != u"EUR") model.vatEURCents = document.vatEURCents();
    // Without a brand both lookups receive nothing: the template then comes from the company,
    // while the colour becomes indigo, since the company has no say in it.
    model.documentTemplate = PrintModelRules::resolvedTemplate(
        brand ? std::optional(brand->documentTemplateRaw()) : std::nullopt, company.documentTemplateRaw());
    model.accentColor
        = PrintModelRules::resolvedAccent(brand ? std::optional(brand->colorRaw()) : std::nullopt);
    model.showNameWithLogo = brand ? brand->showNameWithLogo() : company.showNameWithLogo();
    model.registrationMention = trimmedBlanks(company.registrationMention());
    model.insuranceMention = trimmedBlanks(company.insuranceMention());
    model.purchaseOrder = trimmedBlanks(document.purchaseOrderReference());
    model.operationCategory = tavolin::operationCategory(document, company);
    // While editable, the company's option counts only if the document bears VAT; afterwards the
    // document's own flag is taken as it stands.
    model.vatOnDebits = editable ? document.vatEnabled() && company.vatOnDebits() : document.vatOnDebits();
    model.paymentLink
        = model.kind == DocumentKind::invoice && !model.isProject ? document.paymentLink() : QString();
    // A total that cannot be computed prints no QR code; the renderer then refuses the document.
    if (const MoneyResult total = tavolin::totalCents(document)) {
        // Seller, number and credited amount are read back from the model and must be filled by
        // now. The input is positional too: total, paid and credited are all plain integers, so a
        // change of field order would mix them up silently.
        model.paymentQR = PrintModelRules::paymentQR({model.kind, model.isProject, company.showPaymentQR(),
            model.currency, model.seller, *total, paid, model.number, model.creditedCents});
    }
    model.signatureData = document.signatureData();
    model.signerName = document.signerName();
    model.signedAt = document.signedAt();
    return model;
}

} // namespace tavolin
