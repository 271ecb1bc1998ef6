/*
 * Takes quotes, invoices and credit notes through their life: creation, numbering, sending,
 * acceptance, deposits, payments, refunds, corrections and new quote versions. The operations that
 * save open a change scope, alter objects in the store context and go through saveScope, which
 * commits the scope only once the save has succeeded; an error on the way returns before that.
 * Helpers such as make, issueUnsaved, creditNoteUnsaved and addPayment do not save, so that
 * several steps can share one save. Documents point at the one they came from through their source
 * id, and the functions at the end walk those links to find the versions of a quote.
 */
#include "Documents/Engine/DocumentWorkflow.h"

#include "Documents/Engine/CompanyTexts.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Engine/QuoteVersions.h"
#include "Documents/Engine/VATExemption.h"
#include "Foundation/DocumentTemplate.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Foundation/Try.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdlib>

namespace tavolin {

namespace {

using Scope = StoreContext::ChangeScope;

// Turns a failed money calculation into the workflow's overflow error, which TRY_ASSIGN can pass
// up to the caller. An amount that does not fit thus stops the whole operation instead of being
// stored wrong.
WorkflowResult<qint64> money(MoneyResult result)
{
    if (!result) return std::unexpected(WorkflowError(WorkflowError::amountOverflow));
    return *result;
}

// The qualified call is needed because the parameter, like local variables in several functions
// below, has the name of the function it would hide.
bool isStatus(const Document& document, DocumentStatus status)
{
    return tavolin::status(document) == status;
}

// Takes the list by value, so the source document's lines keep their ids; a copied line must not
// share its identity with the line it came from.
QList<DocumentLine> withNewIDs(QList<DocumentLine> lines)
{
    for (DocumentLine& line : lines)
        line.id = QUuid::createUuid();
    return lines;
}

Instant startOfToday(const Calendar& calendar)
{
    return calendar.startOfDay(calendar.day(Instant::now()));
}

// Counts calendar days, not blocks of 24 hours, so a change to or from summer time cannot move the
// result to a neighbouring day. A date outside what QDate can hold gives back the start unchanged.
Instant addingDays(const Instant& start, qint64 days, const Calendar& calendar)
{
    const QDate day = calendar.day(start).addDays(days);
    return day.isValid() ? calendar.startOfDay(day) : start;
}

// Whole calendar days from the day of `from` to the day of `to`.
qint64 daysBetween(const Instant& from, const Instant& to, const Calendar& calendar)
{
    return calendar.day(from).daysTo(calendar.day(to));
}

// The year and sequence a numbered document holds; read from its number text when the stored
// fields are missing, so that no number given earlier is ever given again.
std::optional<std::pair<qint64, qint64>> yearAndSequence(const Document& document, DocumentKind kind)
{
    // Both fields must be there: a year without its sequence, or the reverse, sends the reading to
    // the number text.
    if (document.numberYear() && document.numberSequence())
        return std::pair{*document.numberYear(), *document.numberSequence()};
    const std::optional<QString> number = document.number();
    if (!number) return std::nullopt;
    // With F as the prefix of the kind, "F-2025-0003" reads as year 2025 and sequence 3. The
    // sequence may have any number of digits, so numbers past 9999 are still recognised.
    static const QRegularExpression pattern(QStringLiteral("^([A-Z])-(\\d{4})-(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(*number);
    if (!match.hasMatch() || match.captured(1) != numberPrefix(kind)) return std::nullopt;
    bool yearRead = false;
    bool sequenceRead = false;
    const qint64 year = match.captured(2).toLongLong(&yearRead);
    const qint64 sequence = match.captured(3).toLongLong(&sequenceRead);
    // The pattern only proves that these are digits; a sequence too long for 64 bits fails to
    // convert and counts as not read.
    if (!yearRead || !sequenceRead) return std::nullopt;
    return std::pair{year, sequence};
}

// The numbered documents of a kind, only when every one of them could be read: a document left out
// would let its number be given again.
WorkflowResult<QList<Document*>> readableNumberedDocuments(DocumentKind kind, StoreContext& context)
{
    // Keeps the cause from the store beside the numbering error, so the caller can tell why the
    // numbers could not be read.
    auto unreadable = [](StoreError cause) {
        WorkflowError error(WorkflowError::numberingUnreadable);
        error.storeError = cause;
        return std::unexpected(error);
    };
    const auto documents = context.fetchChecked<Document>(DocumentWorkflow::numberedDocumentsPredicate(kind));
    if (!documents) return unreadable(documents.error());
    for (const Document* document : *documents) {
        // The next number rests on the year and the sequence, and the check on chronological order
        // on the issue date. One unreadable value among them is enough to refuse the issue.
        for (const Document::Property property : {Document::Property::numberYear,
                 Document::Property::numberSequence, Document::Property::issueDate}) {
            if (document->isUnreadable(int(property))) return unreadable(StoreError::readFailed);
        }
    }
    return *documents;
}

// Checks a draft, gives it the next number of its kind and year, freezes its parties and marks it
// issued, without saving. The blank lines are taken out before the checks, so a refusal can come
// after the document has changed: the caller holds the scope and must not commit it on an error.
WorkflowResult<void> issueUnsaved(Document& document, const Instant& now, StoreContext& context)
{
    if (document.number()) return std::unexpected(WorkflowError(WorkflowError::notDraft));
    Client* client = document.client();
    if (!client) return std::unexpected(WorkflowError(WorkflowError::noClient));

    QList<DocumentLine> lines = document.lines();
    // A line goes only when it has neither a label nor a price. This drops the empty line that
    // make puts in a new document, while a free item with a label, or a priced line without one,
    // stays.
    lines.removeIf([](const DocumentLine& line) {
        return trimmedSpacesAndTabs(line.label).isEmpty() && line.unitPriceCents == 0;
    });
    document.setLines(lines);
    const DocumentKind kind = tavolin::kind(document);
    qint64 total = 0;
    TRY_ASSIGN(total, money(totalCents(document)));
    // A quote may add up to zero as long as it has a line; an invoice or a credit note must also
    // have a total other than zero.
    if (lines.isEmpty() || (kind != DocumentKind::quote && total == 0))
        return std::unexpected(WorkflowError(WorkflowError::noLines));

    Company* company = DocumentWorkflow::currentCompany(context);
    // What the company must have filled in depends on whether this document charges VAT.
    const QList<CompanyField> missing = missingForIssuing(*company, document.vatEnabled());
    if (!missing.isEmpty()) return std::unexpected(WorkflowError::incomplete(missing, legalForm(*company)));
    // VAT charged in another currency must also be stated in euros before the document is issued.
    if (document.currencyCode() != u"EUR" && document.vatEnabled() && !document.vatEURCents())
        return std::unexpected(WorkflowError(WorkflowError::missingVATInEuros));
    // A seller outside the franchise who charges no VAT must give a reason on the document. The
    // franchise mention does not count as one here, since this company is not under it.
    if (!document.vatEnabled() && !company->vatFranchise()) {
        const auto reason = vatExemptionOf(document.vatMention(), false);
        if (!reason || *reason == VATExemption::franchise)
            return std::unexpected(WorkflowError(WorkflowError::missingVATExemption));
        // Under the intra-EU reverse charge the buyer accounts for the VAT, so the buyer's VAT
        // number has to be known.
        if (*reason == VATExemption::intraEUReverseCharge
            && trimmedSpacesAndTabs(client->vatNumber()).isEmpty())
            return std::unexpected(WorkflowError(WorkflowError::reverseChargeWithoutBuyerVAT));
    }

    const Calendar calendar = Calendar::current();
    const QDate issueDay = calendar.day(document.issueDate());
    // Today by the clock, whatever moment the caller stamps the issue with.
    if (issueDay > calendar.day(Instant::now()))
        return std::unexpected(WorkflowError(WorkflowError::issueDateInFuture));
    // The year comes from the issue date, not from today: a document dated 31 December and issued
    // on 2 January still takes a number of the old year, if no later document of its kind stands
    // in the way.
    const qint64 year = issueDay.year();
    QList<Document*> numbered;
    TRY_ASSIGN(numbered, readableNumberedDocuments(kind, context));
    const Document* latest = nullptr;
    qint64 greatest = 0;
    for (const Document* other : numbered) {
        // The latest document is sought over all years, the greatest sequence only within the year
        // of issue, so one pass serves both the date check and the numbering.
        if (!latest || other->issueDate() > latest->issueDate()) latest = other;
        const auto held = yearAndSequence(*other, kind);
        if (held && held->first == year) greatest = std::max(greatest, held->second);
    }
    // Numbers must follow the dates. If the latest document of this kind is dated 12 May, 12 May
    // is still accepted and 11 May is refused, with the number of that latest document in the
    // error.
    if (latest && issueDay < calendar.day(latest->issueDate()))
        return std::unexpected(WorkflowError::before(latest->number().value_or(QString())));

    // One past the greatest, not the count plus one: with sequences 7 and 9 held this year the
    // next is 10, and 8 is not filled in later. The first document of a year gets 1.
    const qint64 sequence = greatest + 1;
    document.setNumberYear(year);
    document.setNumberSequence(sequence);
    document.setNumber(formatDocumentNumber(kind, int(year), sequence));
    // Comes after every check and before the status changes, and reads the client and company as
    // they stand now.
    DocumentWorkflow::freezeSnapshots(document, client, company, context);
    document.setIssuedAt(now);
    setStatus(document, DocumentStatus::issued);
    return {};
}

// Builds a draft credit note for a numbered invoice, without saving. The lines keep the signs they
// have on the invoice: cancelUnsaved adds up the totals of the notes and compares them with the
// invoice's own total.
WorkflowResult<Document*> creditNoteUnsaved(
    Document& invoice, StoreContext& context, const UserDefaults* defaults)
{
    if (tavolin::kind(invoice) != DocumentKind::invoice || !invoice.number())
        return std::unexpected(WorkflowError(WorkflowError::notAnInvoice));
    Document* note = DocumentWorkflow::make(DocumentKind::creditNote, invoice.client(), invoice.brandID(),
        printLanguage(invoice), context, defaults);
    const AppLanguage language = printLanguage(*note);
    const QString number = printedNumber(invoice);
    note->setTitle(creditNoteReference(number, language));
    // These setters replace what make chose from the company's present settings. The note has to
    // follow the currency and VAT of the invoice it credits, even if the company has changed
    // since.
    note->setLines(withNewIDs(invoice.lines()));
    note->setCurrencyCode(invoice.currencyCode());
    note->setVatEnabled(invoice.vatEnabled());
    note->setVatMention(invoice.vatMention());
    note->setVatEURCents(invoice.vatEURCents());
    note->setOperationCategoryRaw(invoice.operationCategoryRaw());
    note->setNotes(cancelsInvoiceNote(number, invoice.issueDate(), language));
    // This link is how creditNotes and cancelUnsaved find their way between the note and its
    // invoice.
    note->setSourceID(invoice.id());
    // A credit note has no payment term, so the one that make worked out is overwritten by the
    // issue date.
    note->setDueDate(note->issueDate());
    return note;
}

// An amount at one VAT rate.
struct RateAmount {
    // In hundredths of a percent, so 2000 is 20 %. It is also 0 for the single share of a deposit
    // without VAT.
    qint64 rateBP = 0;
    qint64 cents = 0;
};

// The lines' net amounts rate by rate, in the order the rates first come.
WorkflowResult<QList<RateAmount>> netByRate(const QList<DocumentLine>& lines)
{
    QList<RateAmount> parts;
    for (const DocumentLine& line : lines) {
        qint64 net = 0;
        TRY_ASSIGN(net, money(line.netCents()));
        // A plain search is enough for the few rates of a document, and unlike a hash it keeps the
        // order in which they appear.
        const auto found = std::find_if(parts.begin(), parts.end(),
            [&line](const RateAmount& part) { return part.rateBP == line.vatRateBP; });
        if (found == parts.end())
            parts.append({line.vatRateBP, net});
        else
            TRY_ASSIGN(found->cents, money(checkedAdd(found->cents, net)));
    }
    return parts;
}

// A deposit of `amount` (the share of the quote's net) spread over the quote's rates in proportion of
// each rate's net, each share rounded half away from zero and the cent left over put on the largest,
// so that the shares add up to the amount. Without VAT, or without lines, one share at no rate.
WorkflowResult<QList<RateAmount>> depositShares(const Document& quote, qint64 shareBP, qint64 amount)
{
    // Stays empty when the quote has no VAT, and the next line then returns the whole amount as
    // one share.
    QList<RateAmount> byRate;
    if (quote.vatEnabled()) TRY_ASSIGN(byRate, netByRate(quote.lines()));
    if (byRate.isEmpty()) return QList<RateAmount>{RateAmount{0, amount}};
    QList<RateAmount> shares;
    qint64 given = 0;
    qsizetype largest = 0;
    for (const RateAmount& part : std::as_const(byRate)) {
        qint64 share = 0;
        TRY_ASSIGN(share, money(shareOfAmount(part.cents, shareBP)));
        TRY_ASSIGN(given, money(checkedAdd(given, share)));
        // The comparison is strict, so the first of two equal shares stays the largest. Sizes are
        // compared without their sign, so that a negative share can take the leftover too.
        if (std::abs(share) > std::abs(shares.isEmpty() ? 0 : shares[largest].cents)) largest = shares.size();
        shares.append({part.rateBP, share});
    }
    // Two rates with a net of 105 each and a share of 3000 show the need: the deposit is 63, but
    // each half of 31.5 rounds to 32, which makes 64. The leftover is -1, the first share drops to
    // 31, and 31 + 32 is 63 again.
    qint64 leftover = 0;
    TRY_ASSIGN(leftover, money(checkedSubtract(amount, given)));
    TRY_ASSIGN(shares[largest].cents, money(checkedAdd(shares[largest].cents, leftover)));
    // A rate whose share is nothing adds no line; a deposit of nothing keeps one.
    QList<RateAmount> kept;
    for (const RateAmount& share : std::as_const(shares))
        if (share.cents != 0) kept.append(share);
    // Callers can count on at least one share, so a deposit invoice has a line even when its
    // amount is zero.
    if (kept.isEmpty()) kept.append(shares.first());
    return kept;
}

// Brings the status of the credited document up to date after a credit note, without saving. The
// result in `found` tells the caller whether a source document turned up; when it stays false
// nothing was changed and nothing needs saving.
WorkflowResult<void> cancelUnsaved(const Document& creditNote, StoreContext& context, bool& found)
{
    found = false;
    if (tavolin::kind(creditNote) != DocumentKind::creditNote || !creditNote.sourceID()) return {};
    const QUuid sourceID = *creditNote.sourceID();
    const QList<Document*> sources
        = context.fetch<Document>([&](const Document& document) { return document.id() == sourceID; });
    if (sources.isEmpty()) return {};
    found = true;
    Document* credited = sources.first();
    qint64 credit = 0;
    for (const Document* note : DocumentWorkflow::creditNotes(*credited, context)) {
        // A draft credit note credits nothing yet. For this reason the note must have its number
        // before this function runs, as correct takes care to do.
        if (!note->number()) continue;
        qint64 noteTotal = 0;
        TRY_ASSIGN(noteTotal, money(totalCents(*note)));
        TRY_ASSIGN(credit, money(checkedAdd(credit, noteTotal)));
    }
    qint64 creditedTotal = 0;
    TRY_ASSIGN(creditedTotal, money(totalCents(*credited)));
    // All numbered notes count together: on an invoice of 12000, notes of 4000 and 8000 cancel it,
    // while the note of 4000 alone leaves it open and goes on to the payment status below.
    if (credit >= creditedTotal) {
        setStatus(*credited, DocumentStatus::cancelled);
        return {};
    }
    // A partial credit note leaves less to pay: what was paid may now settle the invoice.
    const DocumentStatus status = tavolin::status(*credited);
    if (tavolin::kind(*credited) != DocumentKind::invoice || !credited->number()
        || status == DocumentStatus::cancelled)
        return {};
    qint64 paid = 0;
    TRY_ASSIGN(paid, money(paidCents(*credited)));
    setStatus(*credited, DocumentFields::paymentStatus(status, paid, credit, creditedTotal));
    return {};
}

// A refund of `refundCents` (given back, in the invoice's currency) stays within what was paid beyond
// what the invoice owes once its credit notes are taken off.
WorkflowResult<void> checkRefund(const Document& invoice, qint64 refundCents, StoreContext& context)
{
    // An empty result means the figures could not be read, which is reported as a store error and
    // not as a refund limit of zero.
    const std::optional<qint64> refundable = refundableCents(invoice, context);
    if (!refundable) return std::unexpected(WorkflowError::store(StoreError::readFailed));
    if (refundCents > *refundable)
        return std::unexpected(WorkflowError::refundLimit(*refundable, invoice.currencyCode()));
    return {};
}

} // namespace

namespace DocumentWorkflow {

// Saves the context first and commits the scope only if that worked, so a failed save leaves the
// scope uncommitted and reaches the caller as a store error.
WorkflowResult<void> saveScope(StoreContext& context, StoreContext::ChangeScope& scope)
{
    auto saved = context.save();
    if (!saved) return std::unexpected(WorkflowError::store(saved.error()));
    scope.commit();
    return {};
}

// Keeps apart a store whose companies cannot be read, which locks everything, and a store that has
// no company yet, which has no closures at all. The basis passed in serves only these two cases;
// otherwise the company supplies the ledger.
ClosureLedger storeClosureLedger(
    StoreContext& context, AccountingBasis withoutCompany, const Calendar& calendar)
{
    const auto companies = context.fetchChecked<Company>();
    // Companies that cannot be read may hold closures: every period stays locked.
    if (!companies)
        return ClosureLedger::unreadable(withoutCompany, calendar, entityLabel(QStringLiteral("Company")));
    if (companies->isEmpty()) return ClosureLedger({}, withoutCompany, calendar);
    return closureLedger(*companies->first(), calendar);
}

// Returns the first company, or creates one, so callers use the result without a null check. The
// new company is not saved here: it goes to the store with the caller's next save.
Company* currentCompany(StoreContext& context)
{
    const QList<Company*> companies = context.fetch<Company>();
    if (!companies.isEmpty()) return companies.first();
    return context.create<Company>();
}

// The kind is captured by value because the filter is returned and used after this function has
// ended.
Filter<Document> numberedDocumentsPredicate(DocumentKind kind)
{
    const QString kindRaw = rawValue(kind);
    return [kindRaw](const Document& document) {
        return document.kindRaw() == kindRaw && document.number().has_value();
    };
}

// A plain fetch that reports no read error. It serves lookups such as versionSourceMap; issuing a
// number goes through readableNumberedDocuments, where a failed read must stop the work.
QList<Document*> numberedDocuments(DocumentKind kind, StoreContext& context)
{
    return context.fetch<Document>(numberedDocumentsPredicate(kind));
}

// Builds a draft from the settings of the company, client and brand, without a number and without
// saving. The functions that copy a document start here and then overwrite what has to follow the
// source.
Document* make(DocumentKind kind, Client* client, const std::optional<QUuid>& brandID,
    std::optional<AppLanguage> language, StoreContext& context, const UserDefaults* defaults)
{
    const Company* company = currentCompany(context);
    // The language given by the caller wins, then the one that follows from the client, then the
    // user's default.
    if (!language) language = defaultPrintLanguage(client);
    if (!language) language = defaultDocumentLanguage(defaults);
    Document* document = context.create<Document>(rawValue(kind));
    setPrintLanguage(*document, *language);
    document->setClient(client);

    const QList<Brand*> brands = fetchBrands(&context);
    // A given brand id is kept as it is, even if no brand has it any more; only without one is a
    // brand chosen for the client. For an unknown id the invoice below gets an empty payment link,
    // and freezeSnapshots clears the id at issue.
    if (brandID) {
        document->setBrandID(brandID);
    } else if (const Brand* chosen = brandForNewDocument(client, brands)) {
        document->setBrandID(chosen->id());
    } else {
        document->setBrandID(std::nullopt);
    }
    if (kind == DocumentKind::invoice) {
        const Brand* brand = brandWithID(document->brandID(), brands);
        document->setPaymentLink(brand ? brand->paymentLink() : QString());
    }

    const Calendar calendar = Calendar::current();
    const Instant today = startOfToday(calendar);
    document->setIssueDate(today);
    // The due date of a quote is the end of its validity; for the other kinds it is the payment
    // term.
    const qint64 term
        = kind == DocumentKind::quote ? company->quoteValidityDays() : company->paymentTermDays();
    document->setDueDate(addingDays(today, term, calendar));
    document->setVatEnabled(!company->vatFranchise());

    DocumentLine line;
    // The rate is zero when the document charges no VAT, so the line agrees with the VAT switch
    // set just above.
    line.vatRateBP = document->vatEnabled() ? company->defaultVATRateBP() : 0;
    document->setLines({line});
    return document;
}

// Copies the content into a new draft, while the dates and the VAT switch come from make as for
// any new document. No source id is set, so the copy of a quote does not pass for a new version of
// it. The caller saves.
Document* duplicate(const Document& source, StoreContext& context, const UserDefaults* defaults)
{
    DocumentKind kind = tavolin::kind(source);
    // A credit note only makes sense next to the invoice it credits, so its copy becomes an
    // ordinary invoice.
    if (kind == DocumentKind::creditNote) kind = DocumentKind::invoice;
    Document* copy = make(kind, source.client(), source.brandID(), printLanguage(source), context, defaults);
    copy->setTitle(source.title());
    copy->setLines(withNewIDs(source.lines()));
    copy->setNotes(source.notes());
    copy->setPaymentTerms(source.paymentTerms());
    return copy;
}

// Only drafts can be deleted: removing a numbered document would leave a gap in the sequence, or
// free its number to be given again if it was the last.
WorkflowResult<void> deleteDocument(Document& document, StoreContext& context)
{
    if (document.number()) return std::unexpected(WorkflowError(WorkflowError::numberedDocument));
    Scope scope(context);
    context.remove(&document);
    return saveScope(context, scope);
}

WorkflowResult<void> issue(Document& document, const Instant& now, StoreContext& context)
{
    Scope scope(context);
    TRY_CHECK(issueUnsaved(document, now, context));
    return saveScope(context, scope);
}

// Copies onto the document what it will print, so that later changes to the client, brand or
// company do not reach it. A null client means the document's own, a null company the current one.
// The issue date, VAT switch and print language must be set before the call, since the mentions
// and translations depend on them.
void freezeSnapshots(Document& document, Client* client, Company* company, StoreContext& context)
{
    if (!company) company = currentCompany(context);
    const QList<Brand*> brands = fetchBrands(&context);
    const Brand* brand = brandWithID(document.brandID(), brands);
    // A brand that no longer exists is dropped from the document, so the id and the snapshot
    // agree.
    document.setBrandID(brand ? std::optional<QUuid>(brand->id()) : std::nullopt);
    if (!client) client = document.client();
    // Without a client, the snapshot already on the document stays.
    if (client) document.setClientSnapshot(snapshot(*client));
    document.setCompanySnapshot(snapshot(*company, brand));

    freezeSellerLegalForm(document, *company);

    // A seller under the franchise prints the company's mention; a registered seller the exemption
    // chosen on the document.
    if (document.vatEnabled())
        document.setVatMention(QString());
    else if (company->vatFranchise())
        document.setVatMention(vatExemptionMention(company->vatMention(), document.issueDate()));
    // Worked out once and stored, so that later changes to the company's settings leave the
    // printed category alone.
    document.setOperationCategoryRaw(rawValue(operationCategory(document, *company)));
    document.setVatOnDebits(document.vatEnabled() && company->vatOnDebits());
    document.setLatePenaltyText(company->latePenaltyText());
    document.setDiscountText(CompanyTexts::frenchText(*company, CompanyTextKind::discount));
    const AppLanguage language = printLanguage(document);
    // A text without a version in the print language is stored as an empty string, which also
    // clears a translation left from an earlier freeze.
    document.setLatePenaltyTranslation(
        CompanyTexts::documentText(*company, CompanyTextKind::latePenalty, language).value_or(QString()));
    document.setDiscountTranslation(
        CompanyTexts::documentText(*company, CompanyTextKind::discount, language).value_or(QString()));
}

// Freezes again a numbered document that may still be edited. It has to run before the status
// changes, because editability is read at the time of the call and the new status may end it,
// leaving the old snapshot in place.
void refreshSnapshotsIfEditable(Document& document, StoreContext& context)
{
    if (document.number() && isEditable(document)) freezeSnapshots(document, nullptr, nullptr, context);
}

// Records that a document went out. A quote moves from issued to sent; other documents only get a
// sending date. A draft is passed over without an error.
WorkflowResult<void> markSent(Document& document, bool isReminder, const Instant& date, StoreContext& context)
{
    if (!document.number()) return {};
    Scope scope(context);
    // A reminder touches only its own count and date, not the status or the first sending date.
    if (isReminder) {
        document.setReminderCount(document.reminderCount() + 1);
        document.setLastReminderAt(date);
    } else if (tavolin::kind(document) == DocumentKind::quote && isStatus(document, DocumentStatus::issued)) {
        refreshSnapshotsIfEditable(document, context);
        setStatus(document, DocumentStatus::sent);
        document.setSentAt(date);
    } else if (!document.sentAt()) {
        // Reached only when no date is set yet, so sending an invoice again keeps the date of the
        // first time.
        document.setSentAt(date);
    }
    return saveScope(context, scope);
}

// Sets the status of a numbered quote and stamps the matching date. Superseded and invoiced are
// refused both as the present and as the new status: they belong to newVersion and
// convertToInvoice, which set them together with the document that replaces or invoices the quote.
WorkflowResult<void> setQuoteStatus(
    Document& quote, DocumentStatus status, const Instant& date, StoreContext& context)
{
    if (tavolin::kind(quote) != DocumentKind::quote || !quote.number())
        return std::unexpected(WorkflowError(WorkflowError::notAQuote));
    if (isStatus(quote, DocumentStatus::superseded) || status == DocumentStatus::superseded)
        return std::unexpected(WorkflowError(WorkflowError::supersededQuote));
    // An invoiced quote has its invoice: reopening or deciding again could invoice it twice.
    if (isStatus(quote, DocumentStatus::invoiced) || status == DocumentStatus::invoiced)
        return std::unexpected(WorkflowError(WorkflowError::alreadyInvoiced));
    Scope scope(context);
    // Any status but issued fixes what the client was shown, so the parties are frozen once more
    // before it is set.
    if (status != DocumentStatus::issued) refreshSnapshotsIfEditable(quote, context);
    setStatus(quote, status);
    if (status == DocumentStatus::accepted) quote.setAcceptedAt(date);
    if (status == DocumentStatus::sent) quote.setSentAt(date);
    return saveScope(context, scope);
}

// Stores the signature and accepts the quote in one go. Its own checks come first, so that no
// signature is written on a quote that is refused, invoiced or superseded.
WorkflowResult<void> acceptWithSignature(
    Document& quote, const QByteArray& png, const QString& signer, const Instant& date, StoreContext& context)
{
    if (tavolin::kind(quote) != DocumentKind::quote || !quote.number()
        || isStatus(quote, DocumentStatus::invoiced) || isStatus(quote, DocumentStatus::refused))
        return std::unexpected(WorkflowError(WorkflowError::notAQuote));
    if (isStatus(quote, DocumentStatus::superseded))
        return std::unexpected(WorkflowError(WorkflowError::supersededQuote));
    Scope scope(context);
    quote.setSignatureData(png);
    quote.setSignerName(trimmedSpacesAndTabs(signer));
    quote.setSignedAt(date);
    // The inner call opens its own scope and does the saving, signature included; the outer scope
    // is committed only after it has succeeded.
    TRY_CHECK(setQuoteStatus(quote, DocumentStatus::accepted, date, context));
    scope.commit();
    return {};
}

WorkflowResult<Payment*> recordPayment(Document& invoice, qint64 amountCents, const Instant& date,
    PaymentMethod method, const QString& reference, std::optional<qint64> documentCurrencyCents,
    StoreContext& context)
{
    Scope scope(context);
    Payment* payment = nullptr;
    TRY_ASSIGN(
        payment, addPayment(invoice, amountCents, date, method, reference, documentCurrencyCents, context));
    TRY_CHECK(saveScope(context, scope));
    return payment;
}

// Adds a payment, or a refund when the amount is negative, without saving, so that recordRefund
// can change the label before the save. For an invoice in another currency the amount in that
// currency is required as well.
WorkflowResult<Payment*> addPayment(Document& invoice, qint64 amountCents, const Instant& date,
    PaymentMethod method, const QString& reference, std::optional<qint64> documentCurrencyCents,
    StoreContext& context)
{
    if (tavolin::kind(invoice) != DocumentKind::invoice || !invoice.number())
        return std::unexpected(WorkflowError(WorkflowError::notAnInvoice));
    if (amountCents == 0) return std::unexpected(WorkflowError(WorkflowError::invalidAmount));
    const bool inEuros = invoice.currencyCode() == u"EUR";
    // Both amounts go the same way: a refund gives back in both.
    const bool refund = amountCents < 0;
    if (!inEuros
        && (!documentCurrencyCents || *documentCurrencyCents == 0 || (*documentCurrencyCents < 0) != refund))
        return std::unexpected(WorkflowError(WorkflowError::invalidAmount));
    // The limit is in the invoice's currency, so the amount compared is the euro one only for euro
    // invoices. The sign is turned because checkRefund expects a positive figure: -5000 is checked
    // as 5000.
    if (refund) TRY_CHECK(checkRefund(invoice, inEuros ? -amountCents : -*documentCurrencyCents, context));
    Payment* payment = context.create<Payment>(date, amountCents);
    // For a euro invoice the second amount would only repeat the first, so it is dropped even if
    // the caller gave one.
    payment->setDocumentCurrencyCents(inEuros ? std::nullopt : documentCurrencyCents);
    payment->setBrandID(invoice.brandID());
    setMethod(*payment, method);
    payment->setReference(reference);
    payment->setLabel(refund ? refundLabel(invoice) : paymentLabel(invoice));
    payment->setPayerName(clientName(invoice));
    payment->setDocument(&invoice);
    // Runs after the payment has been attached to the invoice, since the status is worked out from
    // the payments the invoice holds.
    refreshPaymentStatus(invoice, context);
    return payment;
}

// Takes positive amounts and hands them to addPayment with the sign turned, so giving back 5000 is
// stored as a payment of -5000. The document may be the invoice or a numbered credit note on it.
WorkflowResult<Payment*> recordRefund(Document& document, qint64 amountCents, const Instant& date,
    PaymentMethod method, const QString& reference, std::optional<qint64> documentCurrencyCents,
    StoreContext& context)
{
    if (amountCents <= 0) return std::unexpected(WorkflowError(WorkflowError::invalidAmount));
    Document* invoice = refundedInvoice(document, context);
    if (!invoice) return std::unexpected(WorkflowError(WorkflowError::notAnInvoice));
    Scope scope(context);
    Payment* payment = nullptr;
    TRY_ASSIGN(payment,
        addPayment(*invoice, -amountCents, date, method, reference,
            documentCurrencyCents ? std::optional<qint64>(-*documentCurrencyCents) : std::nullopt, context));
    // addPayment named the invoice in the label; this puts the document the user started from,
    // which may be the credit note.
    payment->setLabel(refundLabel(document));
    TRY_CHECK(saveScope(context, scope));
    return payment;
}

// Finds the invoice that a refund is booked on. A credit note leads to the invoice it credits, and
// a draft note to none. Another document is returned as it is, whatever its kind: addPayment and
// linkPayment check that it is a numbered invoice.
Document* refundedInvoice(Document& document, StoreContext& context)
{
    if (tavolin::kind(document) == DocumentKind::creditNote)
        return document.number() ? creditedInvoice(document, context) : nullptr;
    return &document;
}

QString refundLabel(const Document& document)
{
    if (tavolin::kind(document) == DocumentKind::creditNote)
        return QStringLiteral("Remboursement de l'avoir ") + displayNumber(document);
    return QStringLiteral("Remboursement ") + paymentLabel(document);
}

// Attaches an existing payment to an invoice. Only euro invoices qualify, because the payment is
// not given an amount in another currency here. All checks come before the scope is opened, so a
// refusal changes nothing.
WorkflowResult<void> linkPayment(Payment& payment, Document& document, StoreContext& context)
{
    const bool refund = payment.amountCents() < 0;
    Document* found = refund ? refundedInvoice(document, context) : &document;
    if (!found) return std::unexpected(WorkflowError(WorkflowError::notAnInvoice));
    Document& invoice = *found;
    if (tavolin::kind(invoice) != DocumentKind::invoice || !invoice.number()
        || invoice.currencyCode() != u"EUR")
        return std::unexpected(WorkflowError(WorkflowError::notAnInvoice));
    const ClosureLedger ledger = storeClosureLedger(context, AccountingBasis::micro);
    // Asked before the lock itself, so that the user is told about the record that cannot be read
    // and not just that the period is locked.
    if (const auto& record = ledger.unreadableRecord())
        return std::unexpected(WorkflowError::closure(ClosureError::unreadable(*record)));
    if (isLocked(ledger, payment))
        return std::unexpected(WorkflowError::closure(ClosureError::of(ClosureError::locked)));
    // A payment already linked is not moved: the invoice it belongs to would keep a status that
    // still counts it.
    if (payment.document() || payment.amountCents() == 0)
        return std::unexpected(WorkflowError(WorkflowError::invalidAmount));
    if (refund) TRY_CHECK(checkRefund(invoice, -payment.amountCents(), context));
    Scope scope(context);
    payment.setDocument(&invoice);
    payment.setBrandID(invoice.brandID());
    // Only empty fields are filled, so what the user typed in the receipts book stays.
    if (payment.label().isEmpty()) payment.setLabel(refund ? refundLabel(document) : paymentLabel(invoice));
    if (payment.payerName().isEmpty()) payment.setPayerName(clientName(invoice));
    refreshPaymentStatus(invoice, context);
    return saveScope(context, scope);
}

// Lists the invoices a euro payment can still be linked to, newest first. The stable sort leaves
// invoices of the same day in the order they came in.
QList<Document*> openEuroInvoices(const QList<Document*>& documents)
{
    QList<Document*> open;
    for (Document* document : documents) {
        const DocumentStatus status = tavolin::status(*document);
        if (tavolin::kind(*document) == DocumentKind::invoice
            && (status == DocumentStatus::issued || status == DocumentStatus::partiallyPaid)
            && document->currencyCode() == u"EUR")
            open.append(document);
    }
    std::stable_sort(open.begin(), open.end(),
        [](const Document* a, const Document* b) { return a->issueDate() > b->issueDate(); });
    return open;
}

// Makes a draft invoice for a share of a numbered quote. The share is taken from the net total,
// 3000 on a net of 250000 giving 75000, and VAT comes on top through the rates of the lines. The
// quote keeps its status, so more deposits can follow.
WorkflowResult<Document*> createDeposit(
    Document& quote, qint64 shareBP, StoreContext& context, const UserDefaults* defaults)
{
    if (tavolin::kind(quote) != DocumentKind::quote || !quote.number())
        return std::unexpected(WorkflowError(WorkflowError::notAQuote));
    if (isStatus(quote, DocumentStatus::superseded))
        return std::unexpected(WorkflowError(WorkflowError::supersededQuote));
    if (isStatus(quote, DocumentStatus::invoiced))
        return std::unexpected(WorkflowError(WorkflowError::alreadyInvoiced));
    // From 0.01 % to 99.99 %: a deposit of nothing or of the whole quote is refused.
    if (shareBP < 1 || shareBP > 9999) return std::unexpected(WorkflowError(WorkflowError::invalidAmount));

    Scope scope(context);
    qint64 net = 0;
    TRY_ASSIGN(net, money(netTotalCents(quote.lines())));
    qint64 amount = 0;
    TRY_ASSIGN(amount, money(shareOfAmount(net, shareBP)));
    Document* deposit = make(
        DocumentKind::invoice, quote.client(), quote.brandID(), printLanguage(quote), context, defaults);
    const AppLanguage language = printLanguage(*deposit);
    const QString quoteNumber = *quote.number();
    deposit->setInvoiceTypeRaw(rawValue(InvoiceType::deposit));
    // The type and the source id together are what depositInvoices looks for when the quote is
    // invoiced later.
    deposit->setSourceID(quote.id());
    deposit->setVatEnabled(quote.vatEnabled());
    deposit->setVatMention(quote.vatMention());
    deposit->setTitle(quote.title());
    QList<RateAmount> shares;
    TRY_ASSIGN(shares, depositShares(quote, shareBP, amount));
    QList<DocumentLine> lines;
    for (const RateAmount& share : std::as_const(shares)) {
        DocumentLine line;
        line.label = depositLineLabel(percentText(shareBP, language.locale()), quoteNumber, language);
        line.details = quote.title();
        // A quantity of exactly one, without discount, so the net of the line is the share to the
        // cent.
        line.quantityMilli = 1000;
        line.unit = QStringLiteral("forfait");
        line.unitPriceCents = share.cents;
        line.discountBP = 0;
        line.vatRateBP = share.rateBP;
        lines.append(line);
    }
    deposit->setLines(lines);
    deposit->setNotes(depositOnQuoteNote(quoteNumber, language));
    TRY_CHECK(saveScope(context, scope));
    return deposit;
}

// Returns the deposits that count against a quote: numbered ones that are not cancelled. A draft
// deposit is therefore neither deducted by convertToInvoice nor a reason for newVersion to refuse.
QList<Document*> depositInvoices(const Document& quote, StoreContext& context)
{
    const QUuid quoteID = quote.id();
    const QString invoiceRaw = rawValue(DocumentKind::invoice);
    const QString depositRaw = rawValue(InvoiceType::deposit);
    QList<Document*> deposits = context.fetch<Document>([&](const Document& document) {
        return document.kindRaw() == invoiceRaw && document.sourceID() == quoteID
            && document.invoiceTypeRaw() == depositRaw && document.number().has_value()
            && tavolin::status(document) != DocumentStatus::cancelled;
    });
    std::stable_sort(deposits.begin(), deposits.end(), [](const Document* a, const Document* b) {
        return a->numberSequence().value_or(0) < b->numberSequence().value_or(0);
    });
    return deposits;
}

// Turns a quote into a draft invoice with its lines, less the deposits already invoiced. A quote
// of 100000 with a deposit of 30000 at the same rate gets a line of -30000, leaving a net of
// 70000. A draft quote can be converted too, but then has no deposits to deduct and its status
// does not change.
WorkflowResult<Document*> convertToInvoice(
    Document& quote, StoreContext& context, const UserDefaults* defaults)
{
    if (tavolin::kind(quote) != DocumentKind::quote)
        return std::unexpected(WorkflowError(WorkflowError::notAQuote));
    if (isStatus(quote, DocumentStatus::superseded))
        return std::unexpected(WorkflowError(WorkflowError::supersededQuote));
    if (isStatus(quote, DocumentStatus::invoiced))
        return std::unexpected(WorkflowError(WorkflowError::alreadyInvoiced));

    Scope scope(context);
    Document* invoice = make(
        DocumentKind::invoice, quote.client(), quote.brandID(), printLanguage(quote), context, defaults);
    const AppLanguage language = printLanguage(*invoice);
    invoice->setTitle(quote.title());
    invoice->setVatEnabled(quote.vatEnabled());
    invoice->setVatMention(quote.vatMention());
    QList<DocumentLine> lines = withNewIDs(quote.lines());
    const QList<Document*> deposits = quote.number() ? depositInvoices(quote, context) : QList<Document*>{};
    if (!deposits.isEmpty()) invoice->setInvoiceTypeRaw(rawValue(InvoiceType::final));
    for (const Document* deposit : deposits) {
        // Rate by rate, as the deposit charged it: no rate of the invoice goes below what it holds.
        QList<RateAmount> charged;
        TRY_ASSIGN(charged, netByRate(deposit->lines()));
        // A deposit without lines still gets a deduction of zero, so each deposit is named on the
        // invoice.
        if (charged.isEmpty()) charged.append(RateAmount{0, 0});
        for (const RateAmount& part : std::as_const(charged)) {
            DocumentLine deduction;
            deduction.label = depositDeductionLabel(printedNumber(*deposit), language);
            deduction.details = QString();
            deduction.quantityMilli = 1000;
            deduction.unit = QStringLiteral("forfait");
            TRY_ASSIGN(deduction.unitPriceCents, money(checkedSubtract(0, part.cents)));
            deduction.discountBP = 0;
            deduction.vatRateBP = part.rateBP;
            lines.append(deduction);
        }
    }
    invoice->setLines(lines);
    invoice->setNotes(quote.number() ? accordingToQuoteNote(*quote.number(), language) : QString());
    invoice->setSourceID(quote.id());
    invoice->setServiceStart(quote.serviceStart());
    invoice->setServiceEnd(quote.serviceEnd());
    // Marks the quote in the same save that stores the invoice, so that a quote with its invoice
    // cannot be left open to a second conversion. The freeze comes first, while the quote may
    // still be editable.
    if (quote.number()) {
        refreshSnapshotsIfEditable(quote, context);
        setStatus(quote, DocumentStatus::invoiced);
    }
    TRY_CHECK(saveScope(context, scope));
    return invoice;
}

WorkflowResult<Document*> createCreditNote(
    Document& invoice, StoreContext& context, const UserDefaults* defaults)
{
    Scope scope(context);
    Document* note = nullptr;
    TRY_ASSIGN(note, creditNoteUnsaved(invoice, context, defaults));
    TRY_CHECK(saveScope(context, scope));
    return note;
}

// Returns drafts as well; callers that care about credit really given test the number themselves.
QList<Document*> creditNotes(const Document& document, StoreContext& context)
{
    const QUuid sourceID = document.id();
    const QString creditNoteRaw = rawValue(DocumentKind::creditNote);
    return context.fetch<Document>([&](const Document& candidate) {
        return candidate.kindRaw() == creditNoteRaw && candidate.sourceID() == sourceID;
    });
}

// Meant to follow the issue of a credit note, whose number decides whether it counts. When no
// source document is found it succeeds without saving.
WorkflowResult<void> cancelCreditedInvoice(const Document& creditNote, StoreContext& context)
{
    Scope scope(context);
    bool found = false;
    TRY_CHECK(cancelUnsaved(creditNote, context, found));
    if (!found) return {};
    return saveScope(context, scope);
}

// Replaces an unpaid invoice: it issues a credit note for the full amount, which cancels the
// invoice, and prepares a draft with the same content to edit. An invoice with payments or with a
// numbered credit note is refused; draft credit notes do not stand in the way.
WorkflowResult<Document*> correct(
    Document& invoice, const Instant& now, StoreContext& context, const UserDefaults* defaults)
{
    if (tavolin::kind(invoice) != DocumentKind::invoice || !invoice.number())
        return std::unexpected(WorkflowError(WorkflowError::notAnInvoice));
    // The sum alone would not do: payments and refunds can cancel out, and a status of paid can
    // stand without payments. Both are tested.
    qint64 paid = 0;
    TRY_ASSIGN(paid, money(paidCents(invoice)));
    if (paid != 0 || isStatus(invoice, DocumentStatus::paid)
        || isStatus(invoice, DocumentStatus::partiallyPaid))
        return std::unexpected(WorkflowError(WorkflowError::invoiceHasPayments));
    if (isStatus(invoice, DocumentStatus::cancelled))
        return std::unexpected(WorkflowError(WorkflowError::alreadyCredited));
    for (const Document* note : creditNotes(invoice, context)) {
        if (note->number()) return std::unexpected(WorkflowError(WorkflowError::alreadyCredited));
    }

    // One save for the whole correction: the store never holds a credit note without its replacement.
    Scope scope(context);
    Document* note = nullptr;
    TRY_ASSIGN(note, creditNoteUnsaved(invoice, context, defaults));
    // The note needs its number before the next step, because cancelUnsaved passes over notes
    // without one.
    TRY_CHECK(issueUnsaved(*note, now, context));
    bool found = false;
    TRY_CHECK(cancelUnsaved(*note, context, found));

    Document* replacement = make(DocumentKind::invoice, invoice.client(), invoice.brandID(),
        printLanguage(invoice), context, defaults);
    replacement->setTitle(invoice.title());
    replacement->setLines(withNewIDs(invoice.lines()));
    replacement->setPaymentTerms(invoice.paymentTerms());
    replacement->setCurrencyCode(invoice.currencyCode());
    replacement->setVatEnabled(invoice.vatEnabled());
    replacement->setVatMention(invoice.vatMention());
    replacement->setVatEURCents(invoice.vatEURCents());
    // The type and the source id go together: once numbered, the replacement of a deposit invoice
    // is found again by depositInvoices, while the cancelled original is left out there.
    replacement->setInvoiceTypeRaw(rawValue(invoice.invoiceType()));
    replacement->setSourceID(invoice.sourceID());
    replacement->setServiceStart(invoice.serviceStart());
    replacement->setServiceEnd(invoice.serviceEnd());
    replacement->setPaymentLink(invoice.paymentLink());
    replacement->setPurchaseOrderReference(invoice.purchaseOrderReference());
    replacement->setOperationCategoryRaw(invoice.operationCategoryRaw());

    const Calendar calendar = Calendar::current();
    // Keeps the length of the term, not the date: an invoice of 1 March due on 31 March gives 30
    // days from the new issue date. A due date before the issue date is not carried over, and the
    // term from make stands.
    const qint64 term = daysBetween(invoice.issueDate(), invoice.dueDate(), calendar);
    if (term >= 0) replacement->setDueDate(addingDays(replacement->issueDate(), term, calendar));

    const AppLanguage language = printLanguage(*replacement);
    const QString replacesNote = replacesInvoiceNote(printedNumber(invoice), printedNumber(*note), language);
    QStringList rest = invoice.notes().split(u'\n');
    // When the corrected invoice was itself a replacement, its first line names the invoice before
    // it. Taking that line out keeps such mentions from piling up with each correction.
    if (!rest.isEmpty() && isReplacesInvoiceNote(rest.first(), language)) rest.removeFirst();
    const QString others = rest.join(u'\n').trimmed();
    replacement->setNotes(others.isEmpty() ? replacesNote : replacesNote + u'\n' + others);

    TRY_CHECK(saveScope(context, scope));
    return replacement;
}

// Replaces a sent quote by a new one with the same number, already issued, and marks the old one
// superseded. It does not go through issueUnsaved, which refuses a document with a number and
// would give it a new sequence. Quotes with live deposits are refused, since those are tied to the
// old quote by its id.
WorkflowResult<Document*> newVersion(
    Document& quote, const Instant& now, StoreContext& context, const UserDefaults* defaults)
{
    if (tavolin::kind(quote) != DocumentKind::quote || !quote.number())
        return std::unexpected(WorkflowError(WorkflowError::notAQuote));
    if (isStatus(quote, DocumentStatus::superseded))
        return std::unexpected(WorkflowError(WorkflowError::supersededQuote));
    if (isLocked(quote)) return std::unexpected(WorkflowError(WorkflowError::quoteLocked));
    if (!canRevise(quote)) return std::unexpected(WorkflowError(WorkflowError::quoteNotSent));
    if (!depositInvoices(quote, context).isEmpty())
        return std::unexpected(WorkflowError(WorkflowError::quoteHasDeposits));

    Scope scope(context);
    Company* company = currentCompany(context);
    Document* version
        = make(DocumentKind::quote, quote.client(), quote.brandID(), printLanguage(quote), context, defaults);
    version->setNumber(quote.number());
    version->setNumberYear(quote.numberYear());
    version->setNumberSequence(quote.numberSequence());
    // This link makes the chain of versions: versionSourceMap reads it to go from a quote to the
    // one before.
    version->setSourceID(quote.id());

    const Calendar calendar = Calendar::current();
    version->setIssueDate(calendar.startOfDay(now));
    // The new version is valid as long as the old one was: 30 days between the old dates become 30
    // days from today's issue. With less than one day between them the company's default applies.
    qint64 validity = daysBetween(quote.issueDate(), quote.dueDate(), calendar);
    if (validity < 1) validity = company->quoteValidityDays();
    version->setDueDate(addingDays(version->issueDate(), validity, calendar));

    version->setTitle(quote.title());
    version->setLines(withNewIDs(quote.lines()));
    version->setNotes(quote.notes());
    version->setPaymentTerms(quote.paymentTerms());
    version->setCurrencyCode(quote.currencyCode());
    version->setVatEnabled(quote.vatEnabled());
    version->setVatMention(quote.vatMention());
    version->setVatEURCents(quote.vatEURCents());
    version->setServiceStart(quote.serviceStart());
    version->setServiceEnd(quote.serviceEnd());
    version->setOperationCategoryRaw(quote.operationCategoryRaw());
    version->setPurchaseOrderReference(quote.purchaseOrderReference());
    // Placed after the fields above because it reads the brand, dates, VAT settings and language
    // of the new version.
    freezeSnapshots(*version, nullptr, company, context);
    version->setIssuedAt(now);
    setStatus(*version, DocumentStatus::issued);
    setStatus(quote, DocumentStatus::superseded);
    TRY_CHECK(saveScope(context, scope));
    return version;
}

} // namespace DocumentWorkflow

// Maps each numbered quote that has a source to that source, so newer to older. If an id occurs
// twice, the first document read is kept.
QHash<QUuid, QUuid> versionSourceMap(StoreContext& context)
{
    QHash<QUuid, QUuid> map;
    for (const Document* quote : DocumentWorkflow::numberedDocuments(DocumentKind::quote, context)) {
        if (auto source = quote->sourceID(); source && !map.contains(quote->id()))
            map.insert(quote->id(), *source);
    }
    return map;
}

namespace {

// Only a numbered quote made from another one has a version before it: for any other document the
// store's quotes are not read (a pass over every document, each time one of them was saved).
bool mayBeRevisedQuote(const Document& document)
{
    return tavolin::kind(document) == DocumentKind::quote && document.number() && document.sourceID();
}

} // namespace

// Anything but a revised quote is version 1, answered without reading the store.
int versionNumber(const Document& document, StoreContext& context)
{
    if (!mayBeRevisedQuote(document)) return 1;
    return QuoteVersions::of(context).number(document);
}

Document* previousVersion(const Document& document, StoreContext& context)
{
    if (!mayBeRevisedQuote(document)) return nullptr;
    return QuoteVersions::of(context).previous(document);
}

// Follows the chain from a superseded quote to its newest version. Any other document is its own
// current version and comes back at once.
Document* currentVersion(Document& document, StoreContext& context)
{
    if (tavolin::kind(document) != DocumentKind::quote || !isStatus(document, DocumentStatus::superseded))
        return &document;
    QHash<QUuid, QUuid> successors;
    const QHash<QUuid, QUuid> sources = versionSourceMap(context);
    // Turns the map around, from older to newer, keeping one successor for each quote.
    for (auto link = sources.cbegin(); link != sources.cend(); ++link) {
        if (!successors.contains(link.value())) successors.insert(link.value(), link.key());
    }
    QUuid current = document.id();
    // With A replaced by B and B by C, the walk goes from A to C and stops there for want of a
    // successor. The set of ids already seen ends it as well if the links ever form a circle.
    QSet<QUuid> seen{current};
    for (auto next = successors.constFind(current); next != successors.cend() && !seen.contains(*next);
         next = successors.constFind(current)) {
        seen.insert(*next);
        current = *next;
    }
    const QList<Document*> found
        = context.fetch<Document>([&](const Document& candidate) { return candidate.id() == current; });
    // If the last id no longer leads to a document, the caller gets back the one it passed, so the
    // result is not null.
    return found.isEmpty() ? &document : found.first();
}

} // namespace tavolin
