// The readable export of a busy business's store, read from disk: 10,000 numbered invoices of 10
// lines, 2,000 clients, 5,000 payments and expenses. Target: the whole export (data file, 10,000 PDFs
// rendered on every core, written) takes at most 1.3 times as long as rendering those PDFs alone, on
// 2 threads and on all cores. The two figures are printed side by side (argument: threads).
// TAVOLIN_EXPORT_DOCUMENTS=1000 makes a smaller store, for quick comparisons while working.
#include "Data/Export/ExportService.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/Rendering/PrintModel.h"
#include "Foundation/AppLanguage.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Instant firstDay{725846400}; // 2024-01-01

// Any positive number in the variable is taken. When it is unset, not a number, zero or negative,
// the count falls back to 10,000, so the modulo by this count in storePath() has no zero divisor.
int documentCount()
{
    bool ok = false;
    const int chosen = qEnvironmentVariableIntValue("TAVOLIN_EXPORT_DOCUMENTS", &ok);
    return ok && chosen > 0 ? chosen : 10000;
}

// Fills the store on the first call and returns the same path afterwards, so both benchmarks, at
// each thread count, read the same file. The static folder lives until the process ends and takes
// the file with it.
QString storePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("Zurevi.store"));
        // This context is local to the lambda: it is gone before the path is handed out, and each
        // benchmark opens the file with a context of its own.
        auto context = bench::take(StoreContext::open(file), "the store could not be opened");
        Company* company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Durand"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        company->setSiren(QStringLiteral("123456789"));
        company->setVatNumber(QStringLiteral("FR12123456789"));
        QList<Client*> clients;
        for (int i = 0; i < 2000; ++i) {
            Client* client = context->create<Client>(QStringLiteral("Client %1").arg(i));
            client->setCity(QStringLiteral("Lyon"));
            client->setEmail(QStringLiteral("client%1@exemple.fr").arg(i));
            clients.append(client);
        }
        for (int i = 0, count = documentCount(); i < count; ++i) {
            Document* document = context->create<Document>();
            document->setStatusRaw(QStringLiteral("issued"));
            // Spreads the issue dates so that creation order is not date order: with 10,000
            // documents, i = 1 falls 7919 hours after firstDay and i = 2 falls 5838 hours after it
            // (15838 % 10000).
            document->setIssueDate(firstDay.addingSeconds(double((i * 7919) % count) * 3600));
            document->setDueDate(firstDay.addingSeconds(double((i * 7919) % count) * 3600 + 30 * 86400));
            document->setTitle(QStringLiteral("Prestation %1").arg(i));
            // Padded with zeros to five digits: i = 42 gives F-2024-00042, and the sequence set
            // below is the same 42.
            document->setNumber(QStringLiteral("F-2024-%1").arg(i, 5, 10, QLatin1Char('0')));
            document->setNumberSequence(i);
            document->setCurrencyCode(QStringLiteral("EUR"));
            document->setVatEnabled(true);
            QList<DocumentLine> lines;
            for (int line = 0; line < 10; ++line) {
                DocumentLine documentLine;
                documentLine.label = QStringLiteral("Journée de développement %1").arg(line);
                documentLine.details = QStringLiteral("Analyse, développement et tests");
                documentLine.quantityMilli = 1000 + line * 500;
                documentLine.unitPriceCents = 45000 + line;
                documentLine.vatRateBP = 2000;
                lines.append(documentLine);
            }
            document->setLines(lines);
            // With 10,000 documents each client gets five. In a store of 1000, only the first 1000
            // clients have one.
            document->setClient(clients.at(i % clients.size()));
            // Even documents only, hence 5,000 payments and as many expenses for 10,000 invoices.
            // As i is even here, i % 300 yields 150 different suppliers.
            if (i % 2 == 0) {
                Payment* payment = context->create<Payment>(firstDay.addingSeconds(i * 1800.0), 12000 + i);
                payment->setDocument(document);
                Expense* expense = context->create<Expense>(firstDay.addingSeconds(i * 1800.0), 3000 + i);
                expense->setSupplier(QStringLiteral("Fournisseur %1").arg(i % 300));
            }
        }
        bench::require(context->save(), "the store could not be filled");
        return file;
    }();
    return path;
}

// Turns the benchmark's argument into a real thread count: 2 stays 2, and 0 becomes the number of
// threads Qt finds ideal for the machine.
int threadsOf(const benchmark::State& state)
{
    return state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount();
}

// The PDFs alone: the same print models read from the store, rendered on the same number of threads.
void BM_RenderPdfsOnly(benchmark::State& state)
{
    auto context = bench::take(StoreContext::open(storePath()), "the store could not be opened");
    AppLanguage::Override french(AppLanguage::french);
    const Company& company = *context->fetch<Company>().first();
    const QList<Document*> documents = context->fetch<Document>({}, ascending(&Document::issueDate));
    for (auto _ : state) {
        // The pool is made inside the timed loop, so starting its threads counts in the figure.
        QThreadPool pool;
        pool.setMaxThreadCount(threadsOf(state));
        std::atomic<qint64> bytes{0};
        for (const Document* document : documents) {
            // The capture is evaluated here, on the calling thread, so the store's entities are
            // read by one thread and each task works on a print model of its own. Building the
            // models is therefore part of the measured time.
            pool.start([model = PrintModel::of(*document, company), &bytes] {
                if (const auto pdf = DocumentPDF::render(model)) bytes += pdf->size();
            });
        }
        // The tasks hold a reference to bytes, a local of this iteration: they must all have ended
        // before it is read and goes out of scope.
        pool.waitForDone();
        benchmark::DoNotOptimize(bytes.load());
    }
    state.counters["threads"] = threadsOf(state);
}

void BM_WholeExport(benchmark::State& state)
{
    auto context = bench::take(StoreContext::open(storePath()), "the store could not be opened");
    ExportService::WriteOptions options;
    options.threads = threadsOf(state);
    for (auto _ : state) {
        // A new parent folder for each iteration, so that an export does not meet the files of an
        // earlier one.
        QTemporaryDir parent;
        AppLanguage::Override french(AppLanguage::french);
        const auto folder = ExportService::writeExport(parent.path(), *context, options);
        bench::require(folder, "export failed");
        // Deleting the exported files is not part of the export, so the clock stops meanwhile.
        state.PauseTiming();
        parent.remove();
        state.ResumeTiming();
    }
    state.counters["threads"] = threadsOf(state);
}

} // namespace

// 2 threads, then every core (0).
TAVOLIN_BENCHMARK(BM_RenderPdfsOnly)->Arg(2)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
// Wall-clock time is what counts, since the rendering happens on other threads whose work the main
// thread's CPU time would miss.
TAVOLIN_BENCHMARK(BM_WholeExport)->Arg(2)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
