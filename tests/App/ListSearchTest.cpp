// A list's search that finds nothing says that nothing matches the words typed; the invitation to make a
// first record is for a list whose store holds none.
#include "App/RootView.h"
#include "App/TavolinApp.h"
#include "BusinessUnderWay.h"
#include "Model/Contact.h"
#include "Model/Memo.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "UI/Placeholders.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

struct Searched {
    AppSection section;
    const char* emptyTitle; // what the section says when the store holds none
};

const Searched lists[] = {
    {AppSection::clients, "Aucun client"},
    {AppSection::contacts, "Aucun contact"},
    {AppSection::memos, "Aucun mémo"},
    {AppSection::quotes, "Aucun devis"},
    {AppSection::invoices, "Aucune facture"},
};

// The titles and messages of the empty views the screen shows, their spaces read alike (a message's last
// short word is tied to the one before).
QHash<QString, QString> shownEmptyViews(QWidget& screen)
{
    QHash<QString, QString> shown;
    for (EmptyStateView* view : screen.findChildren<EmptyStateView*>())
        if (view->isVisible())
            shown.insert(view->titleLabel()->text(), view->messageLabel()->text().replace(QChar::Nbsp, u' '));
    return shown;
}

// The message of the screen's empty view titled `title`, once it shows.
std::optional<QString> awaitedEmptyView(QWidget& screen, const QString& title)
{
    if (!QTest::qWaitFor([&] { return shownEmptyViews(screen).contains(title); }, 20000)) return std::nullopt;
    return shownEmptyViews(screen).value(title);
}

QWidget* openSection(ProgramOnFile& program, AppSection section)
{
    program.app->showMainWindow();
    MainWindow& window = *program.app->window();
    window.rootView()->animateSections = false;
    program.app->navigation()->setSection(section);
    EXPECT_TRUE(workersSettle());
    EXPECT_TRUE(showActive(window));
    return window.rootView()->currentScreen();
}

} // namespace

TEST(ListSearch, ASearchThatFindsNothingSaysSoAndAnEmptyStoreInvitesTheFirstRecord)
{
    SpringValue::setAnimationsEnabled(false);
    for (const Searched& list : lists) {
        SCOPED_TRACE(rawValue(list.section).toStdString());
        ProgramOnFile program;
        fillBusinessUnderWay(program.context());
        program.context().create<Contact>(QStringLiteral("URSSAF"));
        program.context().create<Memo>(QStringLiteral("Dossier 2024-118"));
        ASSERT_TRUE(program.context().save());
        QWidget* screen = openSection(program, list.section);
        ASSERT_TRUE(screen);
        // Ctrl+F puts the cursor in the list's search field; the list follows once the typing pauses.
        pressKey(Qt::Key_F, Qt::ControlModifier);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(field);
        QTest::keyClicks(field, QStringLiteral("zzqx"));
        EXPECT_EQ(
            awaitedEmptyView(*screen, QStringLiteral("Aucun résultat")).value_or(QStringLiteral("none")),
            QStringLiteral("Rien ne correspond à « zzqx »."));
        EXPECT_FALSE(shownEmptyViews(*screen).contains(QString::fromUtf8(list.emptyTitle)));
    }
    for (const Searched& list : lists) {
        SCOPED_TRACE(rawValue(list.section).toStdString());
        ProgramOnFile program;
        program.context().create<Company>();
        ASSERT_TRUE(program.context().save());
        QWidget* screen = openSection(program, list.section);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(shownEmptyViews(*screen).contains(QString::fromUtf8(list.emptyTitle)))
            << shownEmptyViews(*screen).keys().join(u',').toStdString();
    }
}
