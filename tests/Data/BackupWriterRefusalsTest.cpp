// A backup the restore would refuse is not made: a store holding an amount or a rate beyond what the
// program can add up, a document line whose amounts pass it, or two records of one class with one id.
// The sheet says which record, and nothing is handed over or left on the disk.
#include "../Store/RawStore.h"
#include "Data/BackupService.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

constexpr qint64 beyondAmount = 100'000'000'001; // a cent more than 1 000 000 000,00 €

struct Unrestorable {
    const char* name;
    // Makes the store unrestorable; given the context and the file it saves to.
    std::function<void(StoreContext&, const QString&)> prepare;
    const char* refusal; // how the sentence begins
};

const QList<Unrestorable>& unrestorableStores()
{
    static const QList<Unrestorable> cases{
        {"a payment beyond the largest amount",
            [](StoreContext& context, const QString&) {
                context.create<Payment>(Instant::now(), beyondAmount);
            },
            "La valeur « amountCents » de l'enregistrement Paiement n° 1 dépasse ce que Tavolin sait "
            "calculer"},
        {"a rate beyond the largest rate",
            [](StoreContext& context, const QString&) {
                context.create<Payment>(Instant::now(), 1200)->setVatRateBP(100'001);
            },
            "La valeur « vatRateBP » de l'enregistrement Paiement n° 1 dépasse ce que Tavolin sait calculer"},
        {"a document line whose amount passes it",
            [](StoreContext& context, const QString&) {
                DocumentLine line;
                line.label = QStringLiteral("Conseil");
                line.quantityMilli = 2000;
                line.unitPriceCents = beyondAmount / 2 + 1;
                context.create<Document>()->setLines({line});
            },
            "La valeur « lines » de l'enregistrement Document n° 1 dépasse ce que Tavolin sait calculer"},
        {"two clients with one id",
            [](StoreContext& context, const QString& path) {
                context.create<Client>(QStringLiteral("Boulangerie Martin"));
                context.create<Client>(QStringLiteral("Cabinet Roux"));
                ASSERT_TRUE(context.save());
                tavolin::testing::executeRaw(
                    path, "UPDATE \"Client\" SET id = (SELECT id FROM \"Client\" WHERE pk = 1) WHERE pk = 2");
            },
            "Les enregistrements Client n° 1 et n° 2 portent le même identifiant : la sauvegarde n'a pas été "
            "faite"},
    };
    return cases;
}

// The temporary folder is one of the test's own while it lives, to see that nothing is left there.
struct OwnTemporaryFolder {
    OwnTemporaryFolder()
        : previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
    }
    ~OwnTemporaryFolder() { qputenv("TMPDIR", previous); }
    QStringList left() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir folder;
    QByteArray previous;
};

} // namespace

// The backup the save sheet makes from the store file, read from its rows.
TEST(BackupWriterRefusals, TheSheetMakesNoBackupTheRestoreWouldRefuseAndSaysWhichRecord)
{
    const AppLanguage::Override french(AppLanguage::french);
    for (const Unrestorable& store : unrestorableStores()) {
        SCOPED_TRACE(store.name);
        auto context = tavolin::testing::storeFile();
        context->create<Company>()->setName(QStringLiteral("Atelier Lune"));
        store.prepare(*context, context->path());
        ASSERT_TRUE(context->save());
        ExportCenter::shared().setPending(std::nullopt);
        const OwnTemporaryFolder temporary;
        BackupSaveSheet sheet(*context);
        sheet.show();
        sheet.saveButton()->click();
        ASSERT_TRUE(sheet.isWorking());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.isWorking(); }, 20'000));
        EXPECT_TRUE(sheet.errorLabel()->text().startsWith(QString::fromUtf8(store.refusal)))
            << sheet.errorLabel()->text().toStdString();
        EXPECT_TRUE(sheet.errorLabel()->isVisibleTo(&sheet));
        EXPECT_FALSE(ExportCenter::shared().pending());
        EXPECT_TRUE(temporary.left().isEmpty()) << temporary.left().join(u' ').toStdString();
    }
}

// The same refusals where the backup is made through the store's entities (a store the rows cannot
// give whole goes that road).
TEST(BackupWriterRefusals, TheEntitiesRoadRefusesTheSameStores)
{
    const AppLanguage::Override french(AppLanguage::french);
    for (const Unrestorable& store : unrestorableStores()) {
        SCOPED_TRACE(store.name);
        auto context = tavolin::testing::storeFile();
        store.prepare(*context, context->path());
        ASSERT_TRUE(context->save());
        // Read again from the file, as the entities road reads it.
        auto reopened = StoreContext::open(context->path());
        ASSERT_TRUE(reopened);
        const auto made = BackupService::encodeStore(**reopened, {});
        ASSERT_FALSE(made);
        EXPECT_TRUE(made.error().message().startsWith(QString::fromUtf8(store.refusal)))
            << made.error().message().toStdString();
    }
}
