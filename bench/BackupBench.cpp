// Backup and restore of a busy business's store read from disk: 10,000 documents of 10 lines, 5,000
// clients, 10,000 payments, 10,000 expenses and 50 MB of receipts (500 files of 100 kB).
// Target: each under 5 s.
#include "Data/BackupFile.h"
#include "Data/BackupService.h"
#include "Foundation/UserDefaults.h"
#include "Model/Attachment.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Instant firstDay{725846400}; // 2024-01-01

QTemporaryDir& folder()
{
    static QTemporaryDir temporary;
    return temporary;
}

QString storePath()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("Zurevi.store"));
        auto context = std::move(*StoreContext::open(file));
        QList<Client*> clients;
        for (int i = 0; i < 5000; ++i) {
            Client* client = context->create<Client>(QStringLiteral("Client %1").arg(i));
            client->setEmail(QStringLiteral("client%1@exemple.fr").arg(i));
            clients.append(client);
        }
        QList<Document*> documents;
        for (int i = 0; i < 10000; ++i) {
            Document* document = context->create<Document>();
            document->setIssueDate(firstDay.addingSeconds(i * 3600.0));
            document->setNumber(QStringLiteral("F-2024-%1").arg(i, 5, 10, QLatin1Char('0')));
            QList<DocumentLine> lines;
            for (int line = 0; line < 10; ++line) {
                DocumentLine documentLine;
                documentLine.label = QStringLiteral("Journée de développement %1").arg(line);
                documentLine.unitPriceCents = 45000 + line;
                documentLine.vatRateBP = 2000;
                lines.append(documentLine);
            }
            document->setLines(lines);
            document->setClient(clients.at(i % clients.size()));
            documents.append(document);
        }
        for (int i = 0; i < 10000; ++i) {
            Payment* payment = context->create<Payment>(firstDay.addingSeconds(i * 1800.0), 12000 + i);
            payment->setDocument(documents.at(i));
        }
        for (int i = 0; i < 10000; ++i)
            context->create<Expense>(firstDay.addingSeconds(i * 1800.0), 3000 + i);
        // Receipts do not compress: random bytes, as a scanned image or a PDF would be.
        for (int i = 0; i < 500; ++i) {
            QByteArray bytes(100'000, '\0');
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            context->create<Attachment>(QStringLiteral("recu-%1.pdf").arg(i), QStringLiteral("recu.pdf"), bytes);
        }
        if (!context->save()) qFatal("bench: the store could not be filled");
        return file;
    }();
    return path;
}

QByteArray backupBytes()
{
    static const QByteArray bytes = [] {
        auto context = std::move(*StoreContext::open(storePath()));
        auto encoded = BackupService::encodeStore(*context, {});
        if (!encoded) qFatal("bench: the backup could not be made");
        return *encoded;
    }();
    return bytes;
}

} // namespace

static void BackupOfTheWholeStore(benchmark::State& state)
{
    storePath();
    for (auto _ : state) {
        auto context = std::move(*StoreContext::open(storePath()));
        auto bytes = BackupService::encodeStore(*context, {});
        if (!bytes) state.SkipWithError("backup failed");
        benchmark::DoNotOptimize(bytes);
        state.counters["MB"] = double(bytes->size()) / 1e6;
    }
}
BENCHMARK(BackupOfTheWholeStore)->Unit(benchmark::kMillisecond)->Iterations(2);

static void RestoreOfTheWholeStore(benchmark::State& state)
{
    const QByteArray bytes = backupBytes();
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = folder().filePath(QStringLiteral("target.store"));
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-wal"));
        QFile::remove(target + QStringLiteral("-shm"));
        auto context = std::move(*StoreContext::open(target));
        MemoryDefaults defaults;
        state.ResumeTiming();
        // Reading the file, then the restore with its safety copy and its one save.
        const auto document = BackupFormat::decode(bytes);
        if (!document) state.SkipWithError("read failed");
        const auto outcome = BackupService::restore(*document, *context, defaults,
            {folder().filePath(QStringLiteral("Sauvegardes")), QDateTime::currentDateTimeUtc(), false});
        if (!outcome) state.SkipWithError("restore failed");
    }
}
BENCHMARK(RestoreOfTheWholeStore)->Unit(benchmark::kMillisecond)->Iterations(2);
