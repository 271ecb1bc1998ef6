// The screens read well on a dark desktop: texts light on the dark cards, cards dark in the dark
// window, also when the desktop switches its appearance while the screen shows.
#include "Accounting/Bank/views/SalesImportView.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/ReceiptsView.h"
#include "DarkPalette.h"
#include "Dashboard/views/DashboardView.h"
#include "Dashboard/views/ForecastView.h"
#include "Documents/Lists/DocumentList.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Instant.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Expense.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Office/views/LinksInfoView.h"
#include "Office/views/MemosView.h"
#include "Parties/views/ClientsView.h"
#include "Settings/views/AboutView.h"
#include "Settings/views/CompanySettingsView.h"
#include "Settings/views/PreferencesView.h"
#include "Shell/AppNavigation.h"
#include "Shop/views/ShopConnectionsSection.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "TextContrast.h"
#include "UI/ClampedText.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// What a part of the picture shows: its background (the commonest colour), the grey ink that stands out
// most from it, and how many near-black pixels it holds.
struct Region {
    // An empty rectangle, or one wholly outside the picture, leaves these defaults: a background
    // that reads as black, no ink and no near-black pixels.
    QRgb background = 0;
    // Empty when no grey differs from the background, or when the colour that stands out most is
    // an accent. The text check skips such a region.
    std::optional<QRgb> ink;
    int blackPixels = 0;
};

// Counts how often each colour occurs inside the part of the rectangle that lies in the picture,
// then goes over the colours twice. The first pass finds the background, which the second needs to
// compute each colour's contrast.
Region measure(const QImage& image, const QRect& rect)
{
    Region region;
    const QRect inside = rect.intersected(image.rect());
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The alpha bits
    // are forced on so that one colour cannot be counted under two keys.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    // The comparison is strict, so of two equally common colours the first met stays the
    // background, and QHash promises no order.
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            region.background = it.key();
        }
    // A colour has a ratio of 1 against itself, so starting there keeps the background from being
    // taken for ink.
    double best = 1;
    double bestOfAll = 1;
    QRgb strongest = region.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor color(it.key());
        // Counted before the saturation test, so very dark tints are included, and so is the
        // background itself if it is that dark. For a grey the limit falls between 12 (12/255 =
        // 0.047, counted) and 13 (0.051, not counted).
        if (color.lightnessF() < 0.05) region.blackPixels += it.value();
        const double ratio = contrast(it.key(), region.background);
        // The strongest colour is tracked with tints included, before they are skipped below,
        // because the accent test after the loop needs to know whether a tint beats every grey.
        if (ratio > bestOfAll) {
            bestOfAll = ratio;
            strongest = it.key();
        }
        // HSV saturation is (max - min) / max: a slightly warm 200,170,170 gives 0.15 and still
        // passes for grey, while 200,150,150 gives 0.25 and is skipped.
        if (color.hsvSaturationF() > 0.2) continue;
        if (ratio > best) {
            best = ratio;
            region.ink = it.key();
        }
    }
    // A text in one of the named colours (an address in its category's colour, a status) is an accent,
    // not body text: its edges blend into greys that say nothing of its contrast.
    if (QColor(strongest).hsvSaturationF() > 0.2
        || (strongest | 0xff000000) == (Palette::gray().rgb() | 0xff000000))
        region.ink.reset();
    // Dropping the ink leaves the background and the near-black count valid, and the checks on
    // list rows and scroll bars read only those two.
    return region;
}

QString describe(QRgb pixel)
{
    return QColor(pixel).name();
}

// One case of the suite. It holds a function that builds the view, not the view, because the
// parameters exist before the fixture whose store, defaults and navigation the view needs.
struct Screen {
    const char* name;
    std::function<QWidget*(StoreContext&, UserDefaults&, AppNavigation&)> make;
    // Shown light first, then the desktop turns dark.
    bool switchesWhileShown = false;
};

class DarkAppearanceScreens : public ::testing::Test {
protected:
    // Fills the store before any view is built. If the save fails, the fatal assertion makes
    // GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override
    {
        registerApplicationFonts();
        // The pictures are taken right after the pending events are processed, so an animated
        // value could be caught halfway.
        SpringValue::setAnimationsEnabled(false);
        company = context->create<Company>();
        company->setName(QStringLiteral("Claire Dumas"));
        Client* client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
        client->setEmail(QStringLiteral("contact@nord.example"));
        client->setCity(QStringLiteral("Lille"));
        // A fixed day of the running year, so the two records below never age into a past year as
        // time goes by.
        const Instant day = Calendar::current().startOfDay(QDate(QDate::currentDate().year(), 1, 14));
        auto* sale = context->create<Payment>(day, 4990);
        sale->setLabel(QStringLiteral("Vente au comptoir"));
        auto* purchase = context->create<Expense>(day, 1999);
        purchase->setSupplier(QStringLiteral("OVHcloud"));
        purchase->setLabel(QStringLiteral("Hébergement VPS"));
        purchase->setCategoryRaw(QStringLiteral("hosting"));
        ASSERT_TRUE(context->save());
    }
    // The palette belongs to the whole process. Without this, the next fixture would record the
    // dark palette as its light one, and the screens meant to switch would start dark.
    void TearDown() override { QApplication::setPalette(light); }

    AppLanguage::Override french{AppLanguage::french};
    // Read while the fixture is constructed, thus before the test body can change the palette.
    const QPalette light = QApplication::palette();
    // Each test gets a store of its own in memory, so the memo or invoice that some screens add
    // does not show up in the others.
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
    MemoryDefaults defaults;
};

// Each screen at the narrow width of a window with the sidebar and at a wide one.
class DarkAppearance : public DarkAppearanceScreens,
                       public ::testing::WithParamInterface<std::tuple<Screen, int>> { };

// Builds one screen in a window, takes a single picture of it in the dark and measures texts, list
// rows and scroll bars on that picture. The checks are EXPECTs, so one run reports every
// unreadable part of the screen.
TEST_P(DarkAppearance, TextsAndCardsReadWellOnADarkDesktop)
{
    const auto& [screen, width] = GetParam();
    // Set before the view is built, so these cases test the colours chosen at construction. The
    // switching cases test whether colours already chosen follow the change.
    if (!screen.switchesWhileShown) QApplication::setPalette(darkDesktopPalette());
    // Declared before the shell and so destroyed after it: the views placed in the shell's window
    // may keep a pointer to the navigation.
    AppNavigation navigation({}, defaults);
    ShellLikeWindow shell(QSize(width, 820));
    QWidget* view = screen.make(*context, defaults, navigation);
    shell.place(view);
    QApplication::processEvents();
    // Only two of the three places are filled here. The third waits for "light" or "dark", as in
    // appearance-links-820-%3.png, which becomes appearance-links-820-dark.png.
    const QString picture
        = QStringLiteral("appearance-%1-%2-%3.png").arg(QLatin1String(screen.name)).arg(width);
    if (screen.switchesWhileShown) {
        shell.window.grab().save(galleryPath(picture.arg(QStringLiteral("light"))));
        QApplication::setPalette(darkDesktopPalette());
        // Lets the widgets receive the palette change and lay themselves out again before the dark
        // picture is taken.
        QApplication::processEvents();
    }
    // The checks below use window coordinates directly as pixel positions in this image, which
    // requires a device pixel ratio of 1.
    const QImage image = shell.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.save(galleryPath(picture.arg(QStringLiteral("dark"))));
    // Gives the part of a widget that can be seen, in window coordinates. For a label 40 high at y
    // = 100 whose top 10 rows are scrolled away, the result starts at y = 110 and is 30 high, so
    // what covers the hidden part is not measured.
    const auto place = [&](QWidget* widget) {
        const QRect shown = widget->visibleRegion().boundingRect();
        return QRect(widget->mapTo(&shell.window, shown.topLeft()), shown.size());
    };

    // Every text shown, drawn by a label, a text field or a widget of its own: its grey ink stands out
    // from what lies behind it as body text must (a contrast ratio of 4.5).
    const auto shownText = [](QWidget* widget) -> QString {
        // Other kinds of widget fall through to an empty string, which the loop below skips. A
        // line edit showing only its placeholder gives an empty string too.
        if (const auto* label = qobject_cast<QLabel*>(widget)) return label->text().trimmed();
        if (const auto* clamped = qobject_cast<ClampedText*>(widget)) return clamped->text();
        if (const auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
        if (const auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return plain->toPlainText();
        return {};
    };
    int texts = 0;
    for (QWidget* widget : view->findChildren<QWidget*>()) {
        const QString text = shownText(widget);
        if (text.isEmpty()) continue;
        // The first test drops widgets hidden within the window, the second those that are
        // scrolled or clipped out of sight.
        if (!widget->isVisibleTo(&shell.window) || widget->visibleRegion().isEmpty()) continue;
        const Region region = measure(image, place(widget));
        if (!region.ink) continue; // all of it in colour
        ++texts;
        // For a grey background the limit lies between #727272 (114/255 = 0.447, accepted) and
        // #737373 (0.451, refused).
        EXPECT_LT(QColor(region.background).lightnessF(), 0.45)
            << screen.name << ": a light surface behind « " << qPrintable(text) << " »";
        // The ink is the strongest grey found, so the paler pixels at the smoothed edges of
        // letters do not count against a text. By the usual WCAG formula, #888888 on #1e1e1e gives
        // about 4.7 and passes, while #808080 gives about 4.2 and fails.
        EXPECT_GE(contrast(*region.ink, region.background), 4.5)
            << screen.name << ": « " << qPrintable(text) << " » in " << qPrintable(describe(*region.ink))
            << " on " << qPrintable(describe(region.background));
    }

    // The rows a list paints itself: a dark card, and no black ink on it.
    int rows = 0;
    // Item views paint their rows without a widget for each, so the loop above cannot see those
    // texts.
    for (QAbstractItemView* list : view->findChildren<QAbstractItemView*>()) {
        if (!list->isVisibleTo(&shell.window) || !list->model()) continue;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            // Rows scrolled out of view are not in the picture. visualRect() answers in the
            // viewport's coordinates, which is why both this test and the mapping below use the
            // viewport and not the list.
            if (rect.isEmpty() || !list->viewport()->rect().intersects(rect)) continue;
            ++rows;
            const QRect inWindow(list->viewport()->mapTo(&shell.window, rect.topLeft()), rect.size());
            const Region region = measure(image, inWindow);
            EXPECT_LT(QColor(region.background).lightnessF(), 0.45) << screen.name << ": row " << row;
            // A row can mix several texts, and measure() keeps only the strongest ink, so a black
            // text beside a light one would go unnoticed there. The near-black count catches it,
            // with a few stray pixels allowed.
            EXPECT_LT(region.blackPixels, 12) << screen.name << ": black ink on row " << row;
        }
    }
    // Without this, a screen that showed nothing, or only coloured texts, would pass with no check
    // made.
    EXPECT_GT(texts + rows, 0) << screen.name << ": nothing was checked";

    // The scroll bars are dark too: no light track or bevel beside the dark cards.
    for (QScrollBar* bar : view->findChildren<QScrollBar*>()) {
        if (!bar->isVisibleTo(&shell.window) || bar->visibleRegion().isEmpty()) continue;
        const QRect shown = place(bar);
        const Region region = measure(image, shown);
        // Inside this loop the name hides the fixture's light palette.
        int light = 0;
        // Unlike measure(), this loop does not clip to the image. It relies on place() starting
        // from the visible region, which stays within the window.
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                if (QColor(image.pixel(x, y)).lightnessF() > 0.6) ++light;
        // The commonest colour alone would miss a thin light bevel, so the light pixels are also
        // held below a twentieth of the area: for a bar of 12×600, fewer than 360.
        EXPECT_LT(QColor(region.background).lightnessF(), 0.45) << screen.name << ": a light scroll bar";
        EXPECT_LT(light, shown.width() * shown.height() / 20)
            << screen.name << ": light patches in a scroll bar " << shown.width() << "×" << shown.height();
    }
}

// Combines the 13 screens with the two widths, which makes 26 tests.
INSTANTIATE_TEST_SUITE_P(Screens, DarkAppearance,
    ::testing::Combine(::testing::Values(Screen{"clients",
                                             [](StoreContext& context, UserDefaults&, AppNavigation&)
                                                 -> QWidget* { return new ClientsView(context); }},
                           Screen{"links",
                               [](StoreContext& context, UserDefaults&, AppNavigation&) -> QWidget* {
                                   return new LinksInfoView(context, nullptr);
                               }},
                           Screen{"about",
                               [](StoreContext&, UserDefaults&, AppNavigation&) -> QWidget* {
                                   return new AboutView(nullptr);
                               }},
                           Screen{"sales-import",
                               [](StoreContext& context, UserDefaults&, AppNavigation&) -> QWidget* {
                                   return new SalesImportView(context, new ShopConnectionsSection(context));
                               }},
                           Screen{"forecast",
                               [](StoreContext& context, UserDefaults& defaults, AppNavigation&) -> QWidget* {
                                   return new ForecastView(context, defaults);
                               }},
                           Screen{"receipts",
                               [](StoreContext& context, UserDefaults&, AppNavigation& navigation)
                                   -> QWidget* { return new ReceiptsView(context, &navigation); }},
                           Screen{"expenses",
                               [](StoreContext& context, UserDefaults&, AppNavigation& navigation)
                                   -> QWidget* { return new ExpensesView(context, &navigation); },
                               true},
                           // The company is missing its identification: the form says what to complete.
                           Screen{"company",
                               [](StoreContext& context, UserDefaults&, AppNavigation& navigation)
                                   -> QWidget* { return new CompanySettingsView(context, &navigation); },
                               true},
                           Screen{"preferences",
                               [](StoreContext& context, UserDefaults& defaults,
                                   AppNavigation& navigation) -> QWidget* {
                                   // The view gets the test's in-memory defaults, and the other
                                   // services keep the values the struct gives them.
                                   PreferencesServices services;
                                   services.defaults = &defaults;
                                   return new PreferencesView(context, &navigation, services);
                               }},
                           Screen{"links-switch",
                               [](StoreContext& context, UserDefaults&, AppNavigation&) -> QWidget* {
                                   // The same view as "links", this time built light and then
                                   // switched.
                                   return new LinksInfoView(context, nullptr);
                               },
                               true},
                           Screen{"memos",
                               [](StoreContext& context, UserDefaults&,
                                   AppNavigation& navigation) -> QWidget* {
                                   context.create<Memo>(QStringLiteral("Salon de mars"),
                                       QStringLiteral("Stand B12, badge à retirer."));
                                   // An ASSERT would not compile here: it returns without a value,
                                   // and this function must return a widget.
                                   EXPECT_TRUE(context.save());
                                   return new MemosView(context, &navigation);
                               },
                               true},
                           // Taller than the window: its scroll bar shows, and follows the switch.
                           Screen{"dashboard",
                               [](StoreContext& context, UserDefaults&, AppNavigation& navigation)
                                   -> QWidget* { return new DashboardView(context, navigation); },
                               true},
                           Screen{"invoices",
                               [](StoreContext& context, UserDefaults&,
                                   AppNavigation& navigation) -> QWidget* {
                                   // Created before the view, so the list has an invoice to show
                                   // from the start.
                                   EXPECT_TRUE(DocumentList::createDocument(
                                       DocumentKind::invoice, std::nullopt, context));
                                   auto* view = new DocumentsView(DocumentKind::invoice, context);
                                   view->setNavigation(&navigation);
                                   return view;
                               },
                               true}),
        ::testing::Values(820, 1200)),
    [](const ::testing::TestParamInfo<std::tuple<Screen, int>>& info) {
        // GoogleTest does not accept hyphens in test names: "links-switch" at 820 becomes
        // linksswitch820. Two screens must therefore differ by more than a hyphen, or their names
        // would clash.
        return QString::fromLatin1(std::get<0>(info.param).name).remove(u'-').toStdString()
            + std::to_string(std::get<1>(info.param));
    });

} // namespace
