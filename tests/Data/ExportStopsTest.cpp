// The readable export of a store with more documents than the workers are handed at once: every PDF
// and the data file are written while the store is read, and a failure anywhere or a cancel stops the
// workers at once, with nothing handed over and no working folder left.
#include "Data/Export/ExportArchive.h"
#include "Data/Export/ExportService.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace tavolin {
namespace {

using namespace ExportService;

// Other values lean on this one: the last number "F-2026-0100" is written out in the first test,
// and the second accepts fewer than half this many rendered PDFs as proof of an early stop.
constexpr int documentCount = 100; // more than two workers are handed at once

// Working folders now in the system's temporary folder. Comparing this set before and after an
// export shows a leftover without needing its exact name.
QSet<QString> workingFolders()
{
    const QStringList names
        = QDir(QDir::tempPath()).entryList({QStringLiteral("tavolin-export-*")}, QDir::Dirs);
    return QSet<QString>(names.begin(), names.end());
}

struct StopsFixture : ::testing::Test {
    std::unique_ptr<StoreContext> store = StoreContext::inMemory();
    WriteOptions options{
        Instant::fromDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc())), 2, {}, {}};
    // These point into the store, so they must be cleared whenever the store is replaced, or they
    // would refer to deleted documents.
    QList<Document*> invoices;

    // GoogleTest calls this before each test, and the failure test calls it again for every case.
    // It only adds, so the caller must first supply an empty store and clear the list.
    void SetUp() override
    {
        store->create<Company>()->setName(QStringLiteral("Atelier Durand"));
        Client* client = store->create<Client>(QStringLiteral("Nord"), true);
        for (int i = 0; i < documentCount; ++i) {
            Document* document = store->create<Document>();
            document->setStatusRaw(QStringLiteral("issued"));
            // Padded to four digits: i = 0 gives F-2026-0001 and i = 99 gives F-2026-0100.
            document->setNumber(QStringLiteral("F-2026-%1").arg(i + 1, 4, 10, QLatin1Char('0')));
            // One minute apart, so no two documents share a date and their order is settled by
            // date as well as by number.
            document->setIssueDate(options.now.addingSeconds(i * 60.0));
            document->setCurrencyCode(QStringLiteral("EUR"));
            DocumentLine line;
            line.label = QStringLiteral("Conseil");
            line.quantityMilli = 1000;
            line.unitPriceCents = 10000 + i;
            document->setLines({line});
            document->setClient(client);
            invoices.append(document);
        }
    }
};

TEST_F(StopsFixture, EveryDocumentGetsItsPdfBesideTheDataFile)
{
    QTemporaryDir parent;
    std::pair<int, int> last;
    // Each report replaces the one before, so the pair ends up holding the final count, which must
    // be 100 of 100.
    options.progress = [&](int done, int total) { last = {done, total}; };
    const auto folder = writeExport(parent.path(), *store, options);
    ASSERT_TRUE(folder) << qPrintable(message(folder.error()));
    EXPECT_EQ(last, std::pair(documentCount, documentCount));
    EXPECT_EQ(QDir(*folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 0);
    const QStringList pdfs = QDir(QDir(*folder).filePath(QStringLiteral("Documents"))).entryList(QDir::Files);
    EXPECT_EQ(pdfs.size(), documentCount);
    EXPECT_TRUE(pdfs.contains(QStringLiteral("Facture F-2026-0100 - Nord.pdf")));
    QFile data(QDir(*folder).filePath(QString::fromUtf8(dataFileName)));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QJsonArray documents
        = QJsonDocument::fromJson(data.readAll()).object().value(u"documents").toArray();
    ASSERT_EQ(documents.size(), documentCount);
    // The order must hold to the end of the list: the last document made is also the last one
    // written.
    EXPECT_EQ(documents.last().toObject().value(u"number").toString(), QStringLiteral("F-2026-0100"));
}

TEST_F(StopsFixture, AFailureOrACancelStopsTheWorkersAndNothingIsHandedOver)
{
    // This folder isn't one of the test's own temporary folders, so what the first case puts there
    // has to be removed by hand at the end.
    const QString receipts = StoreFiles::attachmentsFolder();
    struct Case {
        const char* name;
        // Runs on the freshly filled fixture and plants the one fault of its case.
        std::function<void(StopsFixture&)> prepare;
        ExportError error;
        QString message;
    };
    const QList<Case> cases{
        {"a receipt on the disk that cannot be read",
            [&](StopsFixture& fixture) {
                // A folder where the receipt's file should be: there, but no file to read.
                ASSERT_TRUE(QDir().mkpath(QDir(receipts).filePath(QStringLiteral("illisible.pdf"))));
                fixture.store->create<Expense>(fixture.options.now, 100)
                    ->setAttachmentFileName(QStringLiteral("illisible.pdf"));
            },
            ExportError::receiptUnreadable,
            QStringLiteral("Impossible de lire le justificatif « illisible.pdf » : l'export est abandonné.")},
        {"a PDF that cannot be made on a worker",
            [](StopsFixture& fixture) {
                QList<DocumentLine> lines = fixture.invoices.first()->lines();
                // A million units (1,000,000,000 thousandths) at about 4.6e18 cents each comes to
                // some 4.6e24, far beyond the 9.2e18 a qint64 can hold. It is set on the first
                // invoice, so the failure comes early in the run.
                lines.first().quantityMilli = 1'000'000'000;
                lines.first().unitPriceCents = std::numeric_limits<qint64>::max() / 2;
                fixture.invoices.first()->setLines(lines);
            },
            ExportError::renderFailed,
            QStringLiteral("Impossible de produire le PDF « Facture F-2026-0001 - Nord.pdf ».")},
        {"the user cancels", [](StopsFixture& fixture) { fixture.options.cancelled = [] { return true; }; },
            ExportError::cancelled, QStringLiteral("L'export a été annulé.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case may have changed is reset before SetUp fills the store again. A cancel
        // left in the options would otherwise stop the following case for the wrong reason.
        store = StoreContext::inMemory();
        invoices.clear();
        options.cancelled = {};
        SetUp();
        c.prepare(*this);
        const QSet<QString> before = workingFolders();
        // The counter keeps running across cases and tests, so only the difference from this value
        // says how many PDFs this export rendered.
        const int rendered = DocumentPDF::renderCount();
        bool handed = false;
        const auto done = exportAll(
            *store, [&](const QString&) { return handed = true; }, options);
        ASSERT_FALSE(done);
        EXPECT_EQ(done.error().error, c.error);
        EXPECT_EQ(message(done.error()), c.message);
        EXPECT_FALSE(handed);
        EXPECT_EQ(workingFolders(), before);
        // The workers stopped long before the last PDF.
        EXPECT_LT(DocumentPDF::renderCount() - rendered, documentCount / 2);
    }
    // rmdir removes only an empty folder, so it can't take real content with it.
    QDir(receipts).rmdir(QStringLiteral("illisible.pdf"));
}

} // namespace
} // namespace tavolin
