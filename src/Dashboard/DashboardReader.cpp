#include "Dashboard/DashboardReader.h"

#include "Accounting/Registers/RegisterReader.h"
#include "Foundation/Declarations.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Store/StoreContext.h"

namespace tavolin {

DashboardReader::DashboardReader(StoreContext& context)
    : m_context(context)
{
}

const DashboardSnapshot& DashboardReader::read(const Instant& now, const Calendar& calendar)
{
    const auto revisions = [this] {
        return std::array<quint64, 5> {m_context.revision(EntityKind::payment),
            m_context.revision(EntityKind::document), m_context.revision(EntityKind::client),
            m_context.revision(EntityKind::expense), m_context.revision(EntityKind::company)};
    };
    if (m_revisions != revisions() || m_day != calendar.day(now)) {
        gather(now, calendar);
        m_revisions = revisions();
        m_day = calendar.day(now);
    }
    return m_snapshot;
}

void DashboardReader::gather(const Instant& now, const Calendar& calendar)
{
    ++m_gatherings;
    DashboardSnapshot snapshot;
    snapshot.company = m_context.fetch<Company>().value(0);
    if (snapshot.company) {
        const Company& company = *snapshot.company;
        snapshot.heroCompany = HeroCompany::of(company);
        snapshot.basis = accountingBasis(company);
        snapshot.vatFranchise = company.vatFranchise();
        snapshot.missingIdentification = missingIdentification(company);
    }

    RegisterReader& registers = RegisterReader::of(m_context);
    QList<ReceiptEntry> entries;
    if (auto receipts = registers.receiptEntries()) entries = std::move(*receipts);
    else snapshot.failure = message(receipts.error());
    const QList<ListedExpense> listedExpenses = registers.expenses();
    QList<ExpenseEntry> expenses;
    QList<Expense*> unpaid;
    expenses.reserve(listedExpenses.size());
    for (const ListedExpense& expense : listedExpenses) {
        expenses.append(expense.entry);
        if (expense.isUnpaid && expense.expense) unpaid.append(expense.expense);
    }
    const ListedDocuments documents = ListedDocumentReader::of(m_context).read(calendar);
    snapshot.inputs = DashboardInputs::gather(std::move(entries), documents, expenses, now, calendar);
    snapshot.recent = recentDocuments(documents);
    snapshot.duplicateNumbers = duplicateNumbers(documents);

    const int year = snapshot.inputs.year;
    const auto fail = [&snapshot](MoneyError error) {
        if (!snapshot.failure) snapshot.failure = message(error);
    };
    if (const auto hero = HeroFigures::compute(year, snapshot.inputs.yearEntries, snapshot.heroCompany, now, calendar))
        snapshot.hero = *hero;
    else
        fail(hero.error());

    std::optional<Payables::Summary> payables;
    if (snapshot.company && snapshot.basis != AccountingBasis::micro) {
        const auto summary = DashboardKPI::payablesSummary(unpaid, now, calendar);
        if (summary) {
            payables = *summary;
        } else {
            fail(summary.error());
            payables = Payables::Summary {};
        }
    }
    if (const auto cards = DashboardKPI::cards(snapshot.inputs, payables)) snapshot.kpis = *cards;
    else fail(cards.error());

    if (snapshot.company) {
        const bool micro = snapshot.heroCompany->legalForm == LegalForm::ei;
        if (micro || snapshot.vatFranchise) {
            const auto status = ThresholdStatus::compute(
                year, snapshot.inputs.allEntries, regimeProfile(*snapshot.company), calendar);
            if (status) snapshot.thresholds = thresholdCard(year, micro, snapshot.vatFranchise, *status);
            else fail(status.error());
        }
    }
    m_snapshot = std::move(snapshot);
}

} // namespace tavolin
