// The declarations screen's figures over a busy year: 12,000 payments (a third on invoices of three
// lines with VAT) and 8,000 expenses in one store file on disk. Target: the real-regime snapshot, the
// four quarterly VAT returns, the form 2035, the cash journal and the turnover declarations under 50 ms.
#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Declarations/Form2035.h"
#include "Accounting/Declarations/RealAccounts.h"
#include "Accounting/Registers/RegisterRows.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const int year = 2025;
const char* const categories[] = {"software", "hosting", "telecom", "travel", "meals", "office", "fees", "rent"};

Instant dayOfYear(int index)
{
    return paris.startOfDay(QDate(year, 1, 1).addDays(index % 365)).addingSeconds(9 * 3600 + index % 3600);
}

QString storePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("Zurevi.store"));
        auto opened = StoreContext::open(file);
        if (!opened) std::abort();
        StoreContext& context = **opened;
        context.create<Company>()->setName(QStringLiteral("Atelier Durand"));
        for (int i = 0; i < 12000; ++i) {
            auto* payment = context.create<Payment>(dayOfYear(i * 7), 1000 + (i * 37) % 90000);
            payment->setPayerName(QStringLiteral("Client %1").arg(i % 800));
            if (i % 3 != 0) continue;
            auto* invoice = context.create<Document>(QStringLiteral("invoice"));
            invoice->setNumber(QStringLiteral("F-%1-%2").arg(year).arg(i, 5, 10, QLatin1Char('0')));
            invoice->setVatEnabled(true);
            QList<DocumentLine> lines;
            for (int line = 0; line < 3; ++line) {
                DocumentLine item;
                item.unitPriceCents = 2500 + line * 1000 + i % 100;
                item.vatRateBP = line == 2 ? 550 : 2000;
                lines << item;
            }
            invoice->setLines(lines);
            payment->setDocument(invoice);
        }
        for (int i = 0; i < 8000; ++i) {
            auto* expense = context.create<Expense>(dayOfYear(i * 11), 500 + (i * 53) % 50000);
            expense->setCategoryRaw(QString::fromLatin1(categories[i % 8]));
            expense->setVatCents(expense->amountCents() / 6);
            expense->setProfessionalShareBP(i % 5 == 0 ? 6000 : 10000);
        }
        if (!context.save()) std::abort();
        return file;
    }();
    return path;
}

void declarationFigures(benchmark::State& state)
{
    auto opened = StoreContext::open(storePath());
    if (!opened) std::abort();
    StoreContext& context = **opened;
    const QList<Payment*> payments = context.fetch<Payment>();
    const QList<Expense*> expenses = context.fetch<Expense>();
    const QList<FixedAsset*> assets = context.fetch<FixedAsset>();
    RegimeProfile profile;
    profile.activityStart = dayOfYear(0);
    const Instant now = dayOfYear(300);
    for (auto _ : state) {
        const RealAccountsData data = RealAccountsData::load(payments, expenses, assets);
        for (int month : VATReturn::periodStartMonths(VATReturnPeriod::quarterly))
            benchmark::DoNotOptimize(
                VATReturn::summary(VATReturn::interval(year, month, VATReturnPeriod::quarterly, paris), data));
        benchmark::DoNotOptimize(Form2035::entries(Form2035::summary(data, year, paris)));
        benchmark::DoNotOptimize(CashJournal::lines(data, year, paris));
        QList<ReceiptEntry> receipts;
        receipts.reserve(payments.size());
        for (const Payment* payment : payments) receipts.append(Registers::receiptEntry(*payment).value_or(ReceiptEntry {}));
        benchmark::DoNotOptimize(ContributionDeclarations::results(LegalForm::ei, profile, receipts, now, paris));
    }
}
BENCHMARK(declarationFigures)->Unit(benchmark::kMillisecond);

} // namespace
