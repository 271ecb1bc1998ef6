/*
 * Drives the main window, its root view and the welcome dialog with keys, clicks, menu actions and
 * navigation changes, then checks widgets, sizes and grabbed pixels. ShellFixture starts the
 * program over a store in memory, ProgramOnFile starts it over a store file when real records are
 * needed, and a few tests build the app, the root view or a dialog by hand. A change goes from the
 * sidebar, a menu or AppNavigation to RootView, which swaps its current screen; parts of that
 * happen in later event turns, so tests run the event loop before they look. Translators and event
 * filters belong to the one QApplication, so a test that changes them must put them back.
 */
#include "../Store/RawStore.h"
#include "App/AppCommands.h"
#include "App/LockOverlay.h"
#include "App/OnboardingDialog.h"
#include "App/QtTranslations.h"
#include "App/RootView.h"
#include "App/StartupMaintenance.h"
#include "App/TavolinApp.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentEditor.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Intro/views/IntroView.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Settings/views/LegalFormPicker.h"
#include "ShellFakes.h"
#include "Store/StoreFiles.h"
#include "TestSupport.h"
#include "UI/EntranceEffect.h"
#include "UI/Environment.h"
#include "UI/Labels.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVariantAnimation>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace tavolin;
using tavolin::testing::FakeAuthenticator;

namespace {

// Brings the program up as a returning user sees it, with the window shown and its first events
// handled, so a test can act at once. The quit callback captures `this`, so a fixture must stay
// where it was built and not be copied or moved.
struct ShellFixture {
    explicit ShellFixture(bool withStore = true)
    {
        // The start-up tasks are left at the services' own default here, while ProgramOnFile
        // passes StartupTasks::none().
        TavolinApp::Services services;
        if (withStore) {
            // The plain pointer is taken before the move. The services own the store from then on,
            // and `store` is a borrowed view of it, valid as long as the app lives.
            auto memory = std::make_unique<MemoryShellStore>();
            store = memory.get();
            services.store = std::move(memory);
        }
        auto lock = std::make_unique<AppLock>(defaults, std::make_unique<FakeAuthenticator>());
        services.lock = std::move(lock);
        services.updates = std::unique_ptr<UpdateBackend>();
        services.introMusic = &music;
        // A close of the window is the program's quit, which ends no loop of the tests'.
        services.endProgram = [this] { ++ends; };
        // read() gives an optional, taken here as filled: a command line with the program's name
        // alone has to be accepted.
        app = std::make_unique<TavolinApp>(
            *LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
        app->showMainWindow();
        // The root view exists only once the window does, and may be missing without a store,
        // hence the check. With the animation off, a new section stands in its place at once, and
        // pictures or positions taken right after a change are not caught half-way.
        if (RootView* root = app->window()->rootView()) root->animateSections = false;
        QApplication::processEvents();
    }

    // Asks the window each time, since a change of language replaces the root view; a reference
    // kept across one would point at the old one. The window must have a root view, as nothing is
    // checked here.
    RootView& root() const { return *app->window()->rootView(); }
    // Finds an action by its visible text, so the text must be in the language now shown:
    // "Nouvelle facture" at the start, "Neue Rechnung" once the window is German.
    QAction* action(const QString& text) const { return app->window()->menus()->action(text); }

    // Starts with the intro seen and the welcome dialog done, so neither comes over the window.
    MemoryDefaults defaults = tavolin::testing::returningUser();
    tavolin::testing::SilentMusic music;
    MemoryShellStore* store = nullptr;
    // How often the program asked to end. The app calls back here instead of leaving the event
    // loop, so a test can close the window and go on.
    int ends = 0;
    // Declared last, so it is destroyed first, while the defaults, the music and the counter it
    // was given are still there.
    std::unique_ptr<TavolinApp> app;
};

// The WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b)
{
    // Relative luminance: the three channels made linear, then weighted by how bright the eye
    // finds them. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            // Undoes the sRGB curve, which is a straight line near black and a power above it. A
            // channel of 0.5 becomes (0.555 / 1.055)^2.4, about 0.214, and one of 0.03 becomes
            // about 0.0023.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
    };
    // The 0.05 stands for stray light and keeps the division below defined for black. White on
    // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    // The lighter goes over the darker, so the order of the arguments does not matter.
    return std::max(first, second) / std::min(first, second);
}

// Reads the top level, where group headers stand beside the sections, in the order shown. Tests
// can therefore compare positions as well as look for a name.
QStringList sidebarRows(const QTreeWidget& sidebar)
{
    QStringList rows;
    for (int index = 0; index < sidebar.topLevelItemCount(); ++index)
        rows << sidebar.topLevelItem(index)->text(0);
    return rows;
}

} // namespace

// Makes each row current in turn, as a click would, and checks both ends of the route: the section
// the navigation now holds and the object name of the screen the root view shows.
TEST(ShellWindow, TheMainWindowRoutesEverySectionToItsScreen)
{
    ShellFixture fixture;
    MainWindow& window = *fixture.app->window();
    EXPECT_EQ(window.objectName(), QStringLiteral("main"));
    // The expected minimum is worked out from the screen the test runs on, because a small screen
    // lowers it.
    EXPECT_EQ(window.minimumSize(), MainWindow::minimumFor(window.screen()->availableGeometry()));
    QTreeWidget& sidebar = *fixture.root().sidebar();
    EXPECT_EQ(sidebar.topLevelItemCount(), 19 + 5);
    EXPECT_FALSE(sidebarRows(sidebar).contains(QStringLiteral("Immobilisations")));

    for (int index = 0; index < sidebar.topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = sidebar.topLevelItem(index);
        // The row carries its section as a number under this role. A group header has none, and
        // the invalid QVariant is how the loop tells the two apart.
        const QVariant section = item->data(0, Qt::UserRole + 1);
        const AppSection before = fixture.app->navigation()->section();
        sidebar.setCurrentItem(item);
        QApplication::processEvents();
        if (!section.isValid()) {
            EXPECT_EQ(fixture.app->navigation()->section(), before); // a group header selects nothing
            continue;
        }
        EXPECT_EQ(fixture.app->navigation()->section(), AppSection(section.toInt()));
        EXPECT_EQ(fixture.root().currentScreen()->objectName(),
            QStringLiteral("screen-") + rawValue(AppSection(section.toInt())));
    }

    // Selecting the current section again keeps its screen.
    QWidget* screen = fixture.root().currentScreen();
    // The pointers are compared, so even an identical screen built anew would fail: that would
    // lose what the user had open on it.
    fixture.app->navigation()->setSection(fixture.app->navigation()->section());
    EXPECT_EQ(fixture.root().currentScreen(), screen);

    // A company under the real regime adds the fixed assets and renames the receipts.
    CompanyProfile company = fixture.store->company();
    // The raw value is set in a copy and handed back through setCompany. No events run before the
    // rows are read again, so the sidebar must follow the store within that call.
    company.legalFormRaw = QStringLiteral("sasu");
    fixture.store->setCompany(company);
    const QStringList rows = sidebarRows(sidebar);
    // indexOf gives -1 for a missing row. Were both rows missing, this would compare -1 with 0 and
    // still fail.
    EXPECT_EQ(rows.indexOf(QStringLiteral("Immobilisations")), rows.indexOf(QStringLiteral("Dépenses")) + 1);
    EXPECT_TRUE(rows.contains(QStringLiteral("Encaissements")));
    EXPECT_TRUE(rows.contains(QStringLiteral("TVA, CFE et export")));

    window.resize(1400, 900);
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(tavolin::testing::galleryPath(QStringLiteral("shell-window.png"))));
}

// Stops the entrance, sets its progress by hand and compares two pictures of the window: one in
// place and one half-way, which must show the same content lower down and half faded.
TEST(ShellWindow, ASectionsScreenFadesInSettlingFromBelow)
{
    ShellFixture fixture;
    fixture.app->window()->resize(1200, 800);
    // The fixture turned this off. It has to be on before the section changes, since the effect is
    // put on the new screen at that moment.
    fixture.root().animateSections = true;
    fixture.app->navigation()->setSection(AppSection::clients);
    QWidget* screen = fixture.root().currentScreen();
    auto* entrance = dynamic_cast<EntranceEffect*>(screen->graphicsEffect());
    ASSERT_NE(entrance, nullptr);
    EXPECT_DOUBLE_EQ(entrance->offset(), RootView::sectionDrop);
    // Held still, so that each picture shows the step asked for.
    for (auto* animation : screen->findChildren<QVariantAnimation*>())
        animation->stop();

    // Half-way the screen is drawn half its drop lower than in place, and half seen.
    const auto picture = [&](qreal progress) {
        // The events let the window settle at this progress before it is grabbed.
        entrance->setProgress(progress);
        QApplication::processEvents();
        return fixture.app->window()->grab().toImage();
    };
    const QImage inPlace = picture(1);
    const QImage halfWay = picture(0.5);
    // The pictures are of the whole window, so positions on the screen are moved by its place in
    // the window.
    const QPoint origin = screen->mapTo(fixture.app->window(), QPoint(0, 0));
    // Half of the drop in whole pixels, cut rather than rounded, as the pixels are looked up by
    // whole rows.
    const int shift = int(RootView::sectionDrop / 2);
    // Half seen: each pixel halfway between the screen's own and what lies behind it.
    const int behind = inPlace.pixelColor(origin.x() + 5, origin.y() + screen->height() - 5).lightness();
    // Compares by lightness, from 0 to 255, with room for rounding and smoothing. A pixel of 40
    // over a background of 240 should be drawn at (40 + 240) / 2 = 140, and 111 to 169 pass.
    const auto halfSeen = [&](int x, int y, int drawnY) {
        const int expected = (inPlace.pixelColor(x, y).lightness() + behind) / 2;
        return std::abs(halfWay.pixelColor(x, drawnY).lightness() - expected) < 30;
    };
    // Of the points sampled where the content changes over the shift, how many match at the
    // lowered place and how many at the old one.
    int differing = 0;
    int shiftedAlike = 0;
    int unshiftedAlike = 0;
    // A grid of points is enough and much quicker than the whole picture. The margin of 40 rows
    // keeps y - shift and y + shift within the screen as long as the shift is no larger.
    for (int y = origin.y() + 40; y < origin.y() + screen->height() - 40; y += 3)
        for (int x = origin.x() + 20; x < origin.x() + screen->width() - 20; x += 7) {
            // Only where the picture changes within the shift, so that a picture left in place shows.
            if (std::abs(inPlace.pixelColor(x, y).lightness() - inPlace.pixelColor(x, y - shift).lightness())
                < 80)
                continue;
            ++differing;
            if (halfSeen(x, y, y + shift)) ++shiftedAlike;
            // Must mostly fail. In a lowered picture this row shows what stood at y - shift, which
            // differs by at least 80; half faded, that leaves about 40, beyond the 30 allowed.
            if (halfSeen(x, y, y)) ++unshiftedAlike;
        }
    // With too few points the shares below would say nothing, and a blank screen would give none
    // at all.
    ASSERT_GT(differing, 10);
    // Whole-number division: with 11 points, 11 * 9 / 10 is 9, so at least 10 must match.
    EXPECT_GT(shiftedAlike, differing * 9 / 10);
    EXPECT_LT(unshiftedAlike, differing / 2);

    // Once in, the screen is drawn as it is, without the effect.
    playEntrance(screen, RootView::sectionDrop, 50);
    // The effect goes when its animation ends, which needs a running event loop, hence a wait and
    // not a direct check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->graphicsEffect() == nullptr; }, 2000));
}

namespace {
// Notices the first paint of any widget of the main window.
struct PaintWatcher : QObject {
    // A filter on the application sees the events of the widgets in its thread, including those
    // created later, so it can be in place before the window exists.
    PaintWatcher() { qApp->installEventFilter(this); }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget test comes first and makes the cast valid. window() climbs to the top-level
        // widget, so a paint of a child counts too, and the name "main" is the one the first test
        // checks.
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->objectName() == u"main")
            painted = true;
        // Letting the event through is needed: returning true would swallow the paint being
        // watched for.
        return false;
    }
    bool painted = false;
};
} // namespace

// Puts a probe in place of one start-up task, which notes whether the window had been painted when
// the task ran.
TEST(ShellWindow, TheWindowIsPaintedBeforeTheStartUpUpkeepRuns)
{
    MemoryDefaults defaults;
    TavolinApp::Services services;
    services.updates = std::unique_ptr<UpdateBackend>(); // no package manager to ask
    services.store = std::make_unique<MemoryShellStore>();
    services.lock = std::make_unique<AppLock>(defaults, std::make_unique<FakeAuthenticator>());
    auto tasks = std::make_unique<StartupTasks>(StartupTasks::none());
    // Stands before the app is made, so no paint is missed. It and the result below are also
    // destroyed after the app, whose task refers to both.
    PaintWatcher watcher;
    std::optional<bool> paintedFirst;
    // The optional tells a task that has not run from one that ran too early: it stays empty until
    // the task notes true or false.
    tasks->seedDefaultLinks = [&] { paintedFirst = watcher.painted; };
    services.tasks = std::move(tasks);
    TavolinApp app(*LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    app.showMainWindow();
    // An assertion that ends the test, because the next line reads the optional and must not find
    // it empty.
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return paintedFirst.has_value(); }));
    EXPECT_TRUE(*paintedFirst);
    // Waits for the upkeep to finish before the locals it works with are destroyed.
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return !app.upkeepRunning(); }));
}

// Triggers the menu actions and checks what they leave in AppNavigation: the section chosen and,
// for the "new" commands, a pending request of the right kind.
TEST(ShellWindow, MenuCommandsSelectSectionsAndRaiseRequests)
{
    ShellFixture fixture;
    AppNavigation& navigation = *fixture.app->navigation();
    QAction* newInvoice = fixture.action(QStringLiteral("Nouvelle facture"));
    ASSERT_NE(newInvoice, nullptr);
    EXPECT_TRUE(
        newInvoice->shortcut().toString(QKeySequence::NativeText).startsWith(QStringLiteral("Ctrl+")));
    newInvoice->trigger();
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.pendingNewDocument(), DocumentKind::invoice);

    // One row for each command: its French title, the section it must open and a check of the
    // request it leaves. The last two commands just change the section, so their check is a plain
    // true. Neighbouring rows name different sections, so a command that does nothing cannot pass
    // on the section left by the one before.
    const struct {
        const char* title;
        AppSection section;
        std::function<bool()> pending;
    } commands[]{
        {"Nouveau devis", AppSection::quotes,
            [&] { return navigation.pendingNewDocument() == DocumentKind::quote; }},
        {"Nouvelle tâche", AppSection::tasks, [&] { return navigation.pendingNewTask(); }},
        {"Nouveau mémo", AppSection::memos, [&] { return navigation.pendingNewMemo(); }},
        {"Nouveau contact", AppSection::contacts, [&] { return navigation.pendingNewContact(); }},
        {"Réglages…", AppSection::preferences, [] { return true; }},
        {"À propos de Tavolin", AppSection::about, [] { return true; }},
    };
    for (const auto& command : commands) {
        QAction* action = fixture.action(QString::fromUtf8(command.title));
        ASSERT_NE(action, nullptr) << command.title;
        action->trigger();
        EXPECT_EQ(navigation.section(), command.section) << command.title;
        EXPECT_TRUE(command.pending()) << command.title;
    }

    // Quitting is the one item the program does not make through its own helper: it has its symbol too.
    QAction* quit = fixture.action(QStringLiteral("Quitter"));
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->icon().isNull());
    // The role lets Qt move the item to where the platform keeps it, such as the application menu
    // on macOS.
    EXPECT_EQ(quit->menuRole(), QAction::QuitRole);

    QMenu* go = fixture.app->window()->menus()->goMenu();
    QList<QAction*> items;
    for (QAction* item : go->actions()) {
        // Separators are actions as well, and would shift the indexes used below.
        if (!item->isSeparator()) items.append(item);
    }
    ASSERT_EQ(items.size(), 16 + 1);
    // Indexes start at 0, so this is the ninth entry and carries Ctrl+9. The digits end there, and
    // the tenth has no shortcut.
    EXPECT_EQ(items[8]->text(), QStringLiteral("Factures"));
    EXPECT_EQ(items[8]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
    EXPECT_TRUE(items[9]->shortcut().isEmpty());
    items[3]->trigger();
    EXPECT_EQ(navigation.section(), AppSection::declarations);

    // The cash basis adds one entry, from 17 to 18. The menu is read again for the count, since
    // `items` holds the list from before the change.
    navigation.setAccountingBasis(AccountingBasis::cash);
    int count = 0;
    for (QAction* item : go->actions())
        count += item->isSeparator() ? 0 : 1;
    EXPECT_EQ(count, 17 + 1);

    EXPECT_EQ(AppCommands::helpPageURL(QStringLiteral("support"), AppLanguage::german).toString(),
        QStringLiteral("https://tavolin.fr/de/tavolin/support"));
}

TEST(ShellWindow, AStoreThatCannotOpenShowsTheErrorScreen)
{
    // What happened, then what to do: a file that passed the checks is not one a backup should replace.
    const StoreOpenFailure failure{StoreOpenError::cannotOpen, QStringLiteral("Le disque est plein.")};
    // Comes without a parent, so the test deletes it itself.
    QWidget* screen = makeLoadErrorScreen(failure);
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("loadErrorTitle"))->text(),
        QStringLiteral("Impossible d'ouvrir les données"));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("loadErrorMessage"))->text(),
        QStringLiteral("Le disque est plein."));
    // Compared with what the failure itself says, so the wording of the advice is not fixed by
    // this test.
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("loadErrorAdvice"))->text(), failure.advice());
    EXPECT_EQ(screen->findChild<QPushButton*>(QStringLiteral("restoreBackup")), nullptr);
    delete screen;
    // The factory that would make the content gives null, so the window has the failure alone to
    // show. Its minimum is smaller than with a store, where even a 1024 × 600 screen gets 1000 ×
    // 560.
    MainWindow window([] { return nullptr; },
        StoreOpenFailure{StoreOpenError::cannotOpen, QStringLiteral("disque plein")}, {});
    EXPECT_EQ(window.minimumSize(), QSize(600, 400));
}

TEST(ShellWindow, AChangeOfLanguageRebuildsTheWindow)
{
    ShellFixture fixture;
    // Kept for comparison and not used after the change, when the old root view may be gone.
    RootView* before = fixture.app->window()->rootView();
    {
        // Under tests the interface language stays French unless bound.
        AppLanguage::Override german(AppLanguage::german);
        fixture.app->setLanguage(AppLanguage::german);
        QApplication::processEvents();
        RootView* after = fixture.app->window()->rootView();
        EXPECT_NE(after, before);
        EXPECT_TRUE(sidebarRows(*after->sidebar()).contains(QStringLiteral("Rechnungen")));
        EXPECT_NE(fixture.action(QStringLiteral("Neue Rechnung")), nullptr);
        // Qt's own dialogs and menus follow.
        EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Abbrechen"));
        // The same language again changes nothing.
        fixture.app->setLanguage(AppLanguage::german);
        // The same pointer proves that nothing was rebuilt.
        EXPECT_EQ(fixture.app->window()->rootView(), after);
    }
    // The override ended with the block above, so the bound language and the one set here are
    // French again.
    fixture.app->setLanguage(AppLanguage::french);
    EXPECT_TRUE(
        sidebarRows(*fixture.app->window()->rootView()->sidebar()).contains(QStringLiteral("Factures")));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Enregistrer sous"));
    {
        AppLanguage::Override english(AppLanguage::english);
        fixture.app->setLanguage(AppLanguage::english);
        EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Cancel"));
    }
    // Translators are installed on the application, which outlives this test, so it ends in French
    // for the tests that follow.
    fixture.app->setLanguage(AppLanguage::french);
    EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Annuler"));
}

// Installs Qt's catalogues one after the other, with no window, and reads one known text in each
// language.
TEST(ShellWindow, QtsOwnTextsComeInTheInterfaceLanguage)
{
    const struct {
        AppLanguage language;
        const char* cancel;
    } cases[]{{AppLanguage::french, "Annuler"}, {AppLanguage::spanish, "Cancelar"},
        {AppLanguage::german, "Abbrechen"}, {AppLanguage::english, "Cancel"}};
    for (const auto& language : cases) {
        EXPECT_TRUE(QtTranslations::install(language.language)) << qPrintable(language.language.rawValue());
        EXPECT_TRUE(QtTranslations::isInstalled(language.language))
            << qPrintable(language.language.rawValue());
        EXPECT_EQ(
            QCoreApplication::translate("QProgressDialog", "Cancel"), QString::fromUtf8(language.cancel));
    }
    // A missing catalogue is told, and leaves Qt's English.
    QTemporaryDir empty;
    // The second argument replaces the usual folder, and an empty one has no French catalogue to
    // load.
    EXPECT_FALSE(QtTranslations::install(AppLanguage::french, empty.path()));
    EXPECT_FALSE(QtTranslations::isInstalled(AppLanguage::french, empty.path()));
    // Qt's source texts are English, so English needs no catalogue and counts as installed even
    // here.
    EXPECT_TRUE(QtTranslations::isInstalled(AppLanguage::english, empty.path()));
    EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Cancel"));
    // Loads French again from the usual place, so the failure provoked above does not reach later
    // tests.
    QtTranslations::install(AppLanguage::french);
}

// Visits each section and checks two things the change could upset: the sidebar's place in the
// window, which moves if the bar above grows, and the selected symbol's contrast.
TEST(ShellWindow, TheBarKeepsOneHeightAndTheSelectedRowItsSymbolOnEverySection)
{
    ShellFixture fixture;
    MainWindow& window = *fixture.app->window();
    window.resize(1400, 900);
    QApplication::processEvents();
    QTreeWidget& sidebar = *fixture.root().sidebar();
    const QColor selection = sidebar.palette().color(QPalette::Highlight);
    // A set keeps each distinct position once. Tops of 48, 48 and 52 would leave two entries, so a
    // size of one means that nothing moved.
    std::set<int> sidebarTops;
    for (int index = 0; index < sidebar.topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = sidebar.topLevelItem(index);
        if (!item->data(0, Qt::UserRole + 1).isValid()) continue;
        sidebar.setCurrentItem(item);
        // Two rounds, because work posted during the first is handled in the second.
        QApplication::processEvents();
        QApplication::processEvents();
        sidebarTops.insert(sidebar.mapTo(&window, QPoint()).y());

        // The selected row's symbol stands out from the selection, whatever the section's colour.
        const QImage symbol = item->icon(0).pixmap(18, QIcon::Selected).toImage();
        // Averages the symbol's colour with each pixel weighted by its opacity, so clear pixels
        // count for nothing and soft edges count in part. An opaque white pixel and a half-clear
        // black one give 1 / 1.5, about 0.67.
        double red = 0, green = 0, blue = 0, weight = 0;
        for (int y = 0; y < symbol.height(); ++y)
            for (int x = 0; x < symbol.width(); ++x) {
                const QColor pixel = symbol.pixelColor(x, y);
                red += pixel.redF() * pixel.alphaF();
                green += pixel.greenF() * pixel.alphaF();
                blue += pixel.blueF() * pixel.alphaF();
                weight += pixel.alphaF();
            }
        // An empty icon has no weight, and the averages below would divide by zero.
        ASSERT_GT(weight, 0);
        const QColor drawn = QColor::fromRgbF(red / weight, green / weight, blue / weight);
        // 3 to 1 is the contrast WCAG asks of graphical objects.
        EXPECT_GT(contrastRatio(drawn, selection), 3.0) << qPrintable(item->text(0));
    }
    EXPECT_EQ(sidebarTops.size(), 1u) << "the content moves when the section changes";
}

TEST(ShellWindow, TheFirstWindowGivesTheEditorItsWideFormAndTheUsersSizeIsKept)
{
    // On a 1920 by 1080 screen, less its panel.
    const QSize first = MainWindow::firstSize(QRect(0, 0, 1920, 1050));
    EXPECT_LE(first.width(), 1920);
    EXPECT_LE(first.height(), 1050);
    EXPECT_GE(first.width(), MainWindow::minimumWithStore.width());
    // On a small laptop's screen, and smaller ones, the window opens at its minimum, bounded by the
    // screen: with its title bar and borders it stays inside the screen's free area.
    const struct {
        // In the expected sizes below, 800 - 784 leaves 16 pixels in width and 568 - 528 leaves 40
        // in height for borders and title bar. At 1024 wide there is room to spare, and the width
        // stays at 1000.
        QRect available;
        QSize first;
    } small[] = {
        {QRect(0, 0, 1024, 600), QSize(1000, 560)},
        {QRect(0, 32, 1024, 568), QSize(1000, 528)}, // under a desktop's top bar
        {QRect(0, 0, 800, 600), QSize(784, 560)},
    };
    for (const auto& screen : small) {
        EXPECT_EQ(MainWindow::firstSize(screen.available), screen.first) << screen.available.height();
        EXPECT_EQ(MainWindow::minimumFor(screen.available), screen.first) << screen.available.height();
        // The size with its decoration added back, which is what has to fit in the free area.
        const QSize frame = screen.first + MainWindow::decorationAllowance;
        EXPECT_LE(frame.width(), screen.available.width());
        EXPECT_LE(frame.height(), screen.available.height());
    }
    EXPECT_EQ(MainWindow::minimumFor(QRect(0, 0, 1920, 1050)), MainWindow::minimumWithStore);

    tavolin::testing::ProgramOnFile program;
    program.app->showMainWindow();
    MainWindow& window = *program.app->window();
    window.rootView()->animateSections = false;
    // Given the size worked out for a 1920 × 1050 area, so the result does not depend on the
    // screen the test runs on.
    window.resize(first);
    Document* quote
        = DocumentWorkflow::make(DocumentKind::quote, nullptr, std::nullopt, std::nullopt, program.context());
    // Saved before it is selected: the navigation is given an id, and the screen has to find the
    // record by it.
    ASSERT_TRUE(program.context().save());
    program.app->navigation()->setSection(AppSection::quotes);
    program.app->navigation()->setSelectedDocumentID(quote->id());
    // The document's pane is made in a later turn than its list, so one round would not be enough
    // for the checks that follow.
    QApplication::processEvents();
    QApplication::processEvents();
    auto* quotes = qobject_cast<DocumentsView*>(window.rootView()->currentScreen());
    ASSERT_NE(quotes, nullptr);
    ASSERT_NE(quotes->detailView(), nullptr);
    ASSERT_NE(quotes->detailView()->editor(), nullptr);
    EXPECT_FALSE(Environment::isNarrow(quotes->detailView()->editor()))
        << "detail pane " << quotes->detailView()->width() << " px wide";
    window.grab().save(tavolin::testing::galleryPath(QStringLiteral("window-first-size-editor.png")));
}

// A document's screen is made before it has its place, at a widget's default width. Its header, laid
// out in a row there, asked for that row's width until it stacked: the window's sidebar gave way for a
// frame and then took its width back. Nor may a frame show the document's pane empty on the way.
TEST(ShellWindow, ShowingADocumentLeavesTheSidebarAsWideAsItWas)
{
    // Uses a store file, because the test needs documents issued and sent through the real
    // workflow.
    tavolin::testing::ProgramOnFile program;
    program.app->showMainWindow();
    MainWindow& window = *program.app->window();
    window.rootView()->animateSections = false;
    window.resize(MainWindow::minimumWithStore);
    StoreContext& context = program.context();
    // Takes the company already in the store when there is one, so that a second is not made
    // beside it.
    const QList<Company*> companies = context.fetch<Company>();
    Company* company = companies.isEmpty() ? context.create<Company>() : companies.first();
    // The company's details are set before documents are issued, since issue() can refuse with an
    // error, which the helper below prints.
    company->setName(QStringLiteral("Atelier Durand"));
    company->setSiren(QStringLiteral("123456789"));
    company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company->setPostalCode(QStringLiteral("69001"));
    company->setCity(QStringLiteral("Lyon"));
    Client* client = context.create<Client>(QStringLiteral("Société Martin"), true);
    // Makes a saved-ready document of the given kind and, if asked, issues it and then marks it
    // sent, in that order. It returns the id because the navigation selects by id.
    const auto make = [&](DocumentKind kind, bool sent) {
        Document* document = DocumentWorkflow::make(kind, client, std::nullopt, std::nullopt, context);
        // Long on purpose for the cards of the list, where the labels have to cut it.
        document->setTitle(QStringLiteral("Rénovation de la cuisine et de la salle de bains"));
        DocumentLine line;
        line.label = QStringLiteral("Prestation de conseil");
        line.unitPriceCents = 100000;
        document->setLines({line});
        if (sent) {
            const auto issued = DocumentWorkflow::issue(*document, Instant::now(), context);
            EXPECT_TRUE(issued) << qPrintable(issued.error().message());
            EXPECT_TRUE(DocumentWorkflow::markSent(*document, false, Instant::now(), context));
        }
        return document->id();
    };
    const QUuid sentQuote = make(DocumentKind::quote, true);
    const QUuid draftQuote = make(DocumentKind::quote, false);
    const QUuid draftInvoice = make(DocumentKind::invoice, false);
    const QUuid sentInvoice = make(DocumentKind::invoice, true);
    ASSERT_TRUE(context.save());

    AppNavigation& navigation = *program.app->navigation();
    navigation.setSection(AppSection::quotes);
    // Lets the section settle, so the width read next is the resting one.
    tavolin::testing::spin(50);
    QTreeWidget& sidebar = *window.rootView()->sidebar();
    const int width = sidebar.width();
    // Notes each width the sidebar is given. Comparing the width before and after would miss a
    // change that lasts one frame: going from 240 to 220 and back ends equal, but leaves two
    // entries here.
    struct WidthWatch : QObject {
        QList<int> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize) seen << static_cast<QResizeEvent*>(event)->size().width();
            return false;
        }
    } watch;
    // Installed after the resting width is read, so the resizes of the first layout are not
    // counted.
    sidebar.installEventFilter(&watch);
    // A document's screen is made in a later turn than the list that shows it: no frame may show the
    // pane empty meanwhile.
    struct EmptyPaneWatch : QObject {
        int painted = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Recognised by its type, as the pane does not exist yet when the watch starts. That
            // is also why the filter goes on the application and not on a widget.
            if (event->type() == QEvent::Paint && qobject_cast<EmptyStateView*>(watched)) ++painted;
            return false;
        }
    } emptyPane;
    qApp->installEventFilter(&emptyPane);

    // Ordered so that selection changes within a section, then together with it, then within the
    // next one.
    const struct {
        const char* what;
        AppSection section;
        QUuid document;
        const char* picture;
    } steps[] = {
        {"a sent quote", AppSection::quotes, sentQuote, "window-sent-quote.png"},
        {"a draft quote", AppSection::quotes, draftQuote, "window-draft-quote.png"},
        // As a deposit made from a quote: the section and the new draft in one turn.
        {"a draft invoice, with the section", AppSection::invoices, draftInvoice, "window-draft-invoice.png"},
        {"a sent invoice", AppSection::invoices, sentInvoice, "window-sent-invoice.png"},
    };
    for (const auto& step : steps) {
        // Section and document are set with no events between them, so both changes fall in one
        // turn.
        navigation.setSection(step.section);
        navigation.setSelectedDocumentID(step.document);
        // Long enough for the pane made in a later turn, and for the layouts that follow, so a
        // passing change of width is recorded before the checks.
        tavolin::testing::spin(80);
        auto* screen = qobject_cast<DocumentsView*>(window.rootView()->currentScreen());
        ASSERT_NE(screen, nullptr) << step.what;
        ASSERT_NE(screen->detailView(), nullptr) << step.what;
        // Written out for the message, so a failure tells which widths the sidebar went through.
        QString widths;
        for (int seen : watch.seen)
            widths += QString::number(seen) + u' ';
        EXPECT_TRUE(watch.seen.isEmpty())
            << step.what << ": the sidebar took the widths " << qPrintable(widths);
        EXPECT_EQ(sidebar.width(), width) << step.what;
        EXPECT_EQ(emptyPane.painted, 0) << step.what << ": a frame showed no document";
        EXPECT_TRUE(screen->detailView()->isVisible()) << step.what;
        // The list's cards were laid out anew with the selection: each cut text fits its new width.
        for (const ElidingLabel* label : screen->findChildren<ElidingLabel*>()) {
            // A hidden label need not have been laid out at its present width, so its text says
            // nothing.
            if (!label->isVisible()) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << step.what << ": « " << qPrintable(label->text()) << " » at " << label->width();
        }
        emptyPane.painted = 0;
        window.grab().save(tavolin::testing::galleryPath(QString::fromLatin1(step.picture)));
        // Cleared after the picture, as a grab can itself lay widgets out, so the next step starts
        // with an empty list.
        watch.seen.clear();
    }
}

// After reload() the records held before are dead and a screen still showing them would edit
// nothing real. The test checks that the old screen is deleted and that the new one shows a fresh
// object with the same id.
TEST(ShellWindow, AStoreReadAgainRemakesTheScreenOnTheRecordsReadNow)
{
    tavolin::testing::ProgramOnFile program;
    program.app->showMainWindow();
    MainWindow& window = *program.app->window();
    window.rootView()->animateSections = false;
    Document* quote
        = DocumentWorkflow::make(DocumentKind::quote, nullptr, std::nullopt, std::nullopt, program.context());
    quote->setTitle(QStringLiteral("Rénovation"));
    ASSERT_TRUE(program.context().save());
    program.app->navigation()->setSection(AppSection::quotes);
    program.app->navigation()->setSelectedDocumentID(quote->id());
    QApplication::processEvents();
    QApplication::processEvents();
    // A QPointer turns null when its widget is deleted, so it can be asked after the reload, when
    // a plain pointer could not.
    const QPointer<QWidget> before = window.rootView()->currentScreen();
    ASSERT_NE(qobject_cast<DocumentsView*>(before.data()), nullptr);

    program.context().reload();
    QApplication::processEvents();
    QApplication::processEvents();
    // deleteLater() posts an event that processEvents() called from a test does not deliver, so
    // the deletions are sent by hand. Without this the old screen would still be counted as alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull()) << "the screen of before is gone";
    auto* quotes = qobject_cast<DocumentsView*>(window.rootView()->currentScreen());
    ASSERT_NE(quotes, nullptr);
    ASSERT_NE(quotes->detailView(), nullptr);
    ASSERT_NE(quotes->detailView()->editor(), nullptr);
    const Document* shown = quotes->detailView()->editor()->document();
    ASSERT_NE(shown, nullptr);
    // The old object is still there to be compared, marked as gone, so different pointers with
    // equal ids show that the record was read anew.
    EXPECT_NE(shown, quote) << "the editor shows the record read now";
    EXPECT_EQ(shown->id(), quote->id());
    EXPECT_EQ(shown->title(), QStringLiteral("Rénovation"));
    EXPECT_EQ(quote->state(), Entity::State::gone);
}

// Damages one table behind the program's back, so the store opens but reading the clients fails,
// then checks that each visit to the section shows one alert.
TEST(ShellWindow, AReadOfTheStoreThatFailsIsShownOnceInTheWindow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        // The block closes this context before the file is changed from outside.
        auto context = std::move(*StoreContext::open(path));
        context->create<Client>(QStringLiteral("Durand"), true);
        ASSERT_TRUE(context->save());
    }
    // Renames a column the program reads by name. The opening on the next line must still succeed,
    // so that the failure comes from the read.
    tavolin::testing::executeRaw(path, "ALTER TABLE Client RENAME COLUMN city TO ville");
    tavolin::testing::ProgramOnFile program(std::move(*StoreContext::open(path)));
    program.app->showMainWindow();
    MainWindow& window = *program.app->window();
    window.rootView()->animateSections = false;
    // Gathers the messages of the alerts now shown with this title, one entry for each, so an
    // alert shown twice gives a list of two.
    const auto shownAlerts = [&window] {
        QStringList shown;
        for (PremiumAlertModifier* alert : window.findChildren<PremiumAlertModifier*>()) {
            if (alert->isPresented() && alert->request().title == u"Des données n'ont pas pu être lues")
                shown.append(alert->request().message.value_or(QString()));
        }
        return shown;
    };
    for (int visit = 0; visit < 2; ++visit) {
        program.app->navigation()->setSection(AppSection::clients);
        // The clients are read on a worker, then from the context when the file fails.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownAlerts().isEmpty(); }, 5000));
        // One more round, so that a second alert raised by the fallback read would have its chance
        // to appear before the count.
        QApplication::processEvents();
        EXPECT_EQ(shownAlerts(), QStringList{QStringLiteral("La lecture des données a échoué.")})
            << "visit " << visit;
        if (visit == 0)
            window.grab().save(tavolin::testing::galleryPath(QStringLiteral("window-read-failure.png")));
        // Leaves the section, so that the next visit enters it again.
        program.app->navigation()->setSection(AppSection::dashboard);
        QApplication::processEvents();
    }
}

// Follows the size from one run to the next through the defaults, first when the window is closed,
// then when the app is destroyed with its window open.
TEST(ShellWindow, TheWindowOpensAtTheSizeTheUserLeftItAt)
{
    MemoryDefaults defaults;
    QSize left;
    {
        ShellFixture fixture;
        fixture.app->window()->resize(1333, 777);
        QApplication::processEvents();
        // Read back instead of assuming 1333 × 777, as the platform may give the window another
        // size.
        left = fixture.app->window()->size();
        fixture.app->window()->close();
        EXPECT_EQ(fixture.ends, 1) << "the window's close quits";
        EXPECT_TRUE(fixture.defaults.contains(TavolinApp::frameKey));
        // Carries over the frame alone, so nothing else from the first run can explain the size in
        // the second.
        defaults.setValue(TavolinApp::frameKey, fixture.defaults.value(TavolinApp::frameKey));
    }
    TavolinApp::Services services;
    services.updates = std::unique_ptr<UpdateBackend>(); // no package manager to ask
    services.store = std::make_unique<MemoryShellStore>();
    services.lock = std::make_unique<AppLock>(defaults, std::make_unique<FakeAuthenticator>());
    TavolinApp app(*LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    app.showMainWindow();
    QApplication::processEvents();
    EXPECT_EQ(app.window()->size(), left);

    // Quitting, which closes no window, keeps the size as well.
    app.window()->resize(1288, 744);
    QApplication::processEvents();
    const QSize quitAt = app.window()->size();
    // Fresh defaults declared outside the block, so the key found after it can only come from the
    // app that ended there without close().
    MemoryDefaults later;
    {
        TavolinApp::Services more;
        more.updates = std::unique_ptr<UpdateBackend>(); // no package manager to ask
        more.store = std::make_unique<MemoryShellStore>();
        more.lock = std::make_unique<AppLock>(later, std::make_unique<FakeAuthenticator>());
        auto quitting = std::make_unique<TavolinApp>(
            *LaunchOptions::read({QStringLiteral("tavolin")}), later, std::move(more));
        quitting->showMainWindow();
        quitting->window()->resize(quitAt);
        QApplication::processEvents();
    }
    EXPECT_TRUE(later.contains(TavolinApp::frameKey));
}

// Builds the root view from its parts, without TavolinApp. The root is declared last and so
// destroyed before the store, navigation, lock and music it was given.
TEST(ShellWindow, TheIntroIsFinishedOnItsOwnScreen)
{
    MemoryDefaults defaults;
    AppNavigation navigation({QStringLiteral("tavolin")}, defaults);
    MemoryShellStore store;
    StartupTasks tasks = StartupTasks::none();
    StartupMaintenance maintenance(store, navigation, defaults, tasks);
    auto lock = std::make_unique<AppLock>(defaults, std::make_unique<FakeAuthenticator>());
    tavolin::testing::SilentMusic music;
    RootView root(store, navigation, *lock, defaults, maintenance, music);
    navigation.setPresentingIntro(true);
    // Found right after the call, with no events run, so the root view makes the intro as soon as
    // the navigation presents it.
    auto* intro = root.findChild<IntroView*>();
    ASSERT_NE(intro, nullptr);
    QTest::keyClick(intro, Qt::Key_Escape);
    EXPECT_FALSE(navigation.presentingIntro());
    // Seen once, it is not shown at the next launch.
    EXPECT_TRUE(defaults.boolean(QStringLiteral("introSeen")));
    // A second navigation over the same defaults stands for the next launch.
    EXPECT_FALSE(AppNavigation({QStringLiteral("tavolin")}, defaults).presentingIntro());
}

// Locks the window by leaving the application, tries a wrong password with Return and then the
// right one with the button. The fake authenticator answers within the call, so the results can be
// checked at once.
TEST(ShellWindow, TheLockScreenCoversTheWindowUntilThePasswordIsGiven)
{
    ShellFixture fixture;
    AppLock& lock = fixture.app->lock();
    // A named buffer rather than a literal, since the authenticator takes the password by
    // reference and wipes it.
    QByteArray password("secret");
    lock.setEnabled(true, password);
    LockOverlay& overlay = *fixture.root().lockOverlay();
    EXPECT_FALSE(overlay.isVisible());

    lock.applicationDidResignActive();
    EXPECT_TRUE(overlay.showsLockScreen()); // immediate delay: locked, not just covered
    fixture.app->window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("shell-locked.png")));

    QTest::keyClicks(overlay.passwordField(), QStringLiteral("devine"));
    QTest::keyClick(overlay.passwordField(), Qt::Key_Return);
    EXPECT_TRUE(overlay.passwordField()->text().isEmpty());
    EXPECT_TRUE(overlay.showsLockScreen());
    // Asks whether the line would show if the overlay did, so the answer does not depend on the
    // window's own state.
    EXPECT_TRUE(overlay.errorLine()->isVisibleTo(&overlay));

    QTest::keyClicks(overlay.passwordField(), QStringLiteral("secret"));
    overlay.unlockButton()->click();
    // The return to the application comes after the password, as the lock was set off by leaving
    // it.
    lock.applicationDidBecomeActive();
    EXPECT_FALSE(lock.isLocked());
    EXPECT_FALSE(overlay.isVisible());

    // With the lock on, the search index is emptied.
    EXPECT_TRUE(fixture.app->searchIndex().items().isEmpty());
}

// Goes through the wizard by keyboard, changes the legal form, makes a save fail and then
// finishes, checking the store and the defaults on the way.
TEST(Onboarding, TheWizardEditsTheCompanyAndSavesOnEveryExit)
{
    MemoryShellStore store;
    MemoryDefaults defaults;
    OnboardingDialog dialog(store, defaults);
    dialog.show();
    EXPECT_EQ(dialog.step(), 0);
    dialog.grab().save(tavolin::testing::galleryPath(QStringLiteral("shell-welcome.png")));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.step(), 1);
    dialog.grab().save(tavolin::testing::galleryPath(QStringLiteral("shell-onboarding.png")));

    QTest::keyClicks(
        dialog.findChild<QLineEdit*>(QStringLiteral("nameField")), QStringLiteral("Marie Curie"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("sirenField")), QStringLiteral("123456789"));
    // Read while the wizard is still open: typing changes the store's company at once, and leaving
    // is what saves it.
    EXPECT_EQ(store.company().name, QStringLiteral("Marie Curie"));
    EXPECT_NE(dialog.findChild<QComboBox*>(QStringLiteral("declarationPicker")), nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("capitalField")), nullptr);

    // A company form shows the capital and the operation category instead of the activity.
    auto* forms = dialog.findChild<LegalFormPicker*>(QStringLiteral("legalFormPicker"));
    ASSERT_NE(forms, nullptr);
    forms->clickCard(LegalForm::sasu);
    // Two rounds let the form be rebuilt for the new legal form; the fields looked up next are
    // those made by that change.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_NE(dialog.findChild<QLineEdit*>(QStringLiteral("capitalField")), nullptr);
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("activityPicker")), nullptr);
    QComboBox* operations = dialog.findChild<QComboBox*>(QStringLiteral("operationCategoryPicker"));
    ASSERT_NE(operations, nullptr);
    EXPECT_EQ(operations->currentIndex(), 0);
    // Emitted by hand because QComboBox sends activated for a user's choice and not for
    // setCurrentIndex().
    Q_EMIT operations->activated(0);
    EXPECT_EQ(store.company().activityCategoryRaw, QStringLiteral("bncSSI")); // services again stores nothing
    Q_EMIT operations->activated(1);
    EXPECT_EQ(store.company().activityCategoryRaw, QStringLiteral("bicSales"));
    // Going back to services does not bring the first value back: "bncSSI" stays while services is
    // merely confirmed, sales turns it into "bicSales", and services then gives "bicServices".
    Q_EMIT operations->activated(0);
    EXPECT_EQ(store.company().activityCategoryRaw, QStringLiteral("bicServices"));

    // A failed save is shown and leaves the wizard open with nothing marked.
    store.failSavesWith = QStringLiteral("Le disque est plein.");
    EXPECT_FALSE(dialog.finish());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.lastSaveError(), QStringLiteral("Le disque est plein."));
    EXPECT_FALSE(defaults.contains(QStringLiteral("onboardingDone")));
    // The error box is a window of its own, so it is looked for among the top-level widgets and
    // closed, or it would stay over the rest of the test.
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup->inherits("QMessageBox")) popup->close();
    }

    store.failSavesWith.reset();
    // Ctrl+Return finishes the wizard from the form, the same exit that finish() takes.
    QTest::keyClick(&dialog, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(defaults.boolean(QStringLiteral("onboardingDone")));
    // One entry, so the failed attempt recorded nothing, and the reads by index below have
    // something to read.
    ASSERT_EQ(store.savedCompanies.size(), 1);
    EXPECT_EQ(store.savedCompanies[0].legalFormRaw, QStringLiteral("sasu"));
    EXPECT_EQ(store.savedCompanies[0].siren, QStringLiteral("123456789"));
}

// Opens the form at its longest and checks the button in two ways, since one that lies inside the
// dialog could still be hidden under another widget.
TEST(Onboarding, TheStartButtonStaysInReachWhateverTheFormsLength)
{
    MemoryShellStore store;
    MemoryDefaults defaults;
    OnboardingDialog dialog(store, defaults);
    dialog.show();
    dialog.goToCompanyStep();
    // The longest form: a company, with its capital and operations.
    auto* forms = dialog.findChild<LegalFormPicker*>(QStringLiteral("legalFormPicker"));
    ASSERT_NE(forms, nullptr);
    forms->clickCard(LegalForm::sasu);
    QApplication::processEvents();
    QApplication::processEvents();
    // The dialog must keep within its fixed height and not grow with the form.
    EXPECT_LE(dialog.height(), OnboardingDialog::sheetSize);
    auto* start = dialog.findChild<QPushButton*>(QStringLiteral("startButton"));
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->isVisible());
    EXPECT_TRUE(dialog.rect().contains(QRect(start->mapTo(&dialog, QPoint()), start->size())));
    // Nothing covers or cuts it: all of it can be clicked.
    EXPECT_EQ(start->visibleRegion().boundingRect(), start->rect());
    dialog.grab().save(tavolin::testing::galleryPath(QStringLiteral("onboarding-company.png")));
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(store.saveCount, 1);
}

// Leaves from the first step without filling in anything: the company is saved once all the same,
// and the welcome is marked as done.
TEST(Onboarding, LaterFromTheWelcomeScreenSavesAndCloses)
{
    MemoryShellStore store;
    MemoryDefaults defaults;
    OnboardingDialog dialog(store, defaults);
    dialog.show();
    dialog.findChild<QWidget*>(QStringLiteral("laterButton"))->metaObject();
    // Called by name through the meta-object, so the test does not depend on the type of the
    // button, just on a "click" it can invoke.
    QMetaObject::invokeMethod(dialog.findChild<QObject*>(QStringLiteral("laterButton")), "click");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(store.saveCount, 1);
    EXPECT_TRUE(defaults.boolean(QStringLiteral("onboardingDone"))); // not offered again at the next start
}
