/*
 * Runs the operations behind a document's detail screen and words its header. Most operations hand
 * the work to DocumentWorkflow and turn the document it returns into a Selection, so the screen
 * gets an id to show or the engine's error. Exports and the share copy draw their PDF through
 * DocumentPDF or FacturX and give back bytes or text instead. A share copy takes two steps,
 * shareRequest on the window's thread and writeShareFile on any thread, joined by a running number
 * that decides which request may write.
 */
#include "Documents/Detail/DocumentDetail.h"

#include "Documents/EInvoicing/FacturXDocument.h"
#include "Documents/EInvoicing/FacturXError.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Messaging/DocumentMail.h"
#include "Documents/Messaging/ExportNaming.h"
#include "Documents/Messaging/TransferFolder.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QHash>
#include <atomic>
#include <mutex>

namespace tavolin::DocumentDetail {

namespace {

// Dereferences the pointer at once, so it must not be null; previousVersion tests its own before
// calling.
Selection select(const Document* document, bool inInvoices = false)
{
    return Selection{document->id(), inInvoices};
}

// Passes an engine error on as it is and reads the document only on success. The Selection holds
// the id alone, so it keeps no pointer to the entity.
WorkflowResult<Selection> selecting(const WorkflowResult<Document*>& result, bool inInvoices = false)
{
    if (!result) return std::unexpected(result.error());
    return select(*result, inInvoices);
}

} // namespace

// clang-format off
IssueTexts issueTexts(DocumentKind kind)
{
    // No default case: each kind is named, and the invoice breaks out to the return below, which
    // also gives the function a value on every path.
    switch (kind) {
    case DocumentKind::quote:
        return {L("Émettre"), L("Émettre ce devis ?"),
            L("Il reçoit son numéro. Vous pourrez encore le modifier tant qu'il n'est ni accepté, ni refusé, ni facturé ; une fois envoyé, une modification crée une nouvelle version."),
            L("Émettre")};
    case DocumentKind::creditNote:
        return {L("Valider l'avoir"), L("Valider cet avoir ?"),
            L("Il reçoit son numéro définitif et ne pourra plus être modifié ni supprimé. La facture qu'il annule passe à « Annulée » s'il en couvre tout le montant."),
            L("Valider")};
    case DocumentKind::invoice:
        break;
    }
    return {L("Valider la facture"), L("Valider cette facture ?"),
        L("Elle reçoit son numéro définitif et ne pourra plus être modifiée ni supprimée. Pour la corriger ensuite : « Corriger » (avoir d'annulation et nouvelle facture)."),
        L("Valider")};
}
// clang-format on

QString titleLine(const Document& document, StoreContext& context)
{
    return titleLine(document, versionNumber(document, context));
}

// Version 1 gets no suffix, so a first version reads as plain kind and number; version 3 adds " ·
// v3".
QString titleLine(const Document& document, int version)
{
    const DocumentKind documentKind = kind(document);
    // Without a number the title ends here and the version is ignored.
    if (!document.number()) return L("%1 (brouillon)").arg(label(documentKind));
    QString title = label(documentKind) + u' ' + displayNumber(document);
    if (version >= 2) title += QStringLiteral(" · ") + L("v%1").arg(version);
    return title;
}

QString subtitle(const Document& document)
{
    return clientName(document) + QStringLiteral(" · ") + totalText(document);
}

QString totalText(const Document& document)
{
    // A failed sum must stay distinct from a real zero, hence the test instead of a fallback
    // amount.
    const MoneyResult total = totalCents(document);
    if (!total) return L("montant trop grand");
    return NumberFormats::currencyText(*total, document.currencyCode(), AppLanguage::current().locale());
}

QString kindSymbol(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::quote:
        return QStringLiteral("doc.text");
    case DocumentKind::creditNote:
        return QStringLiteral("arrow.uturn.backward.circle");
    case DocumentKind::invoice:
        break;
    }
    return QStringLiteral("doc.richtext");
}

QString previewSubtitle(const Document& document)
{
    // Tested first, because the general wording below would give a project its kind and number
    // instead.
    if (isProject(document)) return L("Projet de facture");
    return label(kind(document)) + u' ' + displayNumber(document);
}

bool refundable(Document& document, StoreContext& context)
{
    const DocumentKind documentKind = kind(document);
    // Drafts and quotes are ruled out before the engine is asked for an invoice.
    if (!document.number()
        || (documentKind != DocumentKind::invoice && documentKind != DocumentKind::creditNote))
        return false;
    // Null when there is no invoice to refund. That case and an amount that cannot be computed
    // both answer false, the latter through value_or(0).
    Document* invoice = DocumentWorkflow::refundedInvoice(document, context);
    return invoice && refundableCents(*invoice, context).value_or(0) > 0;
}

WorkflowResult<void> issue(Document& document, const Instant& now, StoreContext& context)
{
    // Issuing comes first and its failure ends the function, so no invoice is cancelled on behalf
    // of a credit note that was not issued.
    TRY_CHECK(DocumentWorkflow::issue(document, now, context));
    if (kind(document) == DocumentKind::creditNote)
        TRY_CHECK(DocumentWorkflow::cancelCreditedInvoice(document, context));
    return {};
}

WorkflowResult<Selection> convertToInvoice(Document& quote, StoreContext& context)
{
    // The result is an invoice made from a quote, so the Selection asks for the invoices section;
    // createDeposit does the same.
    return selecting(DocumentWorkflow::convertToInvoice(quote, context), true);
}

WorkflowResult<Selection> createCreditNote(Document& invoice, StoreContext& context)
{
    return selecting(DocumentWorkflow::createCreditNote(invoice, context));
}

WorkflowResult<Selection> correct(Document& invoice, const Instant& now, StoreContext& context)
{
    return selecting(DocumentWorkflow::correct(invoice, now, context));
}

WorkflowResult<Selection> newVersion(Document& quote, const Instant& now, StoreContext& context)
{
    return selecting(DocumentWorkflow::newVersion(quote, now, context));
}

WorkflowResult<Selection> createDeposit(Document& quote, int shareBP, StoreContext& context)
{
    return selecting(DocumentWorkflow::createDeposit(quote, shareBP, context), true);
}

WorkflowResult<Selection> duplicate(const Document& document, StoreContext& context)
{
    // Opened before the copy is made, so that the scope given to saveScope spans it. The Selection
    // is built after the save: a failed save returns its error and no id.
    StoreContext::ChangeScope scope(context);
    Document* copy = DocumentWorkflow::duplicate(document, context);
    TRY_CHECK(DocumentWorkflow::saveScope(context, scope));
    return select(copy);
}

WorkflowResult<void> deleteDraft(Document& document, StoreContext& context)
{
    // Tested before deleteDocument is reached, whatever the document's kind.
    if (document.number()) return std::unexpected(WorkflowError(WorkflowError::notDraft));
    return DocumentWorkflow::deleteDocument(document, context);
}

WorkflowResult<void> markQuote(
    Document& quote, DocumentStatus status, const Instant& date, StoreContext& context)
{
    return DocumentWorkflow::setQuoteStatus(quote, status, date, context);
}

WorkflowResult<void> sign(
    Document& quote, const QByteArray& png, const QString& signer, const Instant& date, StoreContext& context)
{
    return DocumentWorkflow::acceptWithSignature(quote, png, signer, date, context);
}

Selection currentVersion(Document& document, StoreContext& context)
{
    // The prefix names the function of the outer namespace; unqualified, lookup would also find
    // this one of the same name.
    return select(tavolin::currentVersion(document, context));
}

std::optional<Selection> previousVersion(const Document& document, StoreContext& context)
{
    const Document* previous = tavolin::previousVersion(document, context);
    if (!previous) return std::nullopt;
    return select(previous);
}

std::expected<ExportFile, QString> pdfExport(
    const Document& document, const Company& company, std::optional<AppLanguage> language)
{
    // The same language goes to the drawing and to the file name, so that the two match.
    const auto data = DocumentPDF::data(document, company, language);
    if (!data) return std::unexpected(message(data.error()));
    return ExportFile{*data, DocumentPDF::fileName(document, language)};
}

std::expected<ExportFile, QString> facturXExport(const Document& document, const Company& company)
{
    const auto data = FacturX::makePDF(document, company);
    if (!data) return std::unexpected(message(data.error()));
    return ExportFile{*data, facturXFileName(DocumentPDF::fileName(document))};
}

std::optional<PrintModel> shareModel(const Document& document, const Company& company)
{
    // A numbered quote passes on its number and an invoice project on the second test; a draft
    // quote fails both and gets no model.
    if (!document.number() && !isProject(document)) return std::nullopt;
    return PrintModel::of(document, company);
}

std::optional<QString> writeShareFile(const Document& document, const Company& company, const QString& base)
{
    const std::optional<PrintModel> model = shareModel(document, company);
    if (!model) return std::nullopt;
    return writeShareFile(document, *model, base);
}

std::optional<QString> writeShareFile(const Document& document, const PrintModel& model, const QString& base)
{
    return writeShareFile(shareRequest(document, model, base));
}

ShareRequest shareRequest(const Document& document, const PrintModel& model, const QString& base)
{
    // One counter for all documents, starting at 0, so the first request carries 1. The atomic
    // pre-increment gives each request its own number.
    static std::atomic<quint64> requests{0};
    return {document.id(), DocumentPDF::fileName(document), model, base, ++requests};
}

std::optional<QString> writeShareFile(const ShareRequest& request)
{
    // Drawn before the folder is taken: the drawing is the long part, and writes of other documents
    // need not wait for it.
    const auto data = DocumentPDF::data(request.model);
    // One lock for all documents guards the table and stays held until the file is written, so two
    // workers cannot mix their steps in one folder.
    static std::mutex lock;
    static QHash<QUuid, quint64> written; // the newest request that wrote each document's folder
    std::lock_guard guard(lock);
    // A document not seen before gets 0 here, below the numbers shareRequest gives out. The
    // reference stays valid because nothing else is inserted while the lock is held.
    quint64& newest = written[request.document];
    // Say requests 4 and 5 concern one document and 5 gets the lock first: 4 then finds 5 recorded
    // and leaves without touching the folder.
    if (newest > request.order) return std::nullopt;
    newest = request.order;
    const auto folder = TransferFolder::sharingFolder(request.document, request.base);
    if (!folder) return std::nullopt;
    // A failed drawing is looked at only now, after its number is recorded and the folder taken,
    // so an older request cannot bring back its copy afterwards.
    if (!data) return std::nullopt;
    const auto file = TransferFolder::writeFile(*folder, request.fileName, *data);
    if (!file) return std::nullopt;
    return *file;
}

MailOutcome sendMail(Document& document, const Company& company, bool isReminder, AppLanguage language,
    const Instant& now, StoreContext& context, const MailRoad& road)
{
    // Each failure returns before the next step, so nothing is handed over without a PDF and a
    // prepared draft. The language serves the drawing, the draft and the file name alike.
    const auto pdf = DocumentPDF::data(document, company, language);
    if (!pdf) return {L("Le PDF n'a pas pu être préparé.") + u' ' + message(pdf.error())};
    const auto draft = DocumentMail::prepareSending(
        document, company, isReminder, language, *pdf, DocumentPDF::fileName(document, language), road.base);
    if (!draft) return {L("Le PDF n'a pas pu être préparé.") + u' ' + message(draft.error())};
    // The hand-over comes before markSent because it decides whether there is a sending to record.
    // If the recording then fails, the mail may already be with the mail program, and the line
    // shows that error without offering to save.
    const MailSender::HandOver handed = MailSender::handOver(*draft, road.launcher, road.base);
    // Neither the mail program nor a link took the mail: returning here skips markSent, and this
    // is the one outcome that sets offersSaving.
    if (!handed.composed && !handed.openedLink) return {handed.message, true};
    // A link opened without its attachment still brings the mail before the user: it counts as sent,
    // and the line says where the file to attach waits.
    if (const auto sent = DocumentWorkflow::markSent(document, isReminder, now, context); !sent)
        return {sent.error().message()};
    // An empty text becomes no message at all, since the outcome signals success by an absent
    // value.
    if (handed.message.isEmpty()) return {};
    return {handed.message};
}

} // namespace tavolin::DocumentDetail
