/*
 * Builds the forecast's input either in one step from the context (`assemble`) or in two
 * (`prepare`, then `withStoredPieces` on pieces already read from the file). Both ways begin with
 * `prepare`, then add open invoices, accepted quotes, bills to pay and past receipts by the same
 * rules. `ForecastReads` belongs to the context and keeps what was read from the file, with the
 * revisions it was read at, so that a redraw does not read it again. An amount that overflows ends
 * the work with an error instead of a partial forecast.
 */
#include "Dashboard/ForecastInput.h"

#include "Accounting/Pieces/StoredPieces.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Localization.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/Try.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFileInfo>

namespace tavolin {

namespace ForecastInput {

namespace {

const QString euro = QStringLiteral("EUR");

// The amounts of an open invoice: those the lists' reader keeps, else the document's own.
std::expected<qint64, MoneyError> remainingOf(const ListedDocument& listed, ListedDocumentReader& reader)
{
    if (const std::optional<qint64> open = openCents(listed)) return *open;
    const Document* document = reader.documentOf(listed);
    // With no entity to be found, the invoice counts for 0 and the forecast goes on.
    if (!document) return 0;
    const std::optional<qint64> open
        = document->context() ? openCents(*document, *document->context()) : std::nullopt;
    if (!open) return std::unexpected(MoneyError::overflow);
    return *open;
}

// Looks in the file's dates first, for a row whose entity is not in memory, to avoid making the
// entity for one date. A row found there without a date gives none straight away; the entity is
// asked only when the row is not found or the file gives no dates.
std::optional<Instant> acceptedAtOf(
    const ListedDocument& listed, ListedDocumentReader& reader, StoreContext& context)
{
    if (!listed.document) {
        if (const auto* dates = ForecastReads::of(context).quoteDatesFromFile())
            if (const auto found = dates->constFind(listed.row); found != dates->cend()) return *found;
    }
    const Document* document = reader.documentOf(listed);
    return document ? document->acceptedAt() : std::nullopt;
}

// Returns a plain value, unlike the invoices' version: the amount is a single stored figure, so
// there is no sum that could overflow.
CashForecast::Recurrence recurrence(const RecurringExpense& expense)
{
    return {expense.supplier().isEmpty() ? L("Dépense récurrente") : expense.supplier(), expense.label(),
        expense.nextDate(), expense.intervalMonths(), expense.amountCents()};
}

} // namespace

Settings stored(const UserDefaults& defaults, int horizonMonths)
{
    Settings settings;
    settings.horizonMonths = horizonMonths;
    settings.includeQuotes = SettingKeys::forecastIncludeQuotes.read(defaults);
    bool ok = false;
    // A stored value that cannot be read as a whole number leaves `ok` false and counts as 0, like
    // a missing one.
    const qint64 balance = defaults.value(SettingKeys::forecastStartingBalance).toLongLong(&ok);
    settings.startingBalanceCents = ok ? balance : 0;
    return settings;
}

void storeIncludeQuotes(UserDefaults& defaults, bool include)
{
    SettingKeys::forecastIncludeQuotes.write(defaults, include);
}

void storeStartingBalance(UserDefaults& defaults, qint64 cents)
{
    defaults.setValue(SettingKeys::forecastStartingBalance, cents);
}

std::expected<CashForecast::Recurrence, MoneyError> recurrence(
    const RecurringInvoice& invoice, bool vatApplies)
{
    CashForecast::Recurrence recurrence;
    const Client* client = invoice.client();
    recurrence.label = client ? client->name() : L("Sans client");
    QStringList detail{L("Facture récurrente")};
    if (!invoice.title().isEmpty()) detail.append(invoice.title());
    recurrence.detail = detail.join(QStringLiteral(" · "));
    recurrence.nextDate = invoice.nextDate();
    recurrence.intervalMonths = invoice.intervalMonths();
    // The lines are summed on each call, and a total that overflows leaves the function here with
    // the error. The rest of the recurrence is then lost too, so `prepare` fails as a whole.
    TRY_ASSIGN(recurrence.amountCents, totalInclVATCents(invoice.lines(), vatApplies));
    return recurrence;
}

// The two layers of the result mean different things: the error is an amount that overflowed, the
// empty optional a store without a company, for which there is no forecast to make.
std::expected<std::optional<Prepared>, MoneyError> prepare(
    StoreContext& context, const Settings& settings, const Instant& now, const Calendar& calendar)
{
    const Company* company = context.fetch<Company>().value(0);
    if (!company) return std::nullopt;
    Prepared prepared;
    CashForecast::Input& input = prepared.input;
    // Cut to the start of the day, so that two forecasts made at 9:00 and 17:00 begin at the same
    // instant.
    input.today = calendar.startOfDay(now);
    input.horizonMonths = settings.horizonMonths;
    input.startingBalanceCents = settings.startingBalanceCents;
    input.includeQuotes = settings.includeQuotes;
    const LegalForm form = legalForm(*company);
    // Also decides further on whether the receipts are needed at all; for another legal form they
    // are not read.
    input.includesContributions = form == LegalForm::ei;
    input.profile = regimeProfile(*company);
    prepared.paymentTermDays = company->paymentTermDays();
    prepared.followsBills = accountingBasis(*company) != AccountingBasis::micro;
    const bool vatApplies = !company->vatFranchise();

    for (const RecurringInvoice* invoice : context.fetch<RecurringInvoice>()) {
        // Only invoices have this switch: each recurring expense of the store is taken below.
        if (!invoice->isActive()) continue;
        CashForecast::Recurrence entry;
        TRY_ASSIGN(entry, recurrence(*invoice, vatApplies));
        input.recurringInvoices.append(entry);
    }
    for (const RecurringExpense* expense : context.fetch<RecurringExpense>())
        input.recurringExpenses.append(recurrence(*expense));
    return prepared;
}

namespace {

// A number is required, which leaves out unnumbered invoices and lets the callers dereference
// `number` without testing it again.
bool isOpenInvoice(const ListedDocument& listed)
{
    return listed.kind == DocumentKind::invoice && listed.number && listed.status != DocumentStatus::paid
        && listed.status != DocumentStatus::cancelled;
}

bool isAcceptedQuote(const ListedDocument& listed)
{
    return listed.kind == DocumentKind::quote && listed.status == DocumentStatus::accepted;
}

// When an accepted quote is expected to be paid: its acceptance (today when unknown) and the terms.
Instant expectedPayment(std::optional<Instant> acceptedAt, const Prepared& prepared, const Calendar& calendar)
{
    // Counted in calendar days: a quote accepted on 10 March with terms of 30 days is expected on
    // 9 April. A date out of range falls back to today, without the terms.
    const QDateTime expected
        = calendar.dateTime(acceptedAt.value_or(prepared.input.today)).addDays(prepared.paymentTermDays);
    return expected.isValid() ? Instant::fromDateTime(expected) : prepared.input.today;
}

} // namespace

// Has three outcomes: an input, an error, or nothing when the pieces do not suffice. `prepared` is
// taken by value, so an input half filled at that point is simply discarded and the caller can
// start afresh with `assemble`.
std::optional<std::expected<CashForecast::Input, MoneyError>> withStoredPieces(
    Prepared prepared, const StoredPieces& pieces, const Calendar& calendar)
{
    CashForecast::Input& input = prepared.input;
    for (const ListedDocument& listed : pieces.documents) {
        // Amounts are added up without conversion, so documents in another currency stay out of
        // the forecast.
        if (!listed.inEuros) continue;
        if (isOpenInvoice(listed)) {
            // The file gives the amounts of the invoices waiting for their client; another status
            // needs the document itself.
            const std::optional<qint64> remaining = openCents(listed);
            if (!remaining) {
                // For these three statuses the file is enough to work the amount out, so a missing
                // one can only be an overflow, and going through the entity would not help.
                if (listed.status == DocumentStatus::issued || listed.status == DocumentStatus::sent
                    || listed.status == DocumentStatus::partiallyPaid)
                    return std::unexpected(MoneyError::overflow);
                return std::nullopt;
            }
            input.unpaidInvoices.append({*listed.number, listed.clientName, listed.dueDate, *remaining});
        } else if (isAcceptedQuote(listed)) {
            // An accepted quote absent from this table has no known total; giving up here is
            // better than a forecast that silently lacks it.
            const auto quote = pieces.acceptedQuotes.constFind(listed.row);
            if (quote == pieces.acceptedQuotes.cend()) return std::nullopt;
            if (!quote->totalCents) return std::unexpected(MoneyError::overflow);
            input.acceptedQuotes.append({DocumentFields::displayNumber(listed.number), listed.clientName,
                expectedPayment(quote->acceptedAt, prepared, calendar), *quote->totalCents});
        }
    }
    if (prepared.followsBills) {
        for (const StoredExpense& expense : payableExpenses(pieces.expenses, calendar))
            input.payables.append({expense.id, expense.entry.supplier, expense.reference, expense.entry.date,
                expense.dueDate, expense.entry.amountCents});
    }
    // The receipts serve the contribution estimate only.
    if (input.includesContributions) {
        // Tested only here, so receipts that overflow do not prevent a forecast without
        // contributions.
        if (!pieces.receipts) return std::unexpected(pieces.receipts.error());
        input.pastReceipts = *pieces.receipts;
    }
    // `input` is a reference into `prepared`, so without the move it would be copied.
    return std::move(input);
}

// Adds the documents through their kept reader, then the bills and receipts from the file or the
// registers. The first amount that overflows ends it.
std::expected<std::optional<CashForecast::Input>, MoneyError> assemble(
    StoreContext& context, const Settings& settings, const Instant& now, const Calendar& calendar)
{
    std::optional<Prepared> prepared;
    TRY_ASSIGN(prepared, prepare(context, settings, now, calendar));
    if (!prepared) return std::nullopt;
    CashForecast::Input& input = prepared->input;

    ListedDocumentReader& documents = ListedDocumentReader::of(context);
    for (const ListedDocument* listed : documents.read(calendar)) {
        if (!listed->inEuros) continue;
        if (isOpenInvoice(*listed)) {
            qint64 remaining = 0;
            TRY_ASSIGN(remaining, remainingOf(*listed, documents));
            input.unpaidInvoices.append({*listed->number, listed->clientName, listed->dueDate, remaining});
        } else if (isAcceptedQuote(*listed)) {
            // No total means that it could not be computed, which is reported as an overflow
            // rather than counted as 0.
            const std::optional<qint64> total = documents.totalOf(*listed);
            if (!total) return std::unexpected(MoneyError::overflow);
            input.acceptedQuotes.append({DocumentFields::displayNumber(listed->number), listed->clientName,
                expectedPayment(acceptedAtOf(*listed, documents, context), *prepared, calendar), *total});
        }
    }
    // Where the registers keep no rows yet, the file gives the bills and receipts as saved: the registers'
    // first read would make and decode every payment, invoice and expense.
    const bool fromFile = StoredPieces::readOffThread(context);
    if (prepared->followsBills) {
        const QList<StoredExpense>* stored
            = fromFile ? ForecastReads::of(context).expensesFromFile() : nullptr;
        // Null also when the file could not be read, so `fromFile` is only a preference and the
        // registers remain the fallback.
        if (stored) {
            for (const StoredExpense& expense : payableExpenses(*stored, calendar))
                input.payables.append({expense.id, expense.entry.supplier, expense.reference,
                    expense.entry.date, expense.dueDate, expense.entry.amountCents});
        } else {
            for (const ListedExpense& listed :
                PurchasesRegister::payableExpenses(RegisterReader::of(context).expenses())) {
                input.payables.append({listed.id, listed.entry.supplier, listed.expense->reference(),
                    listed.entry.date, listed.dueDate, listed.entry.amountCents});
            }
        }
    }
    // The receipts serve the contribution estimate only.
    if (input.includesContributions) {
        const auto* stored = fromFile ? ForecastReads::of(context).receiptsFromFile() : nullptr;
        if (stored) {
            // Two levels to tell apart: a null pointer means the file was not read and leads to
            // the registers, while a pointer to an error means it was read but an amount failed,
            // which ends the forecast.
            if (!*stored) return std::unexpected(stored->error());
            input.pastReceipts = **stored;
        } else {
            const auto receipts = RegisterReader::of(context).receipts();
            if (!receipts) return std::unexpected(receipts.error());
            input.pastReceipts = ForecastReads::of(context).receiptEntries(*receipts);
        }
    }
    return std::move(input);
}

} // namespace ForecastInput

// Made a child of the context, which therefore deletes it and is where `of` finds it again.
ForecastReads::ForecastReads(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{
    // Another program changed the file: the revisions may start again from where they were.
    connect(&context, &StoreContext::reloaded, this, [this] {
        // Forgetting the revisions is enough for receipts and expenses: an unset optional differs
        // from any revision, so the next call reads the file again. The dates have no revision, so
        // their flag and their content are both cleared.
        m_fileReceiptsRead.reset();
        m_fileExpensesRead.reset();
        m_datesRead = false;
        m_dates.reset();
    });
}

const std::expected<QList<ReceiptEntry>, MoneyError>* ForecastReads::receiptsFromFile()
{
    // The documents count beside the payments because they carry the VAT: from revisions {4, 7}, a
    // changed invoice gives {4, 8} and a new reading.
    const std::pair revisions{
        m_context.revision(EntityKind::payment), m_context.revision(EntityKind::document)};
    if (m_fileReceiptsRead != revisions) {
        m_fileReceipts = StoredPieces::receiptsOf(m_context.path());
        // Noted even when the reading failed, so that an unreadable file is not opened again at
        // each redraw, only after a change. The pointer returned leads into this object and its
        // content is replaced by the next reading.
        m_fileReceiptsRead = revisions;
    }
    return m_fileReceipts ? &*m_fileReceipts : nullptr;
}

const QList<StoredExpense>* ForecastReads::expensesFromFile()
{
    const quint64 revision = m_context.revision(EntityKind::expense);
    // Also true on the first call, when no revision is held yet.
    if (m_fileExpensesRead != revision) {
        m_fileExpenses = StoredPieces::expensesOf(m_context.path());
        m_fileExpensesRead = revision;
    }
    return m_fileExpenses ? &*m_fileExpenses : nullptr;
}

ForecastReads& ForecastReads::of(StoreContext& context)
{
    // Searches direct children only, and creates the object on first use, so that a context has a
    // single one and its readings are shared by every caller.
    if (auto* kept = context.findChild<ForecastReads*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new ForecastReads(context);
}

const QHash<qint64, std::optional<Instant>>* ForecastReads::quoteDatesFromFile()
{
    // The file holds the documents as they are only while the context has read or made none.
    if (m_context.revision(Document::staticKind) != 0) return nullptr;
    if (!m_datesRead) {
        // Set before the attempt, so that a missing or unreadable file is tried once and then
        // gives null until the context is reloaded.
        m_datesRead = true;
        if (!QFileInfo::exists(m_context.path())) return nullptr;
        StoreReader reader(m_context.path());
        StoredRows rows(reader,
            "SELECT pk, acceptedAt FROM \"Document\" WHERE kindRaw = 'quote' AND statusRaw = 'accepted'");
        QHash<qint64, std::optional<Instant>> dates;
        // A null date is stored as an entry without a value, which keeps "accepted at an unknown
        // date" distinct from a row that is not in the table.
        while (rows.next())
            dates.insert(
                rows.integer(0), rows.isNull(1) ? std::nullopt : std::optional(Instant{rows.real(1)}));
        // Kept only if the rows ended normally; a reading cut short by an error leaves no dates,
        // and `acceptedAtOf` then asks the entities.
        if (!rows.failed()) m_dates = std::move(dates);
    }
    return m_dates ? &*m_dates : nullptr;
}

QList<ReceiptEntry> ForecastReads::receiptEntries(const QList<ListedReceipt>& receipts)
{
    // The register hands out its kept list as long as nothing changed.
    if (receipts.constData() == m_receipts.constData() && receipts.size() == m_receipts.size())
        return m_entries;
    m_receipts = receipts;
    m_entries.clear();
    m_entries.reserve(receipts.size());
    for (const ListedReceipt& receipt : receipts)
        m_entries.append(receipt.entry);
    return m_entries;
}

} // namespace tavolin
