// A record opened from elsewhere (a receipt's invoice, a card of the home screen, a result of the
// desktop's search or a notification's "Ouvrir") takes the focus where it shows: a keyboard user goes
// on from the record opened, not from the sidebar.
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "App/SearchIndex.h"
#include "App/ShortcutActions.h"
#include "Dashboard/views/DashboardView.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/AppLanguage.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/TaskItem.h"
#include "Office/TaskOrdering.h"
#include "Office/views/TaskRow.h"
#include "Office/views/TasksView.h"
#include "Parties/views/CardList.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/KeyboardAccess.h"
#include "UI/RowListView.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

class OpenedRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpringValue::setAnimationsEnabled(false);
        StoreContext& context = program.context();
        Company* company = context.create<Company>();
        company->setName(QStringLiteral("Claire Dumas"));
        company->setSiren(QStringLiteral("123456789"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        for (const char* name : {"Atelier Nord", "Boulangerie Martin"}) {
            Client* client = context.create<Client>(QString::fromUtf8(name), true);
            client->setAddressLine1(QStringLiteral("2 place du Marché"));
            client->setPostalCode(QStringLiteral("59000"));
            client->setCity(QStringLiteral("Lille"));
            Document* invoice
                = DocumentWorkflow::make(DocumentKind::invoice, client, std::nullopt, std::nullopt, context);
            DocumentLine line;
            line.label = QStringLiteral("Maquettes graphiques");
            line.unitPriceCents = 180000;
            invoice->setLines({line});
            ASSERT_TRUE(DocumentWorkflow::issue(*invoice, Instant::now(), context));
            invoices.append(invoice);
            clients.append(client);
        }
        // The second invoice is paid in part, and overdue for the rest.
        Document* paid = invoices.last();
        ASSERT_TRUE(DocumentWorkflow::recordPayment(
            *paid, 60000, Instant::now(), PaymentMethod::transfer, QStringLiteral("VIR 0042"), {}, context));
        paid->setDueDate(Calendar::current().startOfDay(QDate::currentDate().addDays(-10)));
        ASSERT_TRUE(context.save());
        program.app->showMainWindow();
        window = program.app->window();
        window->rootView()->animateSections = false;
        window->resize(1366, 768);
        ASSERT_TRUE(showActive(*window));
    }

    // The section shown, what it reads in.
    void show(AppSection section)
    {
        program.app->navigation()->setSection(section);
        ASSERT_TRUE(workersSettle());
    }

    // Tab pressed from the window's first stop until `reached` says the focus is there.
    bool tabTo(const std::function<bool(QWidget*)>& reached)
    {
        const QList<QWidget*> stops = tabOrder(window);
        if (stops.isEmpty()) return false;
        stops.first()->setFocus(Qt::TabFocusReason);
        for (qsizetype press = 0; press < 2 * stops.size(); ++press) {
            if (reached(QApplication::focusWidget())) return true;
            pressKey(Qt::Key_Tab);
        }
        return false;
    }

    // The invoices shown with `invoice` in their detail, and the focus in it, where it shows; the
    // list's current row is that invoice.
    ::testing::AssertionResult focusInDetailOf(const Document& invoice)
    {
        DocumentDetailView* detail = nullptr;
        DocumentsView* view = nullptr;
        const bool there = waitUntil([&] {
            view = qobject_cast<DocumentsView*>(window->rootView()->currentScreen());
            detail = view ? view->detailView() : nullptr;
            QWidget* focus = QApplication::focusWidget();
            return detail && &detail->document() == &invoice && focus && detail->isAncestorOf(focus)
                && !focus->visibleRegion().isEmpty();
        });
        if (!there) {
            QWidget* focus = QApplication::focusWidget();
            return ::testing::AssertionFailure()
                << "focus on " << (focus ? focus->metaObject()->className() : "nothing") << " «"
                << (focus ? focus->accessibleName().toStdString() : std::string()) << "»";
        }
        const auto* list = view->findChild<RowListView*>();
        if (!list || list->currentIndex().data(RowListView::identityRole).toUuid() != invoice.id())
            return ::testing::AssertionFailure() << "the list's current row is another document";
        return ::testing::AssertionSuccess();
    }

    AppLanguage::Override french{AppLanguage::french};
    ProgramOnFile program;
    MainWindow* window = nullptr;
    QList<Document*> invoices;
    QList<Client*> clients;
};

} // namespace

// Return on a receipt of an invoice in the receipts book opens that invoice, the focus in it.
TEST_F(OpenedRecord, AReceiptsInvoiceOpenedByReturnHasTheFocus)
{
    show(AppSection::receipts);
    RowListView* list = nullptr;
    ASSERT_TRUE(tabTo([&](QWidget* focus) { return (list = qobject_cast<RowListView*>(focus)); }));
    ASSERT_TRUE(list->takesCurrent(list->currentIndex()));
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(focusInDetailOf(*invoices.last()));
}

// The home screen's overdue invoice, its last documents and its tasks, reached and chosen by keys.
TEST_F(OpenedRecord, ARecordOfTheHomeScreenOpenedByKeysHasTheFocus)
{
    TaskItem* task = program.context().create<TaskItem>(QStringLiteral("Relancer Atelier Nord"));
    program.context().create<TaskItem>(QStringLiteral("Déclarer la TVA"));
    ASSERT_TRUE(program.context().save());
    const Document& overdue = *invoices.last();
    const Document& last = *invoices.first();
    const struct {
        const char* what;
        // Whether the focus is on the record's row or card.
        std::function<bool(QWidget* focus)> onIt;
        std::function<::testing::AssertionResult()> landed;
    } cases[] = {
        {"an overdue invoice",
            [&](QWidget* focus) {
                return dynamic_cast<ClickableCard*>(focus)
                    && focus->accessibleName().contains(*overdue.number());
            },
            [&] { return focusInDetailOf(overdue); }},
        {"a last document",
            [&](QWidget* focus) {
                const QWidget* recent = window->findChild<QWidget*>(QStringLiteral("recentDocuments"));
                return recent->isAncestorOf(focus) && focus->accessibleName() == last.client()->name();
            },
            [&] { return focusInDetailOf(last); }},
        {"a task",
            [&](QWidget* focus) {
                const QWidget* tasks = window->findChild<QWidget*>(QStringLiteral("upcomingTasks"));
                return tasks->isAncestorOf(focus) && focus->accessibleName().contains(task->title());
            },
            [&] {
                // Its row in the tasks, where Return opens it.
                auto* view = qobject_cast<TasksView*>(window->rootView()->currentScreen());
                QWidget* focus = nullptr;
                const bool there = waitUntil([&] {
                    focus = QApplication::focusWidget();
                    return view && focus && !focus->visibleRegion().isEmpty()
                        && std::any_of(view->rows(TaskOrdering::Bucket::someday).cbegin(),
                            view->rows(TaskOrdering::Bucket::someday).cend(),
                            [&](TaskRow* row) { return row->body() == focus && &row->task() == task; });
                });
                return there ? ::testing::AssertionSuccess()
                             : ::testing::AssertionFailure()
                        << "focus on " << (focus ? focus->metaObject()->className() : "nothing");
            }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        show(AppSection::dashboard);
        auto* home = qobject_cast<DashboardView*>(window->rootView()->currentScreen());
        ASSERT_TRUE(home && workersSettle([&] { return !home->settled(); }));
        // Tab to its card or its list, then the arrows along the list.
        const QWidget* recent = window->findChild<QWidget*>(QStringLiteral("recentDocuments"));
        ASSERT_TRUE(recent);
        ASSERT_TRUE(tabTo([&](QWidget* focus) {
            for (int press = 0; focus && recent->isAncestorOf(focus) && !each.onIt(focus) && press < 4;
                 ++press) {
                pressKey(Qt::Key_Down);
                focus = QApplication::focusWidget();
            }
            return focus && each.onIt(focus);
        }));
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(each.landed());
    }
}

// What the desktop's search or a notification's "Ouvrir" hands over, while another section shows and
// the focus is on its sidebar.
TEST_F(OpenedRecord, ARecordOpenedFromOutsideHasTheFocus)
{
    show(AppSection::receipts);
    window->rootView()->sidebar()->setFocus(Qt::TabFocusReason);
    program.app->perform({ShortcutAction::openItem, SearchIndex::documentIdentifier(invoices.first()->id())});
    EXPECT_TRUE(focusInDetailOf(*invoices.first()));

    // A client: the clients, the focus on its row.
    window->rootView()->sidebar()->setFocus(Qt::TabFocusReason);
    program.app->perform({ShortcutAction::openItem, SearchIndex::clientIdentifier(clients.last()->id())});
    ClientsView* view = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        view = qobject_cast<ClientsView*>(window->rootView()->currentScreen());
        if (!view || QApplication::focusWidget() != view->list()) return false;
        const QModelIndex current = view->list()->currentIndex();
        return current.isValid() && current.data().toString() == clients.last()->name()
            && !view->list()->visualRect(current).isEmpty();
    }));
}
