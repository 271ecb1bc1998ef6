/*
 * Computes the dashboard's figures as plain values. gather() first sorts receipts, documents and
 * expenses into a DashboardInputs, from which cards() adds up the key figures; the bills to pay
 * take their own path through payablesSummary and payablesCard, and join the cards when a summary
 * is given. The thresholds card is built separately from a ThresholdStatus, and RingGauge turns an
 * amount and its limit into what a gauge shows. The document lists hold pointers to the documents
 * passed in, so those must outlive the results.
 */
#include "Dashboard/DashboardFigures.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Lists/DocumentList.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/Try.h"
#include "Model/Expense.h"

#include <algorithm>
#include <cmath>

namespace tavolin {

namespace {

const QString euro = QStringLiteral("EUR");

QString euros(qint64 cents)
{
    return moneyText(cents, euro, AppLanguage::current());
}

// Ten times the turnover reaches eight times the limit: 80 % of it.
bool reachesEightyPercent(qint64 turnoverCents, qint64 limitCents)
{
    // Whole numbers in 128 bits leave no rounding and no overflow. For a limit of 1000000, a
    // turnover of 800000 gives 8000000 on both sides and passes; 799999 does not.
    return __int128(turnoverCents) * 10 >= __int128(limitCents) * 8;
}

} // namespace

bool isOverdueOn(const ListedDocument& invoice, const Instant& now, const Calendar& calendar)
{
    return calendar.day(invoice.dueDate) < calendar.day(now);
}

DashboardInputs DashboardInputs::gather(QList<ReceiptEntry> entries, const ListedDocuments& documents,
    const QList<ExpenseEntry>& expenses, const Instant& now, const Calendar& calendar)
{
    DashboardInputs inputs;
    inputs.now = now;
    inputs.year = calendar.day(now).year();
    const DateInterval year = DateInterval::year(inputs.year, calendar);
    // Has to come before the move below, after which `entries` can no longer be read.
    inputs.yearEntries = Registers::sortEntriesByDate(entries, year);
    inputs.allEntries = std::move(entries);
    for (const ListedDocument* document : documents) {
        // cards() adds these amounts up without conversion, so other currencies stay out here.
        if (document->currencyCode != euro) continue;
        if (document->kind == DocumentKind::invoice) {
            if (!document->number) continue;
            if (document->status != DocumentStatus::issued
                && document->status != DocumentStatus::partiallyPaid)
                continue;
            inputs.unpaidInvoices.append(document);
            if (isOverdueOn(*document, now, calendar)) inputs.overdueInvoices.append(document);
        } else if (document->kind == DocumentKind::quote) {
            // Judged by the status shown at `now`, not by the stored one, so a quote whose
            // validity has run out is left out.
            const DocumentStatus shown = DocumentList::displayStatus(*document, now, calendar);
            if (shown == DocumentStatus::issued || shown == DocumentStatus::sent)
                inputs.pendingQuotes.append(document);
        }
    }
    for (const ExpenseEntry& expense : expenses)
        if (year.contains(expense.date)) inputs.yearExpenses.append(expense);
    return inputs;
}

QList<Payables::Item> DashboardKPI::payableItems(const QList<Expense*>& expenses)
{
    QList<Payables::Item> items;
    // Replaced expenses go before the conversion, so that a bill and its correction are not both
    // counted.
    for (const Expense* expense : expensesExcludingReplaced(expenses))
        items.append(Payables::Item::of(*expense));
    return items;
}

std::expected<Payables::Summary, MoneyError> DashboardKPI::payablesSummary(
    const QList<Expense*>& expenses, const Instant& now, const Calendar& calendar)
{
    return Payables::summary(payableItems(expenses), now, calendar);
}

KPIFigure DashboardKPI::payablesCard(const Payables::Summary& summary)
{
    KPIFigure card{
        L("À payer"), summary.totalCents, {}, QStringLiteral("cart.badge.minus"), NamedColor::orange, true};
    // A single overdue bill is enough to turn the card red and to replace the plain count with the
    // overdue one. The figure itself stays the total of the summary either way.
    if (summary.overdueCount == 0) {
        card.detail = summary.count == 0 ? L("aucune facture fournisseur")
                                         : L("%1 facture(s) fournisseur").arg(countText(summary.count));
    } else {
        card.detail
            = L("dont %1 en retard (%2)").arg(countText(summary.overdueCount), euros(summary.overdueCents));
        card.color = NamedColor::red;
    }
    return card;
}

std::expected<QList<KPIFigure>, MoneyError> DashboardKPI::cards(
    const DashboardInputs& inputs, const std::optional<Payables::Summary>& payables)
{
    qint64 toCollect = 0;
    for (const ListedDocument* invoice : inputs.unpaidInvoices) {
        // An invoice without an open amount adds 0 here but still counts in the sizes shown under
        // the figure.
        TRY_ASSIGN(toCollect, checkedAdd(toCollect, openCents(*invoice).value_or(0)));
    }
    KPIFigure collect{L("À encaisser"), toCollect, {}, QStringLiteral("hourglass"), NamedColor::blue};
    if (!inputs.overdueInvoices.isEmpty()) {
        collect.detail = L("dont %1 en retard").arg(countText(inputs.overdueInvoices.size()));
        collect.color = NamedColor::red;
    } else {
        collect.detail = L("%1 facture(s)").arg(countText(inputs.unpaidInvoices.size()));
    }

    qint64 quoted = 0;
    for (const ListedDocument* quote : inputs.pendingQuotes)
        TRY_ASSIGN(quoted, checkedAdd(quoted, quote->totalCents.value_or(0)));
    const KPIFigure quotes{L("Devis en attente"), quoted,
        L("%1 devis").arg(countText(inputs.pendingQuotes.size())), QStringLiteral("doc.text.magnifyingglass"),
        NamedColor::violet};

    qint64 spent = 0;
    TRY_ASSIGN(spent, Registers::amountTotal(inputs.yearExpenses));
    const KPIFigure expenses{L("Dépenses %1").arg(QString::number(inputs.year)), spent,
        L("%1 dépense(s)").arg(countText(inputs.yearExpenses.size())), QStringLiteral("cart.fill"),
        NamedColor::orange};

    QList<KPIFigure> cards{collect};
    // Second place, right after the amount to collect; without a summary there are three cards.
    if (payables) cards.append(payablesCard(*payables));
    cards << quotes << expenses;
    return cards;
}

double RingGauge::fraction(qint64 valueCents, qint64 limitCents)
{
    if (limitCents < 1) return 0;
    return std::min(1.0, double(valueCents) / double(limitCents));
}

qint64 RingGauge::percent(qint64 valueCents, qint64 limitCents)
{
    if (limitCents < 1) return 0;
    if (valueCents >= limitCents) return 100;
    // value × 100 ÷ limit in 128 bits, halves away from zero.
    const __int128 scaled = __int128(valueCents) * 100;
    const __int128 limit = limitCents;
    // Adds half the divisor to the magnitude before a truncating division; the sign comes back on
    // the next line. 1 of 8 is 12.5 %: (200 + 8) / 16 gives 13, and -1 of 8 gives -13. An amount
    // just under the limit can already round to 100, as 199 of 200 does.
    const __int128 magnitude = ((scaled < 0 ? -scaled : scaled) * 2 + limit) / (2 * limit);
    return qint64(scaled < 0 ? -magnitude : magnitude);
}

QString RingGauge::percentText(qint64 valueCents, qint64 limitCents)
{
    // The qualified name reaches the formatter outside RingGauge, which this function's own name
    // hides. It is given hundredths of a percent: 13 is passed as 1300.
    return tavolin::percentText(percent(valueCents, limitCents) * 100, AppLanguage::current().locale());
}

double RingGauge::arc(double fraction, bool appeared)
{
    if (!appeared) return 0;
    // The floor also catches zero and negative fractions, which would otherwise draw no arc or a
    // backward one.
    return fraction > 0.02 ? fraction : 0.02;
}

NamedColor RingGauge::color(ThresholdLevel level)
{
    switch (level) {
    case ThresholdLevel::ok:
        return NamedColor::green;
    case ThresholdLevel::approaching:
        return NamedColor::orange;
    case ThresholdLevel::exceeded:
    case ThresholdLevel::exceededMajor:
        return NamedColor::red;
    }
    return NamedColor::green;
}

// The order of the tests decides, as only one line comes back: a turnover above the raised VAT
// limit is also above the plain one, so the raised one goes first, and either hides an overrun of
// the micro ceiling. With the VAT exemption alone and limits of 1000000 and 1100000, 1200000 gets
// the red line and 1050000 the orange one; exactly 1000000 is not over and gets the 80 % line.
std::optional<AdviceLine> thresholdAdvice(const ThresholdStatus& status, bool vatFranchise, bool micro)
{
    const qint64 turnover = status.turnoverCents;
    if (vatFranchise && turnover > status.vatMajorLimit)
        return AdviceLine{
            L("Seuil majoré de TVA dépassé : la TVA est due dès le jour du dépassement. Contactez votre "
              "service des impôts, puis désactivez la franchise dans Entreprise."),
            NamedColor::red};
    if (vatFranchise && turnover > status.vatLimit)
        return AdviceLine{
            L("Seuil de franchise dépassé : la TVA sera due à partir du 1er janvier prochain (ou dès le "
              "dépassement du seuil majoré). Ce jour-là, désactivez la franchise dans Entreprise."),
            NamedColor::orange};
    if (micro && turnover > status.microLimit)
        return AdviceLine{
            L("Plafond micro dépassé : deux années consécutives de dépassement font sortir du régime."),
            NamedColor::red};
    if ((micro && reachesEightyPercent(turnover, status.microLimit))
        || (vatFranchise && reachesEightyPercent(turnover, status.vatLimit)))
        return AdviceLine{L("Vous approchez d'un seuil (80 % atteints)."), NamedColor::orange};
    return std::nullopt;
}

ThresholdCard thresholdCard(int year, bool micro, bool vatFranchise, const ThresholdStatus& status)
{
    ThresholdCard card;
    card.title = L("Seuils %1").arg(QString::number(year));
    if (micro)
        card.microRing = RingFigure{L("Plafond micro"), status.turnoverCents, status.microLimit,
            thresholdLevel(status.turnoverCents, status.microLimit)};
    if (vatFranchise) {
        // The gauge is measured against the plain limit, so it is full from there on; the raised
        // limit only goes into the level, which is what tells the two overruns apart.
        card.vatRing = RingFigure{L("Franchise de TVA"), status.turnoverCents, status.vatLimit,
            thresholdLevel(status.turnoverCents, status.vatLimit, status.vatMajorLimit)};
        card.vatMajorText = L("Seuil majoré de TVA : %1").arg(euros(status.vatMajorLimit));
    }
    if (status.prorated)
        card.note = micro ? L("Année de création : plafond et seuils ajustés au prorata du temps d'activité.")
                          : L("Année de création : seuils ajustés au prorata du temps d'activité.");
    // thresholdAdvice takes the two flags in the opposite order to this function. Both are bool,
    // so a swap would compile unnoticed.
    card.advice = thresholdAdvice(status, vatFranchise, micro);
    return card;
}

void sortNewestIssuedFirst(ListedDocuments& documents)
{
    // Documents of one day (dates hold no time) come in the order they were numbered, latest first,
    // whatever their kind; one numbered before that time was kept goes by its creation.
    const auto numberedAt
        = [](const ListedDocument* document) { return document->issuedAt.value_or(document->createdAt); };
    std::stable_sort(
        documents.begin(), documents.end(), [&numberedAt](const ListedDocument* a, const ListedDocument* b) {
            if (a->issueDate != b->issueDate) return a->issueDate > b->issueDate;
            return numberedAt(a) > numberedAt(b);
        });
}

ListedDocuments recentDocuments(const ListedDocuments& documents)
{
    ListedDocuments numbered;
    for (const ListedDocument* document : documents)
        if (document->number && document->status != DocumentStatus::superseded) numbered.append(document);
    sortNewestIssuedFirst(numbered);
    // Cut after the sort, so that the five kept are the latest. The size test matters: resize
    // would pad a shorter list with null pointers.
    if (numbered.size() > 5) numbered.resize(5);
    return numbered;
}

QString recentAmountText(const ListedDocument& document, qint64 totalCents)
{
    const QString amount = moneyText(totalCents, document.currencyCode, AppLanguage::current());
    // The sign goes in front of the finished text, so the total has to come in as a positive
    // amount.
    return document.kind == DocumentKind::creditNote ? QStringLiteral("− ") + amount : amount;
}

QStringList duplicateNumbers(const ListedDocuments& documents)
{
    QStringList numbers;
    // Kinds are not told apart: a quote and an invoice carrying the same number count as
    // duplicates.
    for (const ListedDocument* document : documents)
        if (document->number && document->status != DocumentStatus::superseded)
            numbers.append(*document->number);
    return duplicates(numbers);
}

} // namespace tavolin
