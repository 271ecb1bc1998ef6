// An invoice partly credited and partly paid counts on the home screen and in the forecast for what it
// still owes, whether its pieces come from the store file or from the entities.
#include "Accounting/Pieces/StoredPieces.h"
#include "Dashboard/DashboardReader.h"
#include "Dashboard/ForecastInput.h"
#include "StoreOnFile.h"

using namespace tavolin;
using namespace tavolin::testing;

TEST(CreditedInvoicesAtHome, TheHomeScreenAndTheForecastCountWhatTheInvoiceStillOwes)
{
    StoreOnFile file;
    const Instant now = Instant::fromDateTime(QDateTime::currentDateTime()).addingSeconds(-86400);
    const Instant issued = file.calendar.startOfDay(file.calendar.day(now).addDays(-5));
    // 2 000,00 with VAT, credited 500,00, paid 1 000,00: 500,00 is still owed.
    Document* invoice
        = file.issued(DocumentKind::invoice, issued, {pricedLine(QStringLiteral("Conseil"), 166667, 2000)});
    file.credit(*invoice, issued, QList{pricedLine(QStringLiteral("Jours retirés"), 41667, 2000)});
    file.pay(*invoice, 100000, issued);
    file.reopen();

    const ForecastInput::Settings settings{6, 0, false};
    const auto fromFile = ForecastInput::withStoredPieces(
        **ForecastInput::prepare(file.store(), settings, now, file.calendar),
        *StoredPieces::read(file.path(), file.calendar, true), file.calendar);
    ASSERT_TRUE(fromFile && *fromFile);
    const auto fromEntities = ForecastInput::assemble(file.store(), settings, now, file.calendar);
    ASSERT_TRUE(fromEntities && *fromEntities);
    for (const CashForecast::Input& input : {**fromFile, **fromEntities}) {
        ASSERT_EQ(input.unpaidInvoices.size(), 1);
        EXPECT_EQ(input.unpaidInvoices.first().remainingCents, 50000);
    }

    DashboardReader reader(file.store());
    reader.request(now, file.calendar);
    reader.wait();
    ASSERT_TRUE(reader.snapshot());
    ASSERT_FALSE(reader.snapshot()->kpis.isEmpty());
    EXPECT_EQ(reader.snapshot()->kpis.first().title, QStringLiteral("À encaisser"));
    EXPECT_EQ(reader.snapshot()->kpis.first().valueCents, 50000);
}
