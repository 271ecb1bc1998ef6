// The detail screen of one quote, invoice or credit note without its window: the texts of its header
// and issue confirmation, and the operations its controls run, each saying what the screen shows next.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Documents/Messaging/MailSender.h"
#include "Documents/Rendering/PrintModel.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <expected>
#include <functional>
#include <optional>

namespace tavolin {

class Company;
class Document;
class StoreContext;

namespace DocumentDetail {

// The issue button and its confirmation, in the wording of the document's kind.
struct IssueTexts {
    QString buttonTitle;
    QString title;
    QString message;
    QString confirmTitle;
};
IssueTexts issueTexts(DocumentKind kind);

// "Devis D-2026-0004 · v3", or "Facture (brouillon)" while there is no number.
QString titleLine(const Document& document, StoreContext& context);
// The same with the quote's version number already known.
QString titleLine(const Document& document, int version);
// The client's name and the document's total in its currency.
QString subtitle(const Document& document);
// The document's total in its currency, or the editor's words when the lines add up past what an
// amount can hold: never a total of zero that is not one.
QString totalText(const Document& document);
QString kindSymbol(DocumentKind kind);
// "Projet de facture" for an invoice project, else the kind and the number ("Devis Brouillon").
QString previewSubtitle(const Document& document);

// The document shown after an operation that produced another one.
struct Selection {
    QUuid document;
    bool inInvoices = false; // shown in the invoices section, where the window goes first
};

// Issues the document; an issued credit note then cancels the invoice it covers. When that second step
// fails the credit note stays issued and the failure is returned.
WorkflowResult<void> issue(Document& document, const Instant& now, StoreContext& context);
// Whether the client paid beyond what the invoice owes once its credit notes are taken off: a numbered
// invoice, or a numbered credit note's invoice, then offers a refund.
bool refundable(Document& document, StoreContext& context);
WorkflowResult<Selection> convertToInvoice(Document& quote, StoreContext& context);
WorkflowResult<Selection> createCreditNote(Document& invoice, StoreContext& context);
// The replacing draft invoice is shown, not the credit note issued on the way.
WorkflowResult<Selection> correct(Document& invoice, const Instant& now, StoreContext& context);
WorkflowResult<Selection> newVersion(Document& quote, const Instant& now, StoreContext& context);
WorkflowResult<Selection> createDeposit(Document& quote, int shareBP, StoreContext& context);
// A draft copy, saved at once: a copy that could not be saved is not kept.
WorkflowResult<Selection> duplicate(const Document& document, StoreContext& context);
// Only a draft goes; a numbered document is refused as already issued.
WorkflowResult<void> deleteDraft(Document& document, StoreContext& context);
WorkflowResult<void> markQuote(
    Document& quote, DocumentStatus status, const Instant& date, StoreContext& context);
WorkflowResult<void> sign(Document& quote, const QByteArray& png, const QString& signer, const Instant& date,
    StoreContext& context);
// The newest version of a superseded quote, else the document itself.
Selection currentVersion(Document& document, StoreContext& context);
// None when the version before this one no longer exists.
std::optional<Selection> previousVersion(const Document& document, StoreContext& context);

// A file leaving the program through the save dialog.
struct ExportFile {
    QByteArray data;
    QString fileName;
};
// The errors are the complete French sentences of the error line.
// The PDF in the document's print language, or in `language` (the one a mail was to carry).
std::expected<ExportFile, QString> pdfExport(
    const Document& document, const Company& company, std::optional<AppLanguage> language = {});
std::expected<ExportFile, QString> facturXExport(const Document& document, const Company& company);

// What the share copy prints: a numbered document or an invoice project has one, a draft quote or
// draft credit note none.
std::optional<PrintModel> shareModel(const Document& document, const Company& company);
// Writes the document's PDF alone in its private "partage-" folder, emptied first so that no file of an
// earlier name stays; none when the document has no share copy or the file could not be written.
// `base` replaces the platform folders (tests).
std::optional<QString> writeShareFile(
    const Document& document, const Company& company, const QString& base = {});
// The same with the share model already made.
std::optional<QString> writeShareFile(
    const Document& document, const PrintModel& model, const QString& base = {});
// A share copy to write, with what it takes from the document read already: a worker writes it
// (writeShareFile) without touching the entity. Requests are numbered as they are made: one that
// ends after a newer request for the same document wrote its copy writes nothing, so that the
// folder never goes back to an older copy.
struct ShareRequest {
    QUuid document;
    QString fileName;
    PrintModel model;
    QString base;
    quint64 order = 0;
};
// Only on the window's thread.
ShareRequest shareRequest(const Document& document, const PrintModel& model, const QString& base = {});
// Any thread. None when the file could not be written, or when a newer request has written its own.
std::optional<QString> writeShareFile(const ShareRequest& request);

// The desktop's programs, replaced by tests.
struct MailRoad {
    DesktopLauncher& launcher;
    QString base; // replaces the platform folders (tests)
};
// What the error line shows after a sending.
struct MailOutcome {
    std::optional<QString> message; // none when all went well
    // Nothing took the mail: the line offers to save the PDF, to send it another way.
    bool offersSaving = false;
};
// Writes the PDF in `language` to a new "envoi-" folder and hands the mail to the mail program. A mail
// taken by the program, or opened as a "mailto:" link, is recorded as sent (a reminder is counted);
// one that nothing took changes nothing of the document. The message says where the attachment
// waits when only the link could be opened, and why nothing was sent otherwise.
MailOutcome sendMail(Document& document, const Company& company, bool isReminder, AppLanguage language,
    const Instant& now, StoreContext& context, const MailRoad& road);

} // namespace DocumentDetail

} // namespace tavolin
