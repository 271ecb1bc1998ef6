/*
 * Drives the client list and the client form as a user would, with keys and clicks, and checks
 * both what is shown and what the store holds. createClient() and edit() hand the form to the
 * runSheet callback, so a test sets that callback first; when the call returns, the form has been
 * filled in, saved or closed, and the store can be read. Tests on the fixture each get an
 * in-memory store of their own, while the last one opens a file to watch the list arrive from a
 * worker.
 */
#include "Parties/views/ClientsView.h"

#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/views/CardList.h"
#include "Parties/views/CityFieldBox.h"
#include "Parties/views/ClientEditor.h"
#include "Parties/views/ClientPhotoCard.h"
#include "Settling.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/Surfaces.h"
#include "UI/WindowSearchField.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::HeldWorkers;

namespace {
// Placed relative to the test program, so the working directory does not matter. mkpath() makes
// the missing parents too and succeeds when the folder is already there.
QString screenshotFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(folder);
    return folder;
}

// Pending events run first so that layouts and posted updates are in the picture. The pictures are
// for looking at: no test compares them with anything.
void grab(QWidget& widget, const QString& name)
{
    QCoreApplication::processEvents();
    widget.grab().save(screenshotFolder() + u'/' + name + QStringLiteral(".png"));
}

// Selecting everything first lets the first key replace the old text. Keys raise textEdited, which
// setText() would not. With an empty text no key is sent, and the old content stays in the field,
// merely selected.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// An upright picture, 400 by 600, with a square of another colour on it. The painter is a
// temporary that ends with its statement, so the image is no longer being painted on when it is
// encoded.
QByteArray portrait()
{
    QImage image(400, 600, QImage::Format_RGB32);
    image.fill(QColor(70, 130, 180));
    QPainter(&image).fillRect(100, 100, 200, 200, QColor(240, 200, 160));
    return tavolin::testing::pngBytes(image);
}

// GoogleTest builds a new fixture for each test, so every store starts empty. The context is a
// member and thus outlives the views that the test bodies make on the stack.
struct ClientsScreen : ::testing::Test {
    void SetUp() override { registerApplicationFonts(); }
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
};
} // namespace

// The form runs twice on the same view: closed while blank, which must leave no client behind,
// then filled in and saved.
TEST_F(ClientsScreen, ANewClientLeftBlankDisappearsAndANamedOneStays)
{
    ClientsView view(*context);
    view.resize(900, 700);
    view.show();
    EXPECT_EQ(view.subtitle(), "0 client(s)");
    grab(view, "clients-empty");

    // The view passes a plain QDialog and the cast is unchecked: it holds only as long as the
    // sheet opened here is a ClientEditor.
    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<ClientEditor&>(sheet);
        EXPECT_FALSE(editor.canSave());
        editor.closeForm();
    };
    view.createClient();
    EXPECT_EQ(context->count<Client>(), 0);

    // 60200 has a single town, so typing the code is enough to fill in the city. The city field
    // takes the directory by address, hence a local that outlives the callback.
    const PostalCodeDirectory directory{{{"60200", {"Compiègne"}}, {"60000", {"Allonne", "Beauvais"}}}};
    view.runSheet = [&](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<ClientEditor&>(sheet);
        editor.cityField()->setDirectory(&directory);
        type(editor.field("name"), "Atelier Dupont");
        type(editor.field("postalCode"), "60200");
        EXPECT_EQ(editor.cityField()->city(), "Compiègne");
        type(editor.field("contactName"), "Marie Martin");
        // The spy is in place before the import starts. wait() runs the event loop for up to 5
        // seconds and counts only a signal raised during the wait. If it fails, ASSERT_TRUE leaves
        // the callback alone; the test goes on after createClient().
        QSignalSpy finished(editor.photoCard(), &ClientPhotoCard::runFinished);
        editor.photoCard()->importBytes(portrait());
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_TRUE(editor.canSave());
        grab(sheet, "client-form");
        editor.save();
    };
    view.createClient();
    ASSERT_EQ(context->count<Client>(), 1);
    Client* client = context->fetch<Client>().first();
    EXPECT_EQ(client->city(), "Compiègne");
    EXPECT_TRUE(client->photoData());
    // The form's save() has written the store itself, as nothing here calls context->save().
    EXPECT_FALSE(context->hasChanges());

    // Case does not matter: "dup" finds "Atelier Dupont". Beauvais is in the directory but not in
    // this client's address, so it finds nobody. setSearch() filters at once, without the pause
    // that typing in the search field brings.
    view.setSearch("dup");
    EXPECT_EQ(view.rowCount(), 1);
    view.setSearch("beauvais");
    EXPECT_EQ(view.rowCount(), 0);
    view.setSearch("");
    grab(view, "clients-list");
}

// Ten towns share the code, and the stretch pushes the field to the bottom of a dialog only 360
// high, so the list has no room below it.
TEST(CityField, TheTownListStaysInsideTheWindowNearItsBottom)
{
    const PostalCodeDirectory directory{{{"01300",
        {"Belley", "Brens", "Chazey-Bons", "Colomieu", "Conzieu", "Cressin-Rochefort", "Magnieu",
            "Massignieu-de-Rives", "Parves et Nattages", "Saint-Champ"}}}};
    QDialog sheet;
    sheet.resize(520, 360);
    auto* column = new QVBoxLayout(&sheet);
    column->addStretch(1);
    // Adding the field to the column makes it a child of the sheet, which then deletes it. The
    // directory is declared before the sheet, so it is still there when the field goes.
    auto* field = new CityFieldBox(QStringLiteral("Ville"), {}, {}, {}, {});
    column->addWidget(field);
    sheet.show();
    field->setDirectory(&directory);
    field->findChild<QLineEdit*>()->setFocus();
    field->setPostalCode(QStringLiteral("01300"));
    QApplication::processEvents();
    ASSERT_TRUE(field->isListShown());
    QWidget* card = nullptr;
    // The list is recognised by its accessible name, and the card is the widget around it. The
    // checks below compare the card's geometry(), which is relative to its parent, with the
    // sheet's rectangle, so they count on the card being a direct child of the sheet.
    for (QWidget* child : sheet.findChildren<QWidget*>())
        if (child->accessibleName() == QStringLiteral("Communes de ce code postal"))
            card = child->parentWidget();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(sheet.rect().contains(card->geometry()))
        << "list at " << card->geometry().y() << ", " << card->height() << " high in " << sheet.height();
    // Above the field here, leaving the field itself in view.
    EXPECT_LE(card->geometry().bottom(), field->mapTo(&sheet, QPoint()).y());
    grab(sheet, "city-list-near-bottom");
}

// Unlike a new client left blank, a stored one is not removed when its name is erased: the form
// refuses to close until it has a name again.
TEST_F(ClientsScreen, AnExistingClientWhoseNameIsErasedIsKeptAndTheFormSaysSo)
{
    Client* client = context->create<Client>(QStringLiteral("Dupont"), true);
    ASSERT_TRUE(context->save());
    ClientsView view(*context);
    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<ClientEditor&>(sheet);
        type(editor.field("name"), "");
        // type() sends no key for an empty text, so the field is emptied here. clear() does not
        // raise textEdited, which is therefore emitted by hand, as if the user had erased the
        // name.
        editor.field("name")->clear();
        Q_EMIT editor.field("name")->textEdited(QString());
        editor.closeForm();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_TRUE(editor.missingNote()->isVisible());
        grab(sheet, "client-form-missing-name");
        type(editor.field("name"), "Dupont SA");
        editor.closeForm();
        EXPECT_FALSE(sheet.isVisible());
    };
    view.edit(client);
    ASSERT_EQ(context->count<Client>(), 1);
    EXPECT_EQ(client->name(), "Dupont SA");
}

// The country field offers the ISO list as the name is typed; a name the list does not know is pointed
// out, since the e-invoice takes the country code from it.
TEST_F(ClientsScreen, TheCountryFieldOffersTheCountriesOfTheISOList)
{
    Client* client = context->create<Client>(QStringLiteral("Wiener Werkstatt"), true);
    ASSERT_TRUE(context->save());
    ClientsView view(*context);
    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<ClientEditor&>(sheet);
        QLineEdit* country = editor.field("country");
        ASSERT_TRUE(country->completer());
        // model() is the whole list behind the completer, not the matches, so the count does not
        // depend on what has been typed.
        EXPECT_EQ(country->completer()->model()->rowCount(), 249);
        type(country, "Atlantide");
        EXPECT_TRUE(editor.countryNote()->isVisible());
        type(country, "Autr");
        // Setting the prefix directly makes the proposal independent of the popup and its timing.
        country->completer()->setCompletionPrefix(QStringLiteral("Autr"));
        EXPECT_EQ(country->completer()->currentCompletion(), QStringLiteral("Autriche"));
        // Stands for a choice in the popup. Only "Autr" was typed, so the full name stored at the
        // end shows that the choice reached the field.
        Q_EMIT country->completer()->activated(QStringLiteral("Autriche"));
        EXPECT_FALSE(editor.countryNote()->isVisible());
        grab(sheet, "client-form-country");
        editor.save();
    };
    view.edit(client);
    EXPECT_EQ(client->country(), QStringLiteral("Autriche"));
}

// The form shows the stored country in the interface language, and stores what the user types as typed.
TEST_F(ClientsScreen, TheCountryIsShownInTheInterfaceLanguageAndStoredAsTyped)
{
    // Set before the form is built, so that the stored "France" already reads "Frankreich" when
    // the form opens.
    AppLanguage::Override german(AppLanguage::german);
    Client* client = context->create<Client>(QStringLiteral("Wiener Werkstatt"), true);
    client->setCountry(QStringLiteral("France"));
    ASSERT_TRUE(context->save());
    ClientsView view(*context);
    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        // Focus changes reach the widgets of the active window, and the country field has to lose
        // the focus further down.
        QApplication::setActiveWindow(&sheet);
        auto& editor = static_cast<ClientEditor&>(sheet);
        QLineEdit* country = editor.field("country");
        EXPECT_EQ(country->text(), QStringLiteral("Frankreich"));
        type(country, "Espagne");
        // Leaving the field turns the typed "Espagne" into "Spanien" on screen only; save() still
        // stores "Espagne".
        editor.field("name")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(country->text(), QStringLiteral("Spanien"));
        editor.save();
    };
    view.edit(client);
    EXPECT_EQ(client->country(), QStringLiteral("Espagne"));
}

TEST_F(ClientsScreen, TheWindowSearchFieldFiltersTheClients)
{
    context->create<Client>(QStringLiteral("Atelier Dupont"), true);
    context->create<Client>(QStringLiteral("Boulangerie Martin"), true);
    ASSERT_TRUE(context->save());
    // The shell's arrangement: the screen arrives in a region whose headers belong to the window's bar.
    tavolin::testing::ShellLikeWindow shell(QSize(1000, 700));
    auto* view = new ClientsView(*context);
    shell.place(view);
    // The event loop runs twice before the toolbar is looked at, leaving room for work that the
    // first pass posts.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->searchField()->inToolbar());
    QLineEdit* field = view->searchField()->lineEdit();
    EXPECT_EQ(field->placeholderText(), "Rechercher un client");
    QTest::keyClicks(field, "dup");
    // The search waits for a pause in the typing.
    EXPECT_EQ(view->rowCount(), 2);
    // qWaitFor() keeps the event loop running and asks again until the list has shrunk, so the
    // length of the pause is not written into the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->rowCount() == 1; }));
    grab(shell.window, "clients-window-search");
    // Escape brings the whole list back at once, with no pause to wait for.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(view->rowCount(), 2);
}

TEST_F(ClientsScreen, ACardOpensItsClientByClickOrEnter)
{
    // Made out of alphabetical order, so the rows below show the sorting. Once one is archived,
    // row 1 of the two left is Café du Port; with all three shown, row 1 is Boulangerie Martin.
    for (const char* name : {"Boulangerie Martin", "Atelier Dupont", "Café du Port"})
        context->create<Client>(QString::fromUtf8(name), true);
    context->fetch<Client>().first()->setIsArchived(true);
    ASSERT_TRUE(context->save().has_value());
    ClientsView view(*context);
    view.resize(900, 700);
    view.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(view.rowCount(), 2); // the archived one waits for the toggle
    QString opened;
    // The form is only read, neither shown nor saved. Each opening overwrites the name, and the
    // two expected names differ, so a key that opened nothing would be noticed.
    view.runSheet = [&](QDialog& sheet) { opened = static_cast<ClientEditor&>(sheet).field("name")->text(); };

    CardListView* list = view.list();
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list itself.
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(opened, QStringLiteral("Café du Port"));

    view.setShowArchived(true);
    ASSERT_EQ(view.rowCount(), 3);
    list->setCurrentIndex(list->model()->index(1, 0)); // in the order of the names
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(opened, QStringLiteral("Boulangerie Martin"));
    grab(view, "clients-archived-shown");
}

// A longer search filters what the shorter one kept, a shorter one the whole list again; a client
// changed between two keystrokes is searched as it is now.
TEST_F(ClientsScreen, SearchesThatNarrowAndWidenKeepTheRightClients)
{
    for (const char* name : {"Atelier Dupont", "Dubois Frères", "Boulangerie Martin", "Durand SARL"})
        context->create<Client>(QString::fromUtf8(name), true);
    ASSERT_TRUE(context->save());
    ClientsView view(*context);
    // Asks the view again at each call, so it gives the rows and their order after the latest
    // search.
    const auto names = [&] {
        QStringList result;
        for (const Client* client : view.visibleClients())
            result.append(client->name());
        return result;
    };
    view.setSearch("d");
    EXPECT_EQ(names(), (QStringList{"Atelier Dupont", "Dubois Frères", "Durand SARL"}));
    view.setSearch("du");
    EXPECT_EQ(names(), (QStringList{"Atelier Dupont", "Dubois Frères", "Durand SARL"}));
    view.setSearch("DUP");
    EXPECT_EQ(names(), QStringList{"Atelier Dupont"});
    view.setSearch("d");
    EXPECT_EQ(names(), (QStringList{"Atelier Dupont", "Dubois Frères", "Durand SARL"}));

    view.setSearch("dup");
    Client* martin
        = context->fetch<Client>([](const Client& c) { return c.name() == u"Boulangerie Martin"; }).first();
    // The search "dup" had left this client out. "dupa" only lengthens it, so filtering the rows
    // already kept would miss him: the change must send the search back to the whole list, even
    // unsaved.
    martin->setEmail(QStringLiteral("martin@dupain.example"));
    view.setSearch("dupa");
    EXPECT_EQ(names(), QStringList{"Boulangerie Martin"});
    martin->setIsArchived(true);
    view.setSearch("dupai");
    EXPECT_TRUE(names().isEmpty());
    // The search text stays in force when the toggle changes: "dupai" still matches the address
    // and brings back this one client, not all four.
    view.setShowArchived(true);
    EXPECT_EQ(names(), QStringList{"Boulangerie Martin"});
}

// Opened on a store file whose clients the program has not read yet, the screen reads them on a
// worker: no row and no count meanwhile, then the whole list. A client made before the worker is done
// is in the list at the end, not lost behind the file's entries.
TEST(ClientsScreenOnAFile, TheClientsComeFromAWorkerAndAClientMadeMeanwhileStays)
{
    registerApplicationFonts();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        // The store that writes the file is gone at the end of this block, so the ones opened
        // below start with no client read.
        auto saving = *StoreContext::open(path);
        for (const char* name : {"Boulangerie Martin", "Atelier Dupont", "Café du Port"})
            saving->create<Client>(QString::fromUtf8(name), true);
        ASSERT_TRUE(saving->save().has_value());
    }
    // The order matters: the second round leaves a fourth client in the file, and the first round
    // expects exactly three.
    for (const bool makeOneMeanwhile : {false, true}) {
        SCOPED_TRACE(makeOneMeanwhile ? "a client made meanwhile" : "nothing meanwhile");
        auto context = *StoreContext::open(path);
        // The workers held until the client is made, so that the read cannot be in before the screen
        // looks: a read of three clients can beat the window's thread on a busy machine.
        HeldWorkers held;
        ClientsView view(*context);
        view.resize(900, 700);
        view.show();
        // Nothing read on the window's thread: the rows wait for the worker's answer.
        EXPECT_EQ(view.rowCount(), 0);
        // Empty rather than "0 client(s)": before the read is done the number is not known.
        EXPECT_EQ(view.subtitle(), QString());
        if (makeOneMeanwhile) {
            view.runSheet = [](QDialog& sheet) {
                auto& editor = static_cast<ClientEditor&>(sheet);
                type(editor.field("name"), "Zinguerie Roux");
                editor.save();
            };
            view.createClient();
        }
        held.release();
        const int expected = makeOneMeanwhile ? 4 : 3;
        // Both conditions are needed, so that the wait does not end on the right number of rows
        // while the read is still under way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.reading() && view.rowCount() == expected; }));
        QTest::qWait(50); // a late answer of the worker changes nothing
        EXPECT_EQ(view.rowCount(), expected);
        EXPECT_EQ(view.subtitle(), QStringLiteral("%1 client(s)").arg(expected));
        // The count alone would not tell which clients are there: the new one must appear in its
        // own round only, and one from the file in both.
        QStringList names;
        for (const Client* client : view.visibleClients())
            names.append(client->name());
        EXPECT_EQ(names.contains(QStringLiteral("Zinguerie Roux")), makeOneMeanwhile);
        EXPECT_TRUE(names.contains(QStringLiteral("Café du Port")));
        if (makeOneMeanwhile) {
            ASSERT_TRUE(context->save().has_value());
        }
    }
}
