/*
 * Works out the texts, choices and lists of the receipts book and the purchases register, without
 * touching any widget. Both screens start from a RegisterCompany, whose facts decide the wording,
 * the VAT rates offered and whether bills to pay can be shown. The receipts half picks the
 * invoices that can be paid and the credit notes that can be refunded, from model documents or
 * from lighter list entries. The purchases half narrows the expenses to a year or to the unpaid
 * bills, and displayedExpenses relies on receiving them latest first. Amounts that can't be
 * computed show as a dash or an error message in the text.
 */
#include "Accounting/Registers/RegisterScreens.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Registers/Recurring.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/ReceiptVAT.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Model/RecurringExpense.h"
#include "Store/StoreContext.h"

#include <algorithm>

namespace tavolin {

namespace {

QString euros(qint64 cents)
{
    // The currency is fixed to the euro and only the number format follows the interface language;
    // amounts that may be in another currency go through moneyText instead.
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

QString joined(const QStringList& parts)
{
    // Empty parts are dropped before joining, so a row without a payer doesn't show two separators
    // in a row.
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty()) kept.append(part);
    return kept.join(QStringLiteral(" · "));
}

} // namespace

RegisterCompany RegisterCompany::of(const Company* company)
{
    RegisterCompany facts;
    // Without a company the defaults stand: exists stays false, which makes both vatRegistered()
    // and realBasis() false whatever the other fields hold.
    if (!company) return facts;
    facts.exists = true;
    facts.legalForm = tavolin::legalForm(*company);
    facts.basis = accountingBasis(*company);
    facts.vatFranchise = company->vatFranchise();
    facts.defaultVATRateBP = company->defaultVATRateBP();
    facts.legalName = tavolin::legalName(*company);
    return facts;
}

RegisterCompany RegisterCompany::of(StoreContext& context)
{
    // The first company fetched is the one used; an empty store goes through the null case above.
    const QList<Company*> companies = context.fetch<Company>();
    return of(companies.isEmpty() ? nullptr : companies.first());
}

namespace ReceiptsBook {

Wording wording(const RegisterCompany& company)
{
    // Tested before the basis, so an ei keeps the "Livre des recettes" wording even on a cash
    // basis. A store without a company gets it too.
    if (!company.exists || company.legalForm == LegalForm::ei)
        return {L("Livre des recettes"), QStringLiteral("Livre des recettes "),
            QStringLiteral("Recettes encaissées, classées par date (art. 50-0 du CGI)")};
    if (company.basis == AccountingBasis::cash)
        return {L("Recettes"), QStringLiteral("Recettes "),
            QStringLiteral("Encaissements reçus, classés par date")};
    return {L("Encaissements"), QStringLiteral("Encaissements "),
        QStringLiteral("Encaissements reçus, classés par date")};
}

QList<int> yearChoices(int selected, int current, const QList<int>& years)
{
    QList<int> choices{selected, current};
    choices.append(years);
    // Sorting brings equal years side by side, which std::unique needs to remove them. With 2023
    // selected, 2025 current and years 2025 and 2024, the sorted list is 2025, 2025, 2024, 2023
    // and the result 2025, 2024, 2023.
    std::sort(choices.begin(), choices.end(), std::greater<int>());
    choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
    return choices;
}

QString subtitle(qsizetype count, qint64 totalCents)
{
    return L("%1 encaissement(s) · %2").arg(countText(count), euros(totalCents));
}

QString reverseEntryPrompt(const Payment& payment)
{
    // The lowest 64-bit value has no positive counterpart and negating it would overflow, so the
    // text shows 0 for it.
    const qint64 amount
        = payment.amountCents() == std::numeric_limits<qint64>::min() ? 0 : -payment.amountCents();
    // A payment on an invoice sends the user back to that invoice for the right payment; one
    // without an invoice is simply entered again.
    if (const Document* invoice = payment.document()) {
        return L("Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci ; il reste alors à encaisser "
                 "sur la facture %2. Enregistrez ensuite le bon paiement depuis la facture.")
            .arg(euros(amount), displayNumber(*invoice));
    }
    return L("Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci (« Annulation : … »). Saisissez "
             "ensuite, si besoin, la recette corrigée.")
        .arg(euros(amount));
}

QList<Document*> invoicesAwaitingPayment(const QList<Document*>& documents)
{
    QList<Document*> open;
    for (Document* document : documents) {
        const DocumentStatus documentStatus = status(*document);
        if (kind(*document) == DocumentKind::invoice
            && (documentStatus == DocumentStatus::issued || documentStatus == DocumentStatus::partiallyPaid))
            open.append(document);
    }
    // The operands are swapped to put the latest first; a stable sort leaves invoices of the same
    // date in the order they were given.
    std::stable_sort(open.begin(), open.end(),
        [](const Document* a, const Document* b) { return b->issueDate() < a->issueDate(); });
    return open;
}

QString invoiceOptionLabel(const Document& invoice)
{
    // The balance is only asked for when the invoice has a context. Without one, or when no
    // balance comes back, the label shows a dash and not a misleading 0.
    const std::optional<qint64> rest
        = invoice.context() ? openCents(invoice, *invoice.context()) : std::nullopt;
    const QString restText
        = rest ? moneyText(*rest, invoice.currencyCode(), AppLanguage::current()) : QStringLiteral("—");
    return L("%1 — %2 — reste %3").arg(displayNumber(invoice), clientName(invoice), restText);
}

QList<Refundable> creditNotesToRefund(const QList<Document*>& documents, StoreContext& context)
{
    QList<Refundable> found;
    // Several credit notes can lead to the same invoice. A lookup that gave no amount is kept as
    // well, so it isn't repeated for the next note.
    QHash<Document*, std::optional<qint64>> refundable; // by invoice, looked up once
    for (Document* note : documents) {
        // A credit note without a number isn't offered for refund.
        if (kind(*note) != DocumentKind::creditNote || !note->number()) continue;
        Document* invoice = DocumentWorkflow::refundedInvoice(*note, context);
        if (!invoice) continue;
        auto cents = refundable.find(invoice);
        if (cents == refundable.end()) cents = refundable.insert(invoice, refundableCents(*invoice, context));
        // At most the credit note: the rest, if any, is another credit note's or paid beyond.
        const qint64 left = std::min(cents->value_or(0), std::max<qint64>(totalCents(*note).value_or(0), 0));
        // An invoice refundable for 100,00 with a credit note of 240,00 offers 100,00; one
        // refundable for 300,00 offers the note's 240,00. An unknown amount counts as 0 and a
        // negative note total is raised to 0, so both are dropped here.
        if (left > 0) found.append({note, left});
    }
    std::stable_sort(found.begin(), found.end(), [](const Refundable& a, const Refundable& b) {
        return b.creditNote->issueDate() < a.creditNote->issueDate();
    });
    return found;
}

QString refundOptionLabel(const Refundable& refundable)
{
    // The pointer is null by default in Refundable and isn't checked here: pass an entry from
    // creditNotesToRefund, which always fills it.
    const Document& note = *refundable.creditNote;
    return L("%1 — %2 — à rembourser %3")
        .arg(displayNumber(note), clientName(note),
            moneyText(refundable.cents, note.currencyCode(), AppLanguage::current()));
}

QList<const ListedDocument*> openEuroInvoices(const QList<const ListedDocument*>& documents)
{
    // The result points at the caller's own entries, so it is valid only as long as they are.
    QList<const ListedDocument*> open;
    for (const ListedDocument* document : documents) {
        if (document->kind == DocumentKind::invoice
            && (document->status == DocumentStatus::issued
                || document->status == DocumentStatus::partiallyPaid)
            && document->currencyCode == u"EUR")
            open.append(document);
    }
    std::stable_sort(open.begin(), open.end(),
        [](const ListedDocument* a, const ListedDocument* b) { return a->issueDate > b->issueDate; });
    return open;
}

QString invoiceOptionLabel(const ListedDocument& invoice)
{
    const std::optional<qint64> rest = openCents(invoice);
    const QString restText
        = rest ? moneyText(*rest, invoice.currencyCode, AppLanguage::current()) : QStringLiteral("—");
    return L("%1 — %2 — reste %3")
        .arg(DocumentFields::displayNumber(invoice.number), invoice.clientName, restText);
}

QString rowDetail(const ReceiptEntry& entry)
{
    // The invoice number wins over the payment's reference; if both are empty, joined() leaves the
    // part out.
    const QString piece = entry.invoiceNumber.isEmpty() ? entry.reference : entry.invoiceNumber;
    return joined(
        {formattedDate(entry.date.toDateTime(), DateStyle::medium), entry.payer, label(entry.method), piece});
}

QList<qint64> vatRates(const RegisterCompany& company)
{
    // An empty list also covers a store without a company, since vatRegistered() requires one.
    if (!company.vatRegistered()) return {};
    return ReceiptVAT::rateChoices(company.defaultVATRateBP);
}

QString vatRateLabel(const std::optional<qint64>& rateBP)
{
    // A missing rate isn't a rate of 0, which goes on to be shown as a percentage.
    if (!rateBP) return L("Taux non indiqué");
    return percentText(*rateBP, AppLanguage::current().locale());
}

QString vatSplit(const Payment& payment)
{
    if (!payment.vatRateBP()) return {};
    // The base is what remains once the VAT is taken off, so the two parts add up to the amount
    // paid: 120,00 with 20,00 of VAT gives a base of 100,00. A failed computation puts its message
    // in place of the line.
    const MoneyResult vat = ReceiptVAT::total(payment.amountCents(), payment.vatRateBP(), payment.vatCents());
    if (!vat) return message(vat.error());
    return L("Base %1 · TVA %2").arg(euros(payment.amountCents() - *vat), euros(*vat));
}

} // namespace ReceiptsBook

namespace PurchasesRegister {

bool showsPayables(const RegisterCompany& company, ListFilter filter)
{
    // The filter alone isn't enough: a company on the micro basis keeps the yearly list even if
    // toPay is still selected.
    return company.realBasis() && filter == ListFilter::toPay;
}

QString exportBaseName(const RegisterCompany& company, int year)
{
    return (company.realBasis() ? QStringLiteral("Dépenses ") : QStringLiteral("Registre des achats "))
        + QString::number(year);
}

QList<ListedExpense> payableExpenses(const QList<ListedExpense>& expenses)
{
    // Positions are kept, not copies, so that full rows are copied only for the bills that remain
    // at the end.
    QList<qsizetype> unpaid;
    QList<ClosureCorrections::Piece> pieces;
    for (qsizetype i = 0; i < expenses.size(); ++i) {
        const ListedExpense& listed = expenses[i];
        // Paid expenses never reach the matching, so a reverse entry is paired only with a bill
        // that is itself unpaid.
        if (!listed.isUnpaid) continue;
        unpaid.append(i);
        pieces.append(ClosureCorrections::Piece::fromExpense(listed.id, listed.entry.supplier,
            listed.reference, listed.entry.date, listed.entry.amountCents, listed.createdAt));
    }
    // A reverse entry and the bill it cancels both leave the bills to pay.
    QSet<QUuid> paired;
    const auto matches = ClosureCorrections::matchReversals(pieces);
    // Each match names two pieces, one by its key and the other by the id in its value; both must
    // be excluded, or half of a cancelled pair would still appear as due.
    for (auto match = matches.cbegin(); match != matches.cend(); ++match) {
        paired.insert(match.key());
        paired.insert(match->id);
    }
    QList<Payables::Item> items;
    QHash<QUuid, qsizetype> byID;
    for (const qsizetype index : unpaid) {
        const ListedExpense& listed = expenses[index];
        if (paired.contains(listed.id)) continue;
        items.append(payableItem(listed));
        byID.insert(listed.id, index); // the later of two with one id wins
    }
    // The sort works on the reduced items, so the full expenses are found again by id afterwards,
    // in the sorted order.
    Payables::sort(items);
    QList<ListedExpense> ordered;
    for (const Payables::Item& item : items)
        ordered.append(expenses[byID.value(item.id)]);
    return ordered;
}

QList<ListedExpense> displayedExpenses(const QList<ListedExpense>& expenses, bool payables, int year,
    std::optional<ExpenseCategory> category, const Calendar& calendar)
{
    // With no category chosen, each expense matches.
    const auto matches = [&category](const ListedExpense& listed) {
        return !category || listed.entry.category == *category;
    };
    QList<ListedExpense> shown;
    if (payables) {
        // Bills to pay ignore the year: an old unpaid bill still appears, in payment order and not
        // by date.
        for (const ListedExpense& listed : payableExpenses(expenses))
            if (matches(listed)) shown.append(listed);
        return shown;
    }
    // The year lies in one run of the list, latest first: found by its bounds, and copied without
    // going over the other years.
    const DateInterval interval = DateInterval::year(year, calendar);
    // A binary search, correct only if the list is latest first. For 2025 in a list dated 2026,
    // 2025, 2025, 2024, it skips the rows at or after the year's end and stops at index 1; the
    // next search stops at index 3, giving the run 1 to 2.
    const auto first = std::partition_point(expenses.cbegin(), expenses.cend(),
        [&interval](const ListedExpense& listed) { return !(listed.entry.date < interval.end); });
    // Starting from first matters: later years are already behind, so contains() turns from true
    // to false just once.
    const auto last = std::partition_point(first, expenses.cend(),
        [&interval](const ListedExpense& listed) { return interval.contains(listed.entry.date); });
    if (!category) return QList<ListedExpense>(first, last);
    // Counted first: a year of tens of thousands of rows is copied once, without growing the list.
    shown.reserve(std::count_if(first, last, matches));
    std::copy_if(first, last, std::back_inserter(shown), matches);
    return shown;
}

QString subtitle(
    const QList<ListedExpense>& displayed, bool payables, const Instant& now, const Calendar& calendar)
{
    if (!payables) {
        // Once an addition fails, the error stays in total and the remaining rows are skipped. The
        // header then shows the count with the error's message in place of the sum.
        MoneyResult total = 0;
        for (const ListedExpense& listed : displayed) {
            if (total) total = checkedAdd(*total, listed.entry.amountCents);
        }
        return L("%1 dépense(s) · %2")
            .arg(countText(displayed.size()), total ? euros(*total) : message(total.error()));
    }
    QList<Payables::Item> items;
    for (const ListedExpense& listed : displayed)
        items.append({listed.id, listed.entry.supplier, listed.entry.label, listed.entry.date, listed.dueDate,
            listed.entry.amountCents});
    // The current instant and the calendar are passed in, so the overdue count doesn't depend on a
    // clock read here.
    const auto summary = Payables::summary(items, now, calendar);
    if (!summary) return message(summary.error());
    QString text = L("%1 à payer · %2").arg(summary->count).arg(euros(summary->totalCents));
    if (summary->overdueCount > 0) text += L(" · dont %1 en retard").arg(summary->overdueCount);
    return text;
}

QString toPayLabel(qsizetype count)
{
    return count > 0 ? L("À payer (%1)").arg(count) : L("À payer");
}

QHash<QUuid, PaymentFrequency> frequencies(StoreContext& context)
{
    QHash<QUuid, PaymentFrequency> map;
    for (const RecurringExpense* recurring : context.fetch<RecurringExpense>()) {
        // Clamped before the cast to int, which could turn a huge value into a plausible one:
        // 4294967297 would become 1, whereas clamped it is 13. An interval with no matching
        // frequency is shown as monthly.
        const PaymentFrequency frequency
            = paymentFrequency(int(std::clamp<qint64>(recurring->intervalMonths(), -1, 13)))
                  .value_or(PaymentFrequency::monthly);
        // An expense listed by two series keeps the frequency of the first one fetched.
        for (const QUuid& id : recurring->expenseIDs())
            if (!map.contains(id)) map.insert(id, frequency);
    }
    return map;
}

QSet<QUuid> capitalisedExpenses(StoreContext& context)
{
    QSet<QUuid> ids;
    // Assets that name no expense are skipped.
    for (const FixedAsset* asset : context.fetch<FixedAsset>())
        if (asset->expenseID()) ids.insert(*asset->expenseID());
    return ids;
}

QString rowTitle(const ListedExpense& expense)
{
    return expense.entry.supplier.isEmpty() ? L("Sans fournisseur") : expense.entry.supplier;
}

QString rowDetail(const ListedExpense& expense, const std::optional<PaymentFrequency>& frequency)
{
    const QString& reference = expense.reference;
    // The reference is left out when the label already contains it: "F-102" isn't repeated after a
    // label such as "Facture F-102".
    const bool showsReference = !reference.isEmpty() && !expense.entry.label.contains(reference);
    return joined({formattedDate(expense.entry.date.toDateTime(), DateStyle::medium),
        frequency ? label(*frequency) : QString(), showsReference ? L("n° %1").arg(reference) : QString(),
        expense.entry.label, label(expense.entry.category)});
}

QString vatLine(const ListedExpense& expense)
{
    // Only an exact 0 hides the line; the negative VAT of a reverse entry is still shown.
    return expense.vatCents == 0 ? QString() : L("dont TVA %1").arg(euros(expense.vatCents));
}

Payables::Item payableItem(const ListedExpense& expense)
{
    return {expense.id, expense.entry.supplier, expense.entry.label, expense.entry.date, expense.dueDate,
        expense.entry.amountCents};
}

Instant defaultDueDate(const Instant& date, const Calendar& calendar)
{
    // Counted in calendar days, not in blocks of 24 hours, so a clock change can't move the due
    // day. Any time on 15 January gives the start of 14 February. If the day can't be represented,
    // the original date is returned.
    const QDate due = calendar.day(date).addDays(30);
    return due.isValid() ? calendar.startOfDay(due) : date;
}

Expense* newExpense(StoreContext& context, bool payables, const Instant& now, const Calendar& calendar)
{
    // Starts with an amount of 0. Only the bills-to-pay view marks it unpaid and gives it a due
    // date, counted from the expense's own date.
    auto* expense = context.create<Expense>(now, 0);
    if (payables) {
        expense->markUnpaid();
        expense->setDueDate(defaultDueDate(expense->date(), calendar));
    }
    return expense;
}

} // namespace PurchasesRegister

} // namespace tavolin
