// Makes the screenshots the package ships and its metainfo shows: the program's own window, drawn
// offscreen at 1280 × 800 on a small sample business, one picture per section.
//   tavolin_screenshot_writer <folder>   (scripts/make-screenshots runs it)
#include "App/LaunchOptions.h"
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "App/SearchIndex.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "DesktopStandIns.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/HeifImages.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/TaskItem.h"
#include "PrivateHome.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "Shell/Authenticator.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"
#include "UI/SpringValue.h"
#include "UI/StyleKit.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace tavolin;

namespace {

// Counts in calendar days rather than in seconds, so the result is 10:00 local time even when the
// clocks change in between. A negative number goes back: -30 is the day thirty days ago, at 10:00.
Instant daysFromNow(int days)
{
    const Calendar calendar = Calendar::current();
    const QDate day = calendar.day(Instant::now()).addDays(days);
    return Instant::fromDateTime(QDateTime(day, QTime(10, 0), calendar.timeZone));
}

// Makes one document with a single line and returns it, so that the caller can attach a payment or
// a title before the store is saved. The status is set as given, not worked out from payments, so
// the sample's amounts and statuses have to be kept in agreement by hand.
Document* addDocument(StoreContext& context, const char* kind, const char* status, const char* number,
    Client* client, int issuedDaysAgo, const char* label, qint64 unitCents, int quantity = 1)
{
    auto* document = context.create<Document>(QString::fromLatin1(kind));
    document->setStatusRaw(QString::fromLatin1(status));
    document->setNumber(QString::fromLatin1(number));
    document->setClient(client);
    document->setIssueDate(daysFromNow(-issuedDaysAgo));
    // Thirty days after the issue date. Issued 40 days ago gives a due date 10 days in the past,
    // so F-2026-0041 is overdue; issued 4 days ago gives one 26 days ahead.
    document->setDueDate(daysFromNow(30 - issuedDaysAgo));
    DocumentLine line;
    // Labels carry accents and are read as UTF-8; kind, status and number are read as Latin-1
    // above, so keep those to plain ASCII.
    line.label = QString::fromUtf8(label);
    // Thousandths of a unit: a quantity of 4 is stored as 4000, and at 75000 cents each the line
    // comes to 3,000.00.
    line.quantityMilli = quantity * 1000;
    line.unitPriceCents = unitCents;
    document->setLines({line});
    return document;
}

// A designer's studio in its third year: clients, quotes and invoices in every state, the month's
// receipts and expenses, and the tasks of the week.
void fillBusiness(StoreContext& context)
{
    auto* company = context.create<Company>();
    company->setName(QStringLiteral("Studio Lumen"));
    setLegalForm(*company, LegalForm::sasu);
    setActivityCategory(*company, ActivityCategory::bncSSI);
    company->setSiren(QStringLiteral("812345678"));
    company->setAddressLine1(QStringLiteral("4 rue des Tanneurs"));
    company->setCity(QStringLiteral("Lyon"));
    company->setShareCapitalCents(100000);
    company->setVatFranchise(false);
    company->setActivityStart(daysFromNow(-900));

    Client* nord = context.create<Client>(QStringLiteral("Atelier Nord"));
    Client* martin = context.create<Client>(QStringLiteral("Boulangerie Martin"));
    Client* verre = context.create<Client>(QStringLiteral("Verrerie du Rhône"));
    Client* lys = context.create<Client>(QStringLiteral("Librairie des Lys"));
    Client* cap = context.create<Client>(QStringLiteral("Cap Horizon"));
    addDocument(context, "invoice", "paid", "F-2026-0038", lys, 95, "Identité visuelle", 240000);
    addDocument(context, "invoice", "paid", "F-2026-0039", martin, 70, "Refonte du site", 75000, 4);
    addDocument(context, "invoice", "paid", "F-2026-0040", verre, 45, "Catalogue 2026", 250000);
    addDocument(context, "invoice", "issued", "F-2026-0041", nord, 40, "Accompagnement", 184000);
    Document* partial
        = addDocument(context, "invoice", "partiallyPaid", "F-2026-0042", martin, 12, "Affiches", 32000, 3);
    // The invoice is 3 × 320.00 = 960.00 before tax and this pays 300.00 of it, which is what its
    // partiallyPaid status says.
    context.create<Payment>(daysFromNow(-5), 30000)->setDocument(partial);
    addDocument(context, "invoice", "issued", "F-2026-0043", cap, 4, "Charte graphique", 156000)
        ->setTitle(QStringLiteral("Charte graphique et papeterie"));
    addDocument(context, "quote", "sent", "D-2026-0017", verre, 3, "Salon de printemps", 420000);
    addDocument(context, "quote", "accepted", "D-2026-0016", cap, 20, "Charte graphique", 156000);
    addDocument(context, "quote", "draft", "D-2026-0018", lys, 0, "Vitrine de Noël", 68000);
    // Eleven receipts tied to no document, thirty days apart. They shrink towards today: 5,330.00
    // at 330 days ago (280000 + 11 × 23000 cents) down to 3,030.00 at 30 days ago.
    for (int month = 11; month >= 1; --month) {
        auto* payment = context.create<Payment>(daysFromNow(-30 * month), 280000 + month * 23000);
        payment->setPayerName(QStringLiteral("Client %1").arg(month));
    }
    // This loop goes down to 0, unlike the one above, so there are twelve of these expenses, from
    // 338 days ago to 8 days ago.
    for (int month = 11; month >= 0; --month)
        context.create<Expense>(daysFromNow(-30 * month - 8), 5990)->setSupplier(QStringLiteral("Adobe"));
    auto* print = context.create<Expense>(daysFromNow(-20), 64000);
    print->setSupplier(QStringLiteral("Imprimerie Vidal"));
    print->markUnpaid();
    print->setDueDate(daysFromNow(10));
    context.create<Expense>(daysFromNow(-2), 18900)->setSupplier(QStringLiteral("SNCF"));
    context.create<TaskItem>(QStringLiteral("Relancer Atelier Nord"), daysFromNow(1));
    context.create<TaskItem>(QStringLiteral("Préparer le salon de printemps"), daysFromNow(4));
    context.create<TaskItem>(QStringLiteral("Renouveler l'assurance"), std::nullopt);
}

// Runs a nested event loop until the timer quits it. main never calls exec() on the application,
// so timers, queued calls and repaints get their turn here.
void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this has to come first. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of the user's: a home of its own without a bus, the desktop's programs stood in for, the
    // sample business in a store file there, no search index, no update check.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavolin-screenshots-XXXXXX"));
    // The folder is removed when `home` is destroyed. Being declared before the application and
    // the store, it goes after them.
    if (!home.isValid()) {
        std::fprintf(
            stderr, "tavolin_screenshot_writer: no private folder under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    // These three come before QApplication, so that its start already finds the private home and
    // no bus.
    testing::movePrivateHome(home.path());
    testing::leaveNoBus(home.path());
    testing::installDesktopStandIns();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavolin"));
    const QStringList arguments = QApplication::arguments();
    // The program's name and the folder. Qt has already taken its own options out of the list. A
    // wrong call returns 2, a failure later on returns 1.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tavolin_screenshot_writer <folder>\n");
        return 2;
    }
    registerApplicationFonts();
    installStyleKit(application);
    HeifImages::install();
    SpringValue::setAnimationsEnabled(false);

    auto opened = StoreContext::open(QDir(home.path()).filePath(QStringLiteral("Zurevi.store")));
    if (!opened) {
        std::fprintf(stderr, "tavolin_screenshot_writer: the sample business's store cannot be made\n");
        return 1;
    }
    std::unique_ptr<StoreContext> context = std::move(*opened);
    fillBusiness(*context);
    if (!context->save()) {
        std::fprintf(stderr, "tavolin_screenshot_writer: the sample business was not saved\n");
        return 1;
    }
    MemoryDefaults defaults;
    defaults.setValue(QStringLiteral("introSeen"), true);
    defaults.setValue(QStringLiteral("onboardingDone"), true);
    TavolinApp::Services services;
    // The store takes over the context, and `context` is null from here on; later code reaches it
    // through app.store().
    services.store = std::make_unique<StoreShellStore>(std::move(context));
    services.searchIndex = std::make_unique<MemorySearchIndex>();
    services.updates = std::unique_ptr<UpdateBackend>();
    // A lock that listens to nothing: the offscreen window never comes forward, and a lock that heard
    // it leave would cover it.
    services.lock = std::make_unique<AppLock>(defaults, std::make_unique<PamAuthenticator>());
    // Given only a program name, not the real arguments, so that the output folder is not read as
    // a launch option.
    TavolinApp app(*LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    app.showMainWindow();
    MainWindow* window = app.window();
    window->resize(1280, 800);
    window->rootView()->animateSections = false;

    const QDir folder(arguments.at(1));
    // Making "." creates the folder itself with any missing parents, and succeeds if it is already
    // there.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tavolin_screenshot_writer: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    const struct {
        AppSection section;
        const char* name;
    } shots[]{{AppSection::dashboard, "dashboard"}, {AppSection::invoices, "invoices"},
        {AppSection::expenses, "expenses"}, {AppSection::forecast, "forecast"}};
    for (const auto& shot : shots) {
        app.navigation()->setSection(shot.section);
        // The invoices' list with the latest one open beside it.
        if (shot.section == AppSection::invoices) {
            // Found by the number given in fillBusiness, so the two must change together; with no
            // match the picture is taken without this selection.
            for (Document* document : app.store()->storeContext()->fetch<Document>())
                if (document->number() == u"F-2026-0043")
                    app.navigation()->setSelectedDocumentID(document->id());
        }
        // A fixed wait, not a signal that the section is ready: about six seconds over the four
        // pictures.
        runEventsFor(1500);
        const QString path = folder.filePath(QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        // grab() renders the widget itself, so nothing has to be on a screen. The format follows
        // from the .png suffix, and pictures already written stay if a later one fails.
        if (!window->grab().toImage().save(path)) {
            std::fprintf(stderr, "tavolin_screenshot_writer: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
