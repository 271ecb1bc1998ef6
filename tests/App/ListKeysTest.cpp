// Every long list of the window by keys alone: one Tab stop, a current row that the arrows move and
// the focus ring shows in the light and the dark appearance, and Return opening that row's record,
// as a click on it does.
#include "Accounting/Bank/views/BankMovementList.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/ReceiptEditor.h"
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "DarkPalette.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/views/CatalogView.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/AppLanguage.h"
#include "Model/BankTransaction.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/InfoField.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Model/TimeEntry.h"
#include "Office/views/CompanyCard.h"
#include "Office/views/LinkTile.h"
#include "Office/views/MemosView.h"
#include "Office/views/TaskRow.h"
#include "Office/views/TasksView.h"
#include "Office/views/TimeView.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/ContactsView.h"
#include "Parties/views/NoteRow.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/ClampedText.h"
#include "UI/CopyRow.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/PremiumAlert.h"
#include "UI/RowListView.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {
// Two records of each kind a list shows.
void fillTwoOfEach(StoreContext& context)
{
    Company* company = context.create<Company>();
    company->setName(QStringLiteral("Claire Dumas"));
    const Instant day = Calendar::current().startOfDay(QDate(QDate::currentDate().year(), 1, 14));
    for (const char* name : {"Boulangerie Martin", "Atelier Nord"}) {
        Client* client = context.create<Client>(QString::fromUtf8(name), true);
        for (const DocumentKind kind : {DocumentKind::quote, DocumentKind::invoice})
            DocumentWorkflow::make(kind, client, std::nullopt, std::nullopt, context);
        context.create<Contact>(QStringLiteral("Contact de ") + QString::fromUtf8(name));
    }
    context.create<CatalogItem>(QStringLiteral("Audit de sécurité"), 95000, QStringLiteral("jour"));
    context.create<CatalogItem>(QStringLiteral("Formation"), 60000, QStringLiteral("jour"));
    for (const char* supplier : {"OVHcloud", "Orange SA"}) {
        auto* expense = context.create<Expense>(day, 1999);
        expense->setSupplier(QString::fromUtf8(supplier));
    }
    for (const char* label : {"Ventes du marché", "Ventes en ligne"}) {
        auto* receipt = context.create<Payment>(day, 4500);
        receipt->setLabel(QString::fromUtf8(label));
    }
    context.create<BankTransaction>(
        QStringLiteral("Compte courant"), day, QStringLiteral("VIR DUPONT"), 4500);
    context.create<BankTransaction>(
        QStringLiteral("Compte courant"), day, QStringLiteral("PRLV ORANGE"), -1999);
}

// The list the section shows.
RowListView* shownList(MainWindow& window)
{
    for (RowListView* list : window.findChildren<RowListView*>())
        if (list->isVisible() && list->model() && list->model()->rowCount() > 0) return list;
    return nullptr;
}

// A field of `sheet` showing `text`: the record the sheet opened on.
bool showsInAField(const QWidget& sheet, const QString& text)
{
    for (const QLineEdit* field : sheet.findChildren<QLineEdit*>())
        if (field->text() == text) return true;
    return false;
}

// Whether the focus ring is drawn round the row: its colour at the middle of the row's top edge, above
// it or, at the list's top, over it.
bool ringAround(RowListView& list, const QModelIndex& index, bool dark)
{
    const QImage picture = list.viewport()->grab().toImage();
    const QRectF shape = list.rowShape(index);
    const QColor ring = FocusRing::color(dark);
    const int x = int(shape.center().x());
    const int reach = FocusRing::gap + FocusRing::width;
    for (int y = int(shape.top()) - reach; y < int(shape.top()) + reach; ++y) {
        if (y < 0 || y >= picture.height()) continue;
        const QColor seen = picture.pixelColor(x, y);
        if (std::abs(seen.red() - ring.red()) + std::abs(seen.green() - ring.green())
                + std::abs(seen.blue() - ring.blue())
            < 40)
            return true;
    }
    return false;
}

struct ListScreen {
    AppSection section;
    // Presses Return on the current row: whether what it opened shows the record of `current`; what
    // it opened is closed after.
    std::function<bool(MainWindow&, const QModelIndex& current)> returnOpens;
};

// A sheet opened with `open()`: on top until closed.
bool modalSheetShows(MainWindow&, const QModelIndex& current)
{
    pressKey(Qt::Key_Return);
    QWidget* sheet = nullptr;
    if (!waitUntil([&] { return (sheet = QApplication::activeModalWidget()) != nullptr; })) return false;
    const bool shows = showsInAField(*sheet, current.data(Qt::DisplayRole).toString());
    static_cast<QDialog*>(sheet)->reject();
    return shows;
}

bool detailShowsDocument(MainWindow& window, const QModelIndex& current)
{
    pressKey(Qt::Key_Return);
    for (DocumentsView* view : window.findChildren<DocumentsView*>()) {
        if (!view->isVisible()) continue;
        DocumentDetailView* detail = view->detailView();
        // The focus goes into it once it shows.
        return detail && detail->document().id() == current.data(RowListView::identityRole).toUuid()
            && waitUntil([&] { return detail->isAncestorOf(QApplication::focusWidget()); });
    }
    return false;
}

// The screens whose sheet runs modal: what it showed, seen by the screen's sheet runner.
template <typename Screen> bool ranSheetShowing(MainWindow& window, const QModelIndex& current)
{
    Screen* screen = window.findChild<Screen*>();
    bool shows = false;
    screen->runSheet = [&](QDialog& sheet) { shows = showsInAField(sheet, current.data().toString()); };
    pressKey(Qt::Key_Return);
    return shows;
}

const QList<ListScreen>& listScreens()
{
    static const QList<ListScreen> screens{
        {AppSection::invoices, detailShowsDocument},
        {AppSection::quotes, detailShowsDocument},
        {AppSection::clients, ranSheetShowing<ClientsView>},
        {AppSection::contacts,
            [](MainWindow& window, const QModelIndex& current) {
                pressKey(Qt::Key_Return);
                ContactsView* view = window.findChild<ContactsView*>();
                return view->selectedContact()
                    && view->selectedContact()->displayName() == current.data().toString() && waitUntil([&] {
                           return view->isAncestorOf(QApplication::focusWidget())
                               && !qobject_cast<RowListView*>(QApplication::focusWidget());
                       });
            }},
        {AppSection::catalog, ranSheetShowing<CatalogView>},
        {AppSection::expenses, modalSheetShows},
        {AppSection::receipts, modalSheetShows},
        {AppSection::bank,
            [](MainWindow&, const QModelIndex&) {
                pressKey(Qt::Key_Return);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                const bool offers = menu && !menu->actions().isEmpty();
                if (menu) menu->close();
                return offers;
            }},
    };
    return screens;
}

class ListKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpringValue::setAnimationsEnabled(false);
        fillTwoOfEach(program.context());
        ASSERT_TRUE(program.context().save());
        program.app->showMainWindow();
        window = program.app->window();
        window->rootView()->animateSections = false;
        window->resize(1366, 768);
        ASSERT_TRUE(showActive(*window));
    }

    // The section shown, with its list read.
    RowListView* open(AppSection section)
    {
        program.app->navigation()->setSection(section);
        RowListView* list = nullptr;
        EXPECT_TRUE(workersSettle([&] { return !(list = shownList(*window)); }));
        return list;
    }

    AppLanguage::Override french{AppLanguage::french};
    ProgramOnFile program;
    MainWindow* window = nullptr;
};

} // namespace

TEST_F(ListKeys, EveryListIsOneTabStopWhoseArrowsMoveAShownCurrentRowThatReturnOpens)
{
    for (const ListScreen& screen : listScreens()) {
        SCOPED_TRACE(rawValue(screen.section).toStdString());
        RowListView* list = open(screen.section);
        ASSERT_TRUE(list);
        // One stop for the whole list, reached with Tab.
        const QList<QWidget*> stops = tabOrder(window);
        EXPECT_EQ(stops.count(list), 1);
        stops.first()->setFocus(Qt::TabFocusReason);
        for (int press = 0; press < 2 * stops.size() && QApplication::focusWidget() != list; ++press)
            pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list);
        const QModelIndex first = list->currentIndex();
        ASSERT_TRUE(list->takesCurrent(first));
        EXPECT_TRUE(ringAround(*list, first, false));

        // Down makes the next row current and draws it so, the first no longer.
        pressKey(Qt::Key_Down);
        const QModelIndex second = list->currentIndex();
        ASSERT_TRUE(second.isValid() && second.row() > first.row());
        EXPECT_TRUE(ringAround(*list, second, false));
        EXPECT_FALSE(ringAround(*list, first, false));
        pressKey(Qt::Key_Home);
        EXPECT_EQ(list->currentIndex(), first);
        pressKey(Qt::Key_End);
        EXPECT_EQ(list->currentIndex(), second);

        // Return opens the current row's record, as a click on it does.
        EXPECT_TRUE(screen.returnOpens(*window, second));
        ASSERT_TRUE(workersSettle());
        // What Return opened is closed: the window is the active one again, as a desktop makes it.
        ASSERT_TRUE(showActive(*window));
    }
}

TEST_F(ListKeys, TheCurrentRowShowsItsRingInTheLightAndTheDarkAppearance)
{
    const QPalette light = QApplication::palette();
    RowListView* list = open(AppSection::expenses);
    ASSERT_TRUE(list);
    list->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Down);
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkDesktopPalette() : light);
        QApplication::processEvents();
        EXPECT_TRUE(ringAround(*list, list->currentIndex(), dark)) << (dark ? "dark" : "light");
        window->grab().save(galleryPath(QStringLiteral("list-current-row-%1.png")
                                            .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    }
    QApplication::setPalette(light);
}

// The rows read again after a save elsewhere (a record added above, one deleted): the current row
// stays on its record, or, its record gone, on the row that took its place.
TEST_F(ListKeys, TheCurrentRowStaysOnItsRecordWhenTheRowsAreReadAgain)
{
    RowListView* list = open(AppSection::expenses);
    ASSERT_TRUE(list);
    list->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Down);
    const QString current = list->currentIndex().data().toString();
    const QUuid currentID = list->currentIndex().data(RowListView::identityRole).toUuid();
    const Instant later = Calendar::current().startOfDay(QDate(QDate::currentDate().year(), 1, 20));
    program.context().create<Expense>(later, 500)->setSupplier(QStringLiteral("La Poste"));
    ASSERT_TRUE(program.context().save());
    ASSERT_TRUE(workersSettle([&] { return list->model()->rowCount() != 3; }));
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_EQ(list->currentIndex().data().toString(), current);

    const QList<Expense*> shown
        = program.context().fetch<Expense>([&](const Expense& expense) { return expense.id() == currentID; });
    ASSERT_EQ(shown.size(), 1);
    program.context().remove(shown.first());
    ASSERT_TRUE(program.context().save());
    ASSERT_TRUE(workersSettle([&] { return list->model()->rowCount() != 2; }));
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_NE(list->currentIndex().data().toString(), current);
}

namespace {

// A list laid out as widgets, as a keyboard user meets it: its rows, what Return opens, what Delete
// removes where the mouse offers a deletion.
struct WidgetList {
    AppSection section;
    const char* name;
    std::function<QList<QWidget*>(MainWindow&)> rows;
    // Presses Return on the current row: whether it opened that row's record.
    std::function<bool(MainWindow&, QWidget* row)> returnOpens;
    // How many records the list shows; none: no deletion is offered.
    std::function<int(StoreContext&)> count;
    // Whether the rows have a menu, which the Menu key opens.
    bool hasMenu = false;
};

// The widgets of `screen` of the class `Row` that are rows of a list, in the order Tab meets them.
template <typename Row> QList<QWidget*> rowsOf(MainWindow& window)
{
    QList<QWidget*> rows;
    for (Row* row : window.findChildren<Row*>())
        if (row->isVisible()) rows.append(row);
    return rows;
}

// Whether a sheet run by `Screen` on Return shows the row's record in one of its fields.
template <typename Screen> bool sheetRunShows(MainWindow& window, const QString& text)
{
    bool shows = false;
    window.findChild<Screen*>()->runSheet = [&](QDialog& sheet) { shows = showsInAField(sheet, text); };
    pressKey(Qt::Key_Return);
    return waitUntil([&] { return shows; });
}

const QList<WidgetList>& widgetLists()
{
    static const QList<WidgetList> lists{
        {AppSection::tasks, "tasks",
            [](MainWindow& window) {
                QList<QWidget*> bodies;
                for (QWidget* row : rowsOf<TaskRow>(window))
                    bodies.append(static_cast<TaskRow*>(row)->body());
                return bodies;
            },
            [](MainWindow& window, QWidget* row) {
                return sheetRunShows<TasksView>(
                    window, static_cast<TaskRow*>(row->parentWidget())->task().title());
            },
            [](StoreContext& context) { return context.count<TaskItem>(); }, true},
        {AppSection::memos, "memos", rowsOf<MemoRow>,
            [](MainWindow& window, QWidget* row) {
                MemosView* view = window.findChild<MemosView*>();
                const QUuid id = static_cast<MemoRow*>(row)->memo().id();
                pressKey(Qt::Key_Return);
                return waitUntil([&] {
                    return view->selectedID() == id && view->editor()
                        && QApplication::focusWidget() == view->editor()->titleField();
                });
            },
            {}},
        {AppSection::links, "links", rowsOf<LinkTile>, {},
            [](StoreContext& context) { return context.count<ServiceLink>(); }, true},
        {AppSection::links, "infos",
            [](MainWindow& window) {
                QList<QWidget*> rows;
                for (QWidget* row : rowsOf<CopyRow>(window))
                    if (!window.findChild<CompanyCard*>()
                        || !window.findChild<CompanyCard*>()->isAncestorOf(row))
                        rows.append(row);
                return rows;
            },
            {}, [](StoreContext& context) { return context.count<InfoField>(); }, true},
        {AppSection::time, "time entries",
            [](MainWindow& window) {
                QList<QWidget*> rows;
                for (QWidget* card : rowsOf<ClickableCard>(window))
                    if (card->findChild<IconChip*>()) rows.append(card);
                return rows;
            },
            [](MainWindow& window, QWidget* row) {
                return sheetRunShows<TimeView>(window, row->findChild<ClampedText*>()->text());
            },
            {}},
        {AppSection::assets, "assets",
            [](MainWindow& window) {
                QList<QWidget*> rows;
                for (QWidget* row : window.findChildren<QWidget*>(QStringLiteral("assetRow")))
                    if (row->isVisible()) rows.append(row);
                return rows;
            },
            [](MainWindow&, QWidget* row) {
                pressKey(Qt::Key_Return);
                QWidget* sheet = nullptr;
                if (!waitUntil([&] { return (sheet = QApplication::activeModalWidget()) != nullptr; }))
                    return false;
                const bool shows = showsInAField(*sheet, row->accessibleName());
                static_cast<QDialog*>(sheet)->reject();
                return shows;
            },
            {}},
        {AppSection::contacts, "a contact's journal",
            [](MainWindow& window) {
                QList<QWidget*> rows;
                for (QWidget* row : rowsOf<NoteRow>(window))
                    rows.append(static_cast<NoteRow*>(row)->menuButton());
                return rows;
            },
            {}, [](StoreContext& context) { return context.count<ContactNote>(); }},
    };
    return lists;
}

} // namespace

TEST_F(ListKeys, EveryListOfWidgetsIsOneTabStopWhoseArrowsMoveAmongItsRows)
{
    StoreContext& context = program.context();
    context.fetch<Company>().first()->setLegalFormRaw(QStringLiteral("sasu")); // books with fixed assets
    const Instant day = Calendar::current().startOfDay(QDate(QDate::currentDate().year(), 1, 14));
    Contact* contact = context.fetch<Contact>().first();
    for (const char* name : {"Déclarer la TVA", "Relancer Atelier Nord", "Payer l'URSSAF"}) {
        context.create<TaskItem>(QString::fromUtf8(name));
        context.create<Memo>(QString::fromUtf8(name), QStringLiteral("à faire"));
        context.create<InfoField>(QString::fromUtf8(name), QStringLiteral("valeur"));
        context.create<TimeEntry>(QString::fromUtf8(name), day, day.addingSeconds(3600));
        context.create<FixedAsset>(QString::fromUtf8(name), 150000, day);
        context.create<ContactNote>(day, ContactNoteKind::note, QString::fromUtf8(name))->setContact(contact);
    }
    ASSERT_TRUE(context.save());
    for (const WidgetList& list : widgetLists()) {
        SCOPED_TRACE(list.name);
        program.app->navigation()->setSection(list.section);
        if (list.section == AppSection::contacts) window->findChild<ContactsView*>()->select(contact->id());
        QList<QWidget*> rows;
        ASSERT_TRUE(workersSettle([&] { return (rows = list.rows(*window)).size() < 3; }));
        ASSERT_TRUE(showActive(*window));

        // One stop for the whole list, which Tab reaches.
        const QList<QWidget*> stops = tabOrder(window);
        EXPECT_EQ(
            std::count_if(stops.cbegin(), stops.cend(), [&](QWidget* stop) { return rows.contains(stop); }),
            1);
        stops.first()->setFocus(Qt::TabFocusReason);
        for (int press = 0; press < 2 * stops.size() && !rows.contains(QApplication::focusWidget()); ++press)
            pressKey(Qt::Key_Tab);
        ASSERT_TRUE(rows.contains(QApplication::focusWidget()));
        // The arrows go down the rows and back, Home and End to its ends.
        pressKey(Qt::Key_Home);
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == list.rows(*window).first(); }));
        pressKey(Qt::Key_Down);
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == list.rows(*window).at(1); }));
        pressKey(Qt::Key_End);
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == list.rows(*window).last(); }));
        pressKey(Qt::Key_Up);
        ASSERT_TRUE(waitUntil([&] {
            const QList<QWidget*> now = list.rows(*window);
            return QApplication::focusWidget() == now.at(now.size() - 2);
        }));

        if (list.hasMenu) {
            pressKey(Qt::Key_Menu);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            EXPECT_TRUE(menu->activeAction()) << "opened by keys on its first entry";
            pressKey(Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([] { return !QApplication::activePopupWidget(); }));
            ASSERT_TRUE(showActive(*window));
        }
        if (list.returnOpens) {
            EXPECT_TRUE(list.returnOpens(*window, QApplication::focusWidget()));
            ASSERT_TRUE(workersSettle());
            ASSERT_TRUE(showActive(*window));
        }
        if (list.count) {
            // Delete removes the current row's record; the focus stays in the list, on the row that
            // took its place.
            rows = list.rows(*window);
            rows.at(1)->setFocus(Qt::TabFocusReason);
            const int before = list.count(context);
            pressKey(Qt::Key_Delete);
            ASSERT_TRUE(waitUntil([&] { return list.count(context) == before - 1; }));
            ASSERT_TRUE(waitUntil([&] {
                const QList<QWidget*> now = list.rows(*window);
                return now.size() == rows.size() - 1 && QApplication::focusWidget() == now.at(1);
            }));
        }
    }
}

// Where the mouse deletes a row's record from the detail beside the list (a draft, a contact), Delete
// on the list asks the same question, for the current row's record.
TEST_F(ListKeys, DeleteOnAMasterListAsksWhatItsDetailsButtonAsks)
{
    const struct {
        AppSection section;
        const char* question;
    } cases[] = {
        {AppSection::invoices, "Supprimer ce brouillon ?"}, {AppSection::contacts, "Supprimer ce contact ?"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.question);
        RowListView* list = open(each.section);
        ASSERT_TRUE(list);
        list->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Down);
        const QString current = list->currentIndex().data().toString();
        pressKey(Qt::Key_Delete);
        PremiumAlertModifier* asked = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (PremiumAlertModifier* alert : window->findChildren<PremiumAlertModifier*>())
                if (alert->isPresented()) asked = alert;
            return asked != nullptr;
        }));
        EXPECT_EQ(asked->request().title, QString::fromUtf8(each.question));
        // Asked about the current row's record: the one shown beside.
        EXPECT_EQ(list->currentIndex().data().toString(), current);
        asked->request().confirm();
        // That record is gone, the other one stays.
        ASSERT_TRUE(workersSettle([&] { return list->model()->rowCount() != 1; }));
        EXPECT_NE(list->model()->index(0, 0).data().toString(), current);
    }
}
