// Opening the company section on a store of 10,000 documents and 20 brands with logos, to the first
// painted frame: in the running window, and on a store just opened (nothing read yet).
#include "App/RootView.h"
#include "BenchApplication.h"
#include "Model/Brand.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "SetUp.h"
#include "Settings/BrandEditing.h"
#include "Settings/views/CompanySettingsView.h"
#include "Store/StoreContext.h"
#include "UI/Surfaces.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

using namespace tavolin;
using tavolin::bench::startApplication;

namespace {

constexpr int documentCount = 10'000;
constexpr int clientCount = 500;
constexpr int brandCount = 20;

// A logo as a user would import it: a few hundred pixels wide, with transparency.
QByteArray logo(int seed)
{
    QImage image(600, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor::fromHsv(seed * 17 % 360, 180, 200));
    painter.drawEllipse(10, 10, 180, 180);
    painter.drawText(QRect(200, 0, 400, 200), Qt::AlignCenter, QStringLiteral("Marque %1").arg(seed));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A store file with a complete company, brands, clients and documents with lines, made once.
const QString& storeWithBrands()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    static bool made = false;
    if (!made) {
        made = true;
        std::unique_ptr<StoreContext> context
            = bench::take(StoreContext::open(path), "the store could not be opened");
        Company* company = context->create<Company>();
        setLegalForm(*company, LegalForm::sasu);
        company->setName(QStringLiteral("Atelier Lumière"));
        company->setShareCapitalCents(100000);
        company->setSiren(QStringLiteral("123456789"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        company->setVatFranchise(false);
        company->setLogoData(logo(0));
        QList<Brand*> brands;
        for (int index = 0; index < brandCount; ++index) {
            Brand* brand = BrandEditing::addBrand(*context);
            brand->setName(QStringLiteral("Marque %1").arg(index));
            brand->setWebsite(QStringLiteral("marque%1.fr").arg(index));
            brand->setLogoData(logo(index + 1));
            brands.append(brand);
        }
        const QList<Document*> documents
            = bench::addClientsAndDocuments(*context, clientCount, documentCount);
        for (qsizetype index = 0; index < documents.size(); ++index)
            documents[index]->setBrandID(brands[index % brandCount]->id());
        bench::require(context->save(), "the benchmark store could not be written");
    }
    return path;
}

} // namespace

// In the running window (start-up upkeep done): choosing the section and painting the window.
static void OpenCompanySectionInTheWindow(benchmark::State& state)
{
    MemoryDefaults defaults;
    std::unique_ptr<TavolinApp> app = startApplication(storeWithBrands(), defaults);
    app->window()->rootView()->animateSections = false;
    app->window()->resize(1200, 800);
    app->maintenance()->runStartupMaintenance();
    QApplication::processEvents();
    for (auto _ : state) {
        app->navigation()->setSection(AppSection::settings);
        benchmark::DoNotOptimize(app->window()->grab());
        state.PauseTiming();
        app->navigation()->setSection(AppSection::catalog);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(OpenCompanySectionInTheWindow)->Unit(benchmark::kMillisecond);

// On a store just opened, before anything read its documents or brands: the screen made, placed in a
// window and painted once.
static void OpenCompanyScreenOnAFreshStore(benchmark::State& state)
{
    storeWithBrands();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context
            = bench::take(StoreContext::open(storeWithBrands()), "the store could not be opened");
        auto window = std::make_unique<PremiumBackground>();
        window->resize(1000, 800);
        auto* layout = new QVBoxLayout(window.get());
        window->show();
        state.ResumeTiming();

        auto* screen = new CompanySettingsView(*context);
        layout->addWidget(screen);
        benchmark::DoNotOptimize(window->grab());

        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        context.reset();
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(OpenCompanyScreenOnAFreshStore)->Unit(benchmark::kMillisecond)->Iterations(10);

// Reading the documents of a store just opened to count them by brand, the part of the screen that
// grows with the store.
static void CountDocumentsByBrandOnAFreshStore(benchmark::State& state)
{
    storeWithBrands();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context
            = bench::take(StoreContext::open(storeWithBrands()), "the store could not be opened");
        state.ResumeTiming();
        benchmark::DoNotOptimize(BrandEditing::documentCounts(*context));
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(CountDocumentsByBrandOnAFreshStore)->Unit(benchmark::kMillisecond)->Iterations(10);
