// Backup and restore of a busy business's store read from disk: 10,000 documents of 10 lines, 5,000
// clients, 10,000 payments, 10,000 expenses and 50 MB of receipts (500 files of 100 kB).
// Target: each under 5 s. Then the same on the realistic store (see RealisticStore.h): the backup, the
// window's longest freeze while the save sheet makes one, and the restore with its peak memory (and the
// way the restore was made before). The
// backup must take less time than the database's own online copy of the same store followed by gzip of
// the copy (OnlineCopyAndGzipOfTheRealisticStore, printed just after it).
#include "Data/BackupFile.h"
#include "Data/BackupService.h"
#include "Data/ChosenBackup.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/UserDefaults.h"
#include "FreezeMeter.h"
#include "Model/Attachment.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "Store/StoreCopies.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <sys/resource.h>
#include <zlib.h>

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
        auto context = bench::take(StoreContext::open(file), "the store could not be opened");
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
            context->create<Attachment>(
                QStringLiteral("recu-%1.pdf").arg(i), QStringLiteral("recu.pdf"), bytes);
        }
        bench::require(context->save(), "the store could not be filled");
        return file;
    }();
    return path;
}

// The resident memory and its peak, in MB, from /proc/self/status; the peak starts again from what is
// resident now after resetPeakMemory() (Linux's clear_refs), so one run's peak is its own.
double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The backup of the store at `path` from a context opened on it, as the save sheet made it on the
// interface's thread before it had a worker.
QByteArray backupFromContext(const QString& path)
{
    auto context = bench::take(StoreContext::open(path), "the store could not be opened");
    auto encoded = BackupService::encodeStore(*context, {});
    bench::require(encoded, "the backup could not be made");
    return *encoded;
}

void measureBackupFromContext(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        const QByteArray bytes = backupFromContext(path);
        state.counters["MB"] = double(bytes.size()) / 1e6;
    }
}

// The restore of a file's bytes (held in memory, as the restore sheet holds them) over a store file, as
// the sheet runs it: its safety copy, the new store made from the records as they are read, then put in
// place of the open store's content. `throughEntities`: the way it was made before, the document read
// whole, then an entity per record and one save.
// peakMB: the most memory a run added to what was resident before it.
// `over`: a store file whose copy the restore replaces (its safety copy then has something to copy), else
// an empty store. `fromFile`: read in pieces from the file chosen, as the restore sheet reads it.
void measureRestore(benchmark::State& state, const QByteArray& bytes, bool throughEntities,
    const QString& over = {}, bool fromFile = false)
{
    double peak = 0;
    std::shared_ptr<const ChosenBackup> chosen;
    if (fromFile) {
        const QString file = folder().filePath(QStringLiteral("Tavolin.tavolinbackup"));
        QFile out(file);
        bench::require(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size(),
            "the backup file could not be written");
        out.close();
        chosen = ChosenBackup::open(file).value_or(nullptr);
    }
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = folder().filePath(QStringLiteral("target.store"));
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(target + QLatin1StringView(suffix));
        bench::require(over.isEmpty() || StoreCopies::workingCopy(over, target), "copy failed");
        QDir(folder().filePath(QStringLiteral("Sauvegardes"))).removeRecursively();
        auto context = bench::take(StoreContext::open(target), "the store could not be opened");
        MemoryDefaults defaults;
        const BackupService::RestoreOptions options{
            folder().filePath(QStringLiteral("Sauvegardes")), QDateTime::currentDateTimeUtc(), false};
        resetPeakMemory();
        const double before = statusMegabytes("VmRSS:");
        state.ResumeTiming();
        bench::profiling(true);
        if (throughEntities) {
            const auto document = BackupFormat::decode(bytes);
            bench::require(document, "read failed");
            const auto outcome = BackupService::restore(*document, *context, defaults, options);
            bench::require(outcome, "restore failed");
        } else if (chosen) {
            const auto reading = chosen->reading();
            const auto outcome = BackupService::restoreFile(*reading, *context, defaults, options);
            bench::require(outcome, "restore failed");
        } else {
            const auto outcome = BackupService::restoreFile(bytes, *context, defaults, options);
            bench::require(outcome, "restore failed");
        }
        peak = std::max(peak, statusMegabytes("VmHWM:") - before);
        // Closing the context is not part of the restore; the log's sync that goes on after it is
        // (flushedMs: from the restore's end until the log is synced).
        bench::profiling(false);
        state.PauseTiming();
        QElapsedTimer flushing;
        flushing.start();
        context->waitForFlushOffThread();
        state.counters["flushedMs"] = double(flushing.elapsed());
        context.reset();
        state.ResumeTiming();
    }
    state.counters["fileMB"] = double(bytes.size()) / 1e6;
    state.counters["peakMB"] = peak;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["processMaxRSSMB"] = double(usage.ru_maxrss) / 1024;
}

} // namespace

static void BackupOfTheWholeStore(benchmark::State& state)
{
    measureBackupFromContext(state, storePath());
}
TAVOLIN_BENCHMARK(BackupOfTheWholeStore)->Unit(benchmark::kMillisecond)->Iterations(2);

static void RestoreOfTheWholeStore(benchmark::State& state)
{
    static const QByteArray bytes = backupFromContext(storePath());
    measureRestore(state, bytes, false);
}
TAVOLIN_BENCHMARK(RestoreOfTheWholeStore)->Unit(benchmark::kMillisecond)->Iterations(2);

// The realistic store: the whole backup as the save sheet's worker makes it (the working copy, its
// reading, the writing).
static void BackupOfTheRealisticStore(benchmark::State& state)
{
    bench::realisticStorePath();
    for (auto _ : state) {
        bench::profiling(true);
        auto bytes
            = BackupService::encodeStoreFile(bench::realisticStorePath(), {}, [](double) { return true; });
        bench::profiling(false);
        bench::require(bytes, "backup failed");
        state.counters["MB"] = double(bytes->size()) / 1e6;
    }
}
TAVOLIN_BENCHMARK(BackupOfTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the backup is measured against: SQLite's online copy of the same store (the backup API, as the
// program's copies make it), then the copy gzipped at gzip's default level on one thread.
static void OnlineCopyAndGzipOfTheRealisticStore(benchmark::State& state)
{
    const QString store = bench::realisticStorePath();
    for (auto _ : state) {
        QTemporaryDir temporary;
        const QString copy = temporary.filePath(QStringLiteral("Zurevi.store"));
        QElapsedTimer clock;
        clock.start();
        bench::require(StoreCopies::workingCopy(store, copy), "copy failed");
        state.counters["copyMs"] = double(clock.elapsed());
        QFile input(copy);
        bench::require(input.open(QIODevice::ReadOnly), "copy unreadable");
        z_stream stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
        QByteArray chunk;
        std::vector<char> output(1 << 20);
        qint64 written = 0;
        int code = Z_OK;
        do {
            chunk = input.read(1 << 20);
            const int flush = input.atEnd() ? Z_FINISH : Z_NO_FLUSH;
            stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_in = uInt(chunk.size());
            do {
                stream.next_out = reinterpret_cast<Bytef*>(output.data());
                stream.avail_out = uInt(output.size());
                code = deflate(&stream, flush);
                written += qint64(output.size() - stream.avail_out);
            } while (stream.avail_out == 0);
        } while (code != Z_STREAM_END && code != Z_STREAM_ERROR);
        deflateEnd(&stream);
        state.counters["MB"] = double(written) / 1e6;
        state.counters["storeMB"] = double(input.size()) / 1e6;
    }
}
TAVOLIN_BENCHMARK(OnlineCopyAndGzipOfTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same from a context on the interface's thread: what the window froze for before the worker.
static void BackupFromTheContextOfTheRealisticStore(benchmark::State& state)
{
    measureBackupFromContext(state, bench::realisticStorePath());
}
TAVOLIN_BENCHMARK(BackupFromTheContextOfTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's longest freeze from the click on the save sheet's button until the bytes are handed to
// the export presenter (the sheet open, the context as the program holds it).
static void BackupFreezeFromTheSheet(benchmark::State& state)
{
    bench::realisticStorePath();
    for (auto _ : state) {
        state.PauseTiming();
        auto context
            = bench::take(StoreContext::open(bench::realisticStorePath()), "the store could not be opened");
        BackupSaveSheet sheet(*context);
        sheet.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        bench::FreezeMeter meter;
        sheet.saveButton()->click();
        bench::require(bench::runUntil([&sheet] { return !sheet.isWorking(); }), "backup not done");
        state.counters["longestFreezeMs"] = meter.longestMs();
        bench::require(ExportCenter::shared().pending(), "backup failed");
        ExportCenter::shared().setPending(std::nullopt);
    }
}
TAVOLIN_BENCHMARK(BackupFreezeFromTheSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

static const QByteArray& realisticBackup()
{
    static const QByteArray bytes = backupFromContext(bench::realisticStorePath());
    return bytes;
}

// Target: within twice the backup's time, adding less than twice the file's size to the memory.
static void RestoreOfTheRealisticStore(benchmark::State& state)
{
    measureRestore(state, realisticBackup(), false);
}
TAVOLIN_BENCHMARK(RestoreOfTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same read in pieces from the chosen file, as the restore sheet makes it.
static void RestoreOfTheRealisticStoreFromItsFile(benchmark::State& state)
{
    measureRestore(state, realisticBackup(), false, {}, true);
}
TAVOLIN_BENCHMARK(RestoreOfTheRealisticStoreFromItsFile)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same over the store the backup was made of, as when going back to an earlier state: the safety
// copy of the store there comes first.
static void RestoreOverTheRealisticStore(benchmark::State& state)
{
    measureRestore(state, realisticBackup(), false, bench::realisticStorePath());
}
TAVOLIN_BENCHMARK(RestoreOverTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(2);

// The restore sheet's reading of the file before the restore: every record read and checked, none kept;
// also what the restore itself spends reading.
static void PreviewOfTheRealisticStore(benchmark::State& state)
{
    const QByteArray& bytes = realisticBackup();
    for (auto _ : state) {
        bench::require(BackupFormat::preview(bytes), "read failed");
    }
}
TAVOLIN_BENCHMARK(PreviewOfTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(2);

// The restore the way it was made before, to compare with.
static void RestoreThroughEntitiesOfTheRealisticStore(benchmark::State& state)
{
    measureRestore(state, realisticBackup(), true);
}
TAVOLIN_BENCHMARK(RestoreThroughEntitiesOfTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(2);

// The backup of the realistic store and its restore over the store, each as its sheet makes it (the
// backup from the store file, as the save sheet's worker makes it; the restore read in pieces from the
// file chosen, over the store, with its safety copy), in one iteration: `restoreOverBackup` is the
// ratio of their times, which the machine's load changes less than either. Target: under 2 at every
// scale.
static void RestoreAgainstBackupOfTheRealisticStore(benchmark::State& state)
{
    const QString store = bench::realisticStorePath();
    double backupMs = 0;
    double restoreMs = 0;
    double flushedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir scratch;
        const QString target = scratch.filePath(QStringLiteral("Zurevi.store"));
        bench::require(StoreCopies::workingCopy(store, target), "the store could not be copied");
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const auto bytes = BackupService::encodeStoreFile(store, {}, [](double) { return true; });
        backupMs += double(clock.nsecsElapsed()) / 1e6;
        bench::require(bytes, "the backup could not be made");
        state.PauseTiming();
        const QString file = scratch.filePath(QStringLiteral("Tavolin.tavolinbackup"));
        QFile out(file);
        bench::require(out.open(QIODevice::WriteOnly) && out.write(*bytes) == bytes->size(),
            "the backup file could not be written");
        out.close();
        const auto chosen = ChosenBackup::open(file);
        bench::require(chosen && *chosen, "the backup file could not be chosen");
        auto context = StoreContext::open(target);
        bench::require(context, "the copy of the store could not be opened");
        MemoryDefaults defaults;
        const BackupService::RestoreOptions options{
            scratch.filePath(QStringLiteral("Sauvegardes")), QDateTime::currentDateTimeUtc(), false};
        state.ResumeTiming();
        clock.restart();
        const auto reading = (*chosen)->reading();
        bench::require(BackupService::restoreFile(*reading, **context, defaults, options), "restore failed");
        const double restored = double(clock.nsecsElapsed()) / 1e6;
        restoreMs += restored;
        // The log's copy into the file and its sync, which go on after the restore, off the window's
        // thread.
        (*context)->waitForFlushOffThread();
        flushedMs += double(clock.nsecsElapsed()) / 1e6 - restored;
    }
    const double iterations = double(state.iterations());
    state.counters["backupMs"] = backupMs / iterations;
    state.counters["restoreMs"] = restoreMs / iterations;
    state.counters["flushedMs"] = flushedMs / iterations;
    state.counters["restoreOverBackup"] = restoreMs / backupMs;
    state.counters["scale"] = bench::realisticScale();
}
TAVOLIN_BENCHMARK(RestoreAgainstBackupOfTheRealisticStore)->Unit(benchmark::kMillisecond)->Iterations(2);
