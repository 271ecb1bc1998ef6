// The writers that copy the data out (a backup, the data export, the FEC) refuse while a value they would
// write cannot be read, also when the program read it and said so long before.
#include "../Store/RawStore.h"
#include "Accounting/Export/AccountantExport.h"
#include "Data/BackupService.h"
#include "Data/Export/ExportService.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

Instant at(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

class UnreadableCopies : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    // A company keeping real books, an issued invoice to a client, its payment and an expense.
    void SetUp() override
    {
        auto context = std::move(*StoreContext::open(path()));
        Company* company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Nord"));
        company->setSiren(QStringLiteral("732 829 320"));
        company->setActivityStart(at(2024, 1, 1));
        setLegalForm(*company, LegalForm::sasu);
        setActivityCategory(*company, ActivityCategory::bicServices);
        Client* client = context->create<Client>(QStringLiteral("Boulangerie Martin"));
        Document* invoice = context->create<Document>();
        DocumentLine line;
        line.label = QStringLiteral("Conseil");
        line.quantityMilli = 1000;
        line.unitPriceCents = 50000;
        invoice->setLines({line});
        invoice->setClient(client);
        invoice->setNumber(QStringLiteral("F-2025-001"));
        invoice->setNumberYear(2025);
        invoice->setNumberSequence(1);
        invoice->setStatusRaw(QStringLiteral("issued"));
        invoice->setIssueDate(at(2025, 3, 1));
        Payment* payment = context->create<Payment>(at(2025, 3, 10), 50000);
        payment->setDocument(invoice);
        Expense* expense = context->create<Expense>();
        expense->setDate(at(2025, 4, 2));
        expense->setSupplier(QStringLiteral("Papeterie"));
        expense->setAmountCents(4200);
        ASSERT_TRUE(context->save());
    }
};

} // namespace

// Whether a screen read the damaged value before or the writer is the first to meet it (the FEC's
// books then come from the file, on a worker).
TEST_F(UnreadableCopies, BackupExportAndFecRefuseNamingTheValue)
{
    const AppLanguage::Override french(AppLanguage::french);
    struct Case {
        const char* damage;
        const char* property;
        const char* record;
    };
    const Case cases[] = {
        {"UPDATE Company SET closures = '[{\"through\": 757382400, \"closedAt\":'", "closures", "Entreprise"},
        {"UPDATE Client SET id = 'not-an-id'", "id", "Client"},
        {"UPDATE Document SET lines = '[{\"label\": 3'", "lines", "Document"},
        {"UPDATE Expense SET amountCents = 'quarante-deux'", "amountCents", "Dépense"},
        {"UPDATE Payment SET date = 'hier'", "date", "Paiement"},
    };
    for (const bool readFirst : {true, false})
        for (const Case& test : cases) {
            SCOPED_TRACE(test.damage);
            SCOPED_TRACE(readFirst ? "read before" : "never read before");
            ASSERT_NO_FATAL_FAILURE(tavolin::testing::executeRaw(path(), test.damage));
            {
                auto context = std::move(*StoreContext::open(path()));
                if (readFirst) {
                    // A screen reads every record first: the damaged value is reported then, once.
                    QSignalSpy reported(context.get(), &StoreContext::readFailed);
                    for (int kind = 0; kind < entityKindCount; ++kind) {
                        const auto all = context->fetchAll(EntityKind(kind));
                        ASSERT_TRUE(all);
                        for (const Entity* entity : *all)
                            (void)entity->unreadableValues();
                    }
                    ASSERT_GE(reported.count(), 1);
                }
                Company* company = context->fetch<Company>().first();

                auto expectNamed = [&](const QString& message) {
                    EXPECT_TRUE(message.contains(QStringLiteral("« %1 »").arg(QLatin1String(test.property))))
                        << message.toStdString();
                    EXPECT_TRUE(message.contains(QString::fromUtf8(test.record))) << message.toStdString();
                };
                // The FEC first: the backup and the export read every record through the context.
                const FiscalYear year{at(2025, 1, 1), at(2025, 12, 31)};
                const auto fec = AccountantExport::build(*context, *company, year, paris);
                ASSERT_FALSE(fec);
                expectNamed(fec.error().text());
                const auto readiness = AccountantExport::readiness(*context, *company, year, paris);
                ASSERT_FALSE(readiness.blocking.isEmpty());
                expectNamed(readiness.blocking.last());

                const auto backup = BackupService::encodeStore(*context, {});
                ASSERT_FALSE(backup);
                expectNamed(backup.error().message());

                QTemporaryDir parent;
                const auto exported = ExportService::writeExport(parent.path(), *context);
                ASSERT_FALSE(exported);
                EXPECT_EQ(exported.error().error, ExportService::ExportError::storeUnreadable);
                expectNamed(ExportService::message(exported.error()));
                EXPECT_TRUE(
                    QDir(parent.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
            }
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(path() + QLatin1String(suffix));
            SetUp();
        }
}

TEST_F(UnreadableCopies, AValueTheFecDoesNotUseLeavesItAlone)
{
    // A quote's lines are in no book: the FEC is made, while the backup and the export still refuse.
    {
        auto context = std::move(*StoreContext::open(path()));
        Document* quote = context->create<Document>();
        quote->setKindRaw(QStringLiteral("quote"));
        quote->setTitle(QStringLiteral("devis"));
        ASSERT_TRUE(context->save());
    }
    tavolin::testing::executeRaw(path(), "UPDATE Document SET lines = '[{' WHERE title = 'devis'");
    auto context = std::move(*StoreContext::open(path()));
    Company* company = context->fetch<Company>().first();
    const auto fec
        = AccountantExport::build(*context, *company, FiscalYear{at(2025, 1, 1), at(2025, 12, 31)}, paris);
    EXPECT_TRUE(fec) << fec.error().text().toStdString();
    EXPECT_FALSE(BackupService::encodeStore(*context, {}));
    QTemporaryDir parent;
    EXPECT_FALSE(ExportService::writeExport(parent.path(), *context));
}
