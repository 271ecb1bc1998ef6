// The program's memory on the realistic store (see RealisticStore.h), at the scale chosen by
// TAVOLIN_BENCH_SCALE. Run on two cores:
//   TAVOLIN_BENCH_SCALE=4 taskset -c 6,7 build-bench/bench/MemoryBench
// Targets at 4 times (a store file of 366 MiB): the program started and settled peaks under half the
// store file's size; a backup and a restore each add under 64 MiB to the resident memory the program
// had before it; a year's books and FEC add under half the store file's size, at 8 times too. Figures in MiB:
// peaks are the kernel's high-water mark of the resident memory (VmHWM), `anon` what is not a mapped file
// (the heap), `file` mapped files (libraries, store pages). TAVOLIN_BENCH_PROGRAM runs another build of the
// program for the first measure, to compare.
#include "Accounting/Export/ExportBooks.h"
#include "Accounting/Export/views/AccountantExportCard.h"
#include "App/TavolinApp.h"
#include "BenchApplication.h"
#include "Data/BackupService.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/WorkerPool.h"
#include "FreezeMeter.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "ProgramProcess.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Shell/ExportCenter.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace tavolin;

namespace {

constexpr double mebibyte = 1024.0 * 1024.0;

// The fields of /proc/<pid>/status given in kB, in MiB; 0 when absent.
struct Resident {
    double now = 0; // VmRSS
    double peak = 0; // VmHWM
    double anon = 0; // RssAnon
    double file = 0; // RssFile

    static Resident of(const QString& pid)
    {
        Resident resident;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly)) return resident;
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 2) continue;
            const double value = parts[1].toDouble() / 1024;
            if (parts[0] == "VmRSS:")
                resident.now = value;
            else if (parts[0] == "VmHWM:")
                resident.peak = value;
            else if (parts[0] == "RssAnon:")
                resident.anon = value;
            else if (parts[0] == "RssFile:")
                resident.file = value;
        }
        return resident;
    }
    static Resident ofSelf() { return of(QStringLiteral("self")); }
};

// The peak starts again from what is resident now (Linux's clear_refs), so that the next one is that
// of what follows.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The processor time a process has used, in clock ticks; -1 once it is gone.
qint64 processorTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command's name, which may hold blanks, closed by the last parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

double storeMiB()
{
    return double(QFileInfo(bench::realisticStorePath()).size()) / mebibyte;
}

// The program run as a process on the home, from its start until it has painted its window and then
// used no more than a few ticks of processor time for two seconds: every start-up pass over. Its
// memory then; the program is ended.
std::optional<Resident> settledProgram(const bench::ProgramHome& home)
{
    QProcess program;
    program.setProcessEnvironment(home.environment());
    const QString chosen = qEnvironmentVariable("TAVOLIN_BENCH_PROGRAM");
    program.start(chosen.isEmpty() ? QStringLiteral(TAVOLIN_PROGRAM) : chosen, {});
    if (!program.waitForStarted(5000)) return std::nullopt;
    const qint64 pid = program.processId();
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    bool painted = false;
    qint64 ticks = 0;
    QElapsedTimer quiet;
    quiet.start();
    const qint64 tick = sysconf(_SC_CLK_TCK);
    std::optional<Resident> settled;
    while (clock.elapsed() < 120'000 && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        output += program.readAllStandardError();
        if (!painted) {
            painted = output.contains("Flushing") && output.contains("MainWindow");
            quiet.restart();
            continue;
        }
        output.clear();
        const qint64 now = processorTicks(pid);
        if (now < 0) break;
        // Two seconds with at most 30 ms of processor time: nothing left under way.
        if (now - ticks > 3 * tick / 100) {
            ticks = now;
            quiet.restart();
        } else if (quiet.elapsed() >= 2000) {
            settled = Resident::of(QString::number(pid));
            break;
        }
    }
    program.terminate();
    if (!program.waitForFinished(20'000)) {
        program.kill();
        program.waitForFinished();
    }
    return settled;
}

void programCounters(benchmark::State& state, const Resident& resident, const char* prefix)
{
    const std::string name(prefix);
    state.counters[name + "PeakMiB"] = resident.peak;
    state.counters[name + "SettledMiB"] = resident.now;
    state.counters[name + "AnonMiB"] = resident.anon;
    state.counters[name + "FileMiB"] = resident.file;
}

} // namespace

// The program started as a user starts it, on a private copy of the store, until settled. The first
// start after the copy (`first`: the store's whole check, no search index yet, which it then writes
// whole), then a later one (`later`: the store closed cleanly, the index read and kept up to date).
// Target: each peak under half the store file's size (`storeMiB`).
static void MemoryProgramOpenAndSettled(benchmark::State& state)
{
    const double store = storeMiB();
    for (auto _ : state) {
        bench::ProgramHome home;
        const std::optional<Resident> first = settledProgram(home);
        const std::optional<Resident> later = settledProgram(home);
        if (!first || !later) {
            state.SkipWithError("the program never settled");
            break;
        }
        programCounters(state, *first, "first");
        programCounters(state, *later, "later");
        state.counters["peakOfStore"] = std::max(first->peak, later->peak) / store;
    }
    state.counters["storeMiB"] = store;
    state.counters["scale"] = bench::realisticScale();
}
TAVOLIN_BENCHMARK(MemoryProgramOpenAndSettled)->Unit(benchmark::kMillisecond)->Iterations(1);

namespace {

// The program in this process on a private copy of the store, its start-up work over.
std::unique_ptr<bench::RunningProgram> settledInProcess(
    const std::function<void(const QString& storePath)>& prepareStore = {})
{
    auto program = std::make_unique<bench::RunningProgram>(prepareStore);
    bench::runUntil([&] { return !program->app->upkeepRunning() && workerPool()->activeThreadCount() == 0; });
    bench::runEventsFor(500);
    return program;
}

void addedCounters(benchmark::State& state, const Resident& before, const Resident& during)
{
    state.counters["beforeMiB"] = before.now;
    state.counters["peakMiB"] = during.peak;
    state.counters["addedMiB"] = during.peak - before.now;
    state.counters["afterMiB"] = during.now;
    state.counters["scale"] = bench::realisticScale();
}

} // namespace

// A backup from its sheet in the running program, from the click until the file is handed to the
// export presenter, staged on disk while it waits there. Target: under 64 MiB added (`addedMiB`).
static void MemoryBackupFromTheSheet(benchmark::State& state)
{
    bench::realisticStorePath();
    for (auto _ : state) {
        auto program = settledInProcess();
        auto sheet = std::make_unique<BackupSaveSheet>(program->context(), program->app->window());
        sheet->show();
        bench::paintOnScreen(*sheet);
        bool over = false;
        QObject::connect(sheet.get(), &BackupSaveSheet::saved, [&] { over = true; });
        QObject::connect(sheet.get(), &BackupSaveSheet::failed, [&] { over = true; });
        resetPeak();
        const Resident before = Resident::ofSelf();
        sheet->save();
        bench::require(bench::runUntil([&] { return over; }), "the backup never ended");
        // The backup is handed over as a file on disk, whole.
        const auto& pending = ExportCenter::shared().pending();
        bench::require(pending && pending->file.staged && QFileInfo(pending->file.staged->path()).size() > 0,
            "the backup failed");
        addedCounters(state, before, Resident::ofSelf());
        ExportCenter::shared().setPending(std::nullopt);
        sheet.reset();
    }
}
TAVOLIN_BENCHMARK(MemoryBackupFromTheSheet)->Unit(benchmark::kMillisecond)->Iterations(2);

namespace {

// The realistic store's backup as a file, written once.
QString backupFilePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        auto bytes
            = BackupService::encodeStoreFile(bench::realisticStorePath(), {}, [](double) { return true; });
        const QString file = folder.filePath(QStringLiteral("Tavolin.tavolinbackup"));
        QFile out(file);
        bench::require(bytes && out.open(QIODevice::WriteOnly) && out.write(*bytes) == bytes->size(),
            "the backup file could not be written");
        return file;
    }();
    return path;
}

} // namespace

// A restore of the store's own backup in the running program, as a user makes it: the file chosen and
// read, the restore sheet's preview, the restore with its safety copy, the window made again and the
// search index brought up to date. Target: under 64 MiB added (`addedMiB`) to what the program held
// before the file was chosen.
static void MemoryRestoreFromTheSheet(benchmark::State& state)
{
    const QString file = backupFilePath();
    for (auto _ : state) {
        auto program = settledInProcess();
        // The restore keeps its safety copy in the data folder: the program's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(program->folder.path()));
        resetPeak();
        const Resident before = Resident::ofSelf();
        // The file chosen in the chooser.
        auto* presenter = program->app->window()->findChild<BackupPresenter*>();
        bench::require(presenter, "the window has no backup presenter");
        presenter->choose(file);
        auto* sheet = program->app->window()->findChild<RestoreSheet*>();
        if (!sheet || !bench::runUntil([&] { return sheet->backup() || sheet->error(); })
            || !sheet->backup()) {
            state.SkipWithError("the file was not read");
            break;
        }
        bool over = false;
        QObject::connect(sheet, &RestoreSheet::restoreFinished, [&] { over = true; });
        sheet->restore();
        const bool done = bench::runUntil([&] { return over; }) && bench::runUntil([&] {
            return !program->app->upkeepRunning() && workerPool()->activeThreadCount() == 0;
        });
        bench::require(done && sheet->done(), "the restore failed");
        bench::runEventsFor(500);
        addedCounters(state, before, Resident::ofSelf());
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program->context().waitForFlushOffThread();
    }
}
TAVOLIN_BENCHMARK(MemoryRestoreFromTheSheet)->Unit(benchmark::kMillisecond)->Iterations(2);

// The accountant's books and FEC of one year, as the user makes them from the accountant's card of the
// declarations section: another year chosen (its books made from the store file by a worker), then
// "save the FEC" (the file written and checked, handed to the export presenter). Target: under half the
// store file's size added to what the program held before (`addedOfStore`), whatever the scale.
static void MemoryBooksAndFECOfAYear(benchmark::State& state)
{
    const double store = storeMiB();
    for (auto _ : state) {
        // A company that keeps books, under a SIREN the FEC takes (the store's own is a
        // micro-entrepreneur's).
        auto program = settledInProcess([](const QString& path) {
            auto opened = StoreContext::open(path);
            bench::require(opened, "the copy of the store could not be opened");
            Company& company
                = bench::required((*opened)->fetch<Company>().value(0), "the store holds no company");
            setLegalForm(company, LegalForm::sasu);
            company.setSiren(QStringLiteral("812345676"));
            bench::require((*opened)->save(), "the company could not be saved");
        });
        program->open(AppSection::declarations);
        AccountantExportCard* shown = nullptr;
        bench::runUntil([&] { return (shown = program->screen()->findChild<AccountantExportCard*>()); });
        auto& card = bench::required(shown, "the declarations show no accountant card");
        bench::require(
            bench::runUntil([&] { return card.readiness() && workerPool()->activeThreadCount() == 0; }),
            "the accountant card's readiness never came");
        const QList<FiscalYear> years = card.years();
        bench::require(years.size() > 2, "the card offers too few years");
        const FiscalYear year = years.at(2); // the year before the last ended one
        bench::runEventsFor(500);
        resetPeak();
        const Resident before = Resident::ofSelf();
        bench::FreezeMeter meter;
        card.selectYear(year.end);
        bench::require(bench::runUntil([&] { return card.year() == year && card.readiness(); }),
            "the year's readiness never came");
        if (!card.readiness()->blocking.isEmpty())
            bench::failSetUp(u"the year's FEC is refused: " + card.readiness()->blocking.join(u' '));
        ExportCenter::shared().setPending(std::nullopt);
        // The books' part of the peak (`booksMiB`), then the FEC's (`longestFreezeMs`: the window's).
        state.counters["booksMiB"] = Resident::ofSelf().peak - before.now;
        card.saveFEC();
        bench::require(bench::runUntil([&] { return !card.isWorking(); }) && ExportCenter::shared().pending(),
            "the FEC was not handed over");
        const Resident during = Resident::ofSelf();
        addedCounters(state, before, during);
        state.counters["addedOfStore"] = (during.peak - before.now) / store;
        state.counters["longestFreezeMs"] = meter.longestMs();
        state.counters["fecMB"] = double(ExportCenter::shared().pending()->file.contents.size()) / 1e6;
        const auto books
            = ExportBooks::of(program->context())
                  .books(*program->context().fetch<Company>().first(), year, Calendar::current());
        if (books && *books) state.counters["entries"] = double((*books)->entries.size());
        ExportCenter::shared().setPending(std::nullopt);
    }
    state.counters["storeMiB"] = store;
}
TAVOLIN_BENCHMARK(MemoryBooksAndFECOfAYear)->Unit(benchmark::kMillisecond)->Iterations(2);
