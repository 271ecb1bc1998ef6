/*
 * Drives the contacts screen with keys, clicks and menu actions and compares what it shows with
 * what the store holds. Most tests start from the fixture's two saved contacts, so the screen
 * opens on a known one with a note in its journal. Edits made in the detail pane reach the contact
 * as they are typed but are saved only when the contact or the screen is left, which the tests
 * follow through hasChanges(). Forms go through the runSheet callback, which must be set before
 * the command that opens them.
 */
#include "Parties/views/ContactsView.h"

#include "Foundation/UserDefaults.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/TaskItem.h"
#include "Parties/ContactJournal.h"
#include "Parties/views/CardList.h"
#include "Parties/views/ContactEditor.h"
#include "Parties/views/NoteRow.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/ColorChoice.h"
#include "UI/CopyRow.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/PremiumAlert.h"
#include "UI/Surfaces.h"
#include "UI/WindowSearchField.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryFolder;

// One journey on a single store, each step building on the one before: a blank contact that
// vanishes, a real one with a note, a task made from that note, then the deletion.
TEST(ContactsScreen, AContactKeepsAJournalAndACallBecomesAFollowUpTask)
{
    auto context = StoreContext::inMemory();
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();

    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        static_cast<ContactEditor&>(sheet).closeForm(); // left blank: removed again
    };
    view.createContact();
    EXPECT_EQ(context->count<Contact>(), 0);

    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<ContactEditor&>(sheet);
        QTest::keyClicks(editor.field("name"), "Anne Martin");
        QTest::keyClicks(editor.field("organization"), "Banque du Nord");
        QTest::keyClicks(editor.field("category"), "Banque");
        QTest::keyClicks(editor.field("email"), "anne@banque.example");
        EXPECT_TRUE(editor.canSave());
        editor.save();
    };
    view.createContact();
    ASSERT_EQ(context->count<Contact>(), 1);
    // Nothing is selected by hand: the contact just saved is the current one, and the note goes to
    // its journal.
    view.addNote(
        "Prêt accordé, rappeler pour signer", int(ContactNoteKind::call), QDateTime::currentDateTime());
    // A note of blanks is not stored, so the count stays at one.
    view.addNote("   ", int(ContactNoteKind::note), QDateTime::currentDateTime());
    EXPECT_EQ(context->count<ContactNote>(), 1);
    view.createFollowUpTask(0);
    ASSERT_EQ(context->count<TaskItem>(), 1);
    EXPECT_EQ(context->fetch<TaskItem>().first()->title(), "Relancer Anne Martin");

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    view.grab().save(folder + QStringLiteral("/contacts.png"));

    // "signer" occurs only in the note, so finding the contact shows that the search reads the
    // journal too.
    view.setSearch("signer");
    EXPECT_EQ(view.visibleContacts().size(), 1);
    view.setSearch("");
    // The contact takes its notes with it, but the follow-up task stays.
    view.deleteSelected();
    EXPECT_EQ(context->count<Contact>(), 0);
    EXPECT_EQ(context->count<ContactNote>(), 0);
    EXPECT_EQ(context->count<TaskItem>(), 1);
}

namespace {

void saveShot(QWidget& widget, const QString& name)
{
    QCoreApplication::processEvents();
    widget.grab().save(galleryFolder() + u'/' + name + QStringLiteral(".png"));
}

// Raises aboutToShow by hand, as opening the menu would, so that entries which depend on the
// current state are up to date without a popup on screen. Titles must match exactly. Without a
// match it returns null, so callers that trigger the result at once count on the entry being
// there.
QAction* menuAction(QMenu* menu, const QString& title)
{
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->text() == title) return action;
    }
    return nullptr;
}

// Two contacts in a store of their own for each test. The context is ready before SetUp() runs,
// and both pointers refer to contacts created in it.
struct ContactsJournal : ::testing::Test {
    void SetUp() override
    {
        registerApplicationFonts();
        bank = context->create<Contact>(
            QStringLiteral("Anne Martin"), QStringLiteral("Banque du Nord"), QStringLiteral("Banque"));
        bank->setPhone(QStringLiteral("03 44 20 00 00"));
        bank->setEmail(QStringLiteral("anne@banque.example"));
        bank->setWebsite(QStringLiteral("banque.example"));
        bank->setIsFavorite(true);
        office = context->create<Contact>(QStringLiteral("Paul Roux"), QStringLiteral("SIE de Compiègne"),
            QStringLiteral("Administration"));
        // The fixed date lets tests compare whole texts, such as "Suite appel du 03/03/2026".
        ContactJournal::addNote(*context, *bank, QStringLiteral("Prêt accordé, rappeler pour signer"),
            ContactNoteKind::call, Instant::fromDateTime(QDateTime(QDate(2026, 3, 3), QTime(14, 5))));
        // Saved here so that hasChanges() starts out false and later reports only what a test has
        // changed.
        EXPECT_TRUE(context->save());
    }
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Contact* bank = nullptr;
    Contact* office = nullptr;
};
} // namespace

TEST_F(ContactsJournal, ANoteEditedInPlaceIsStoredWhenTheContactIsLeft)
{
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();
    ASSERT_EQ(view.selectedContact(), bank) << "the favourite comes first and is shown";
    ASSERT_EQ(view.noteRows().size(), 1);
    NoteRow* row = view.noteRows().first();
    // A note at rest has no text editor; "Modifier" creates it, and the same entry then reads
    // "Terminer la modification".
    EXPECT_EQ(row->editor(), nullptr);
    menuAction(row->menu(), "Modifier")->trigger();
    ASSERT_NE(row->editor(), nullptr);
    EXPECT_NE(menuAction(row->menu(), "Terminer la modification"), nullptr);
    row->editor()->selectAll();
    QTest::keyClicks(row->editor(), "Signe le 5 mars");
    // The typed text is already in the note, though not yet saved: hasChanges() is still true a
    // few lines below.
    EXPECT_EQ(bank->sortedNotes().first()->text(), "Signe le 5 mars");
    auto* memo = view.findChild<QPlainTextEdit*>("memo");
    ASSERT_NE(memo, nullptr);
    QTest::keyClicks(memo, "Guichet ferme le lundi");
    EXPECT_TRUE(context->hasChanges());
    saveShot(view, "contacts-note-editing");

    // Choosing another contact is what triggers the save; the test itself never asks for one.
    view.select(office->id());
    EXPECT_FALSE(context->hasChanges()) << "leaving the contact saved its memo and note";
    EXPECT_EQ(bank->summary(), "Guichet ferme le lundi");
    EXPECT_EQ(bank->sortedNotes().first()->text(), "Signe le 5 mars");

    // Editing again and leaving the section saves as well.
    view.select(bank->id());
    // The rows are asked for again instead of using the earlier pointer, because another contact
    // has been shown in between.
    menuAction(view.noteRows().first()->menu(), "Modifier")->trigger();
    // Nothing is selected this time, so the keys add to the text: editing starts with the cursor
    // at its end.
    QTest::keyClicks(view.noteRows().first()->editor(), " !");
    // Hiding the view stands for moving to another section.
    view.hide();
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(bank->sortedNotes().first()->text(), "Signe le 5 mars !");
}

TEST_F(ContactsJournal, TheNoteMenuCopiesFollowsUpAndDeletes)
{
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();
    ASSERT_EQ(view.noteRows().size(), 1);
    // A separator has no text of its own, so it is written as a dash to check its place among the
    // entries.
    QStringList titles;
    Q_EMIT view.noteRows().first()->menu()->aboutToShow();
    for (QAction* action : view.noteRows().first()->menu()->actions())
        titles.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    EXPECT_EQ(titles, (QStringList{"Modifier", "Copier", "Créer une tâche de relance", "—", "Supprimer"}));

    // Another text is put on the clipboard first, so that a copy that did nothing would show.
    QGuiApplication::clipboard()->setText("autre chose");
    menuAction(view.noteRows().first()->menu(), "Copier")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Prêt accordé, rappeler pour signer");

    menuAction(view.noteRows().first()->menu(), "Créer une tâche de relance")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(context->count<TaskItem>(), 1);
    const TaskItem* task = context->fetch<TaskItem>().first();
    EXPECT_EQ(task->title(), "Relancer Anne Martin");
    EXPECT_EQ(task->details(), "Suite appel du 03/03/2026 : Prêt accordé, rappeler pour signer");
    // The task takes over the contact's website as its link.
    EXPECT_EQ(task->link(), "banque.example");
    EXPECT_EQ(view.taskMessage(), "Tâche de relance créée pour dans 7 jours (Tâches).");
    QCoreApplication::processEvents();
    EXPECT_GT(view.findChild<QScrollArea*>("categoryBar")->height(), 20) << "the pills stay after a save";
    EXPECT_FALSE(context->hasChanges());
    saveShot(view, "contacts-follow-up");

    // The deletion is saved at once, unlike an edit, which waits until the contact is left.
    menuAction(view.noteRows().first()->menu(), "Supprimer")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(context->count<ContactNote>(), 0);
    EXPECT_TRUE(view.noteRows().isEmpty());
    EXPECT_EQ(context->count<TaskItem>(), 1) << "the task outlives its note";
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(ContactsJournal, CoordinatesCopyThemselvesToTheClipboard)
{
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();
    const QList<CopyRow*> rows = view.findChildren<CopyRow*>();
    QStringList values;
    for (const CopyRow* row : rows)
        values.append(row->value());
    // Only the phone, the mail address and the website are set on this contact, and what is empty
    // gets no row. The order matters as well, since the mail row is picked by its index next.
    EXPECT_EQ(values, (QStringList{"03 44 20 00 00", "anne@banque.example", "banque.example"}));
    CopyRow* mail = rows[1];
    EXPECT_FALSE(mail->showsCopied());
    QGuiApplication::clipboard()->setText("autre chose");
    QTest::mouseClick(mail, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "anne@banque.example");
    EXPECT_TRUE(mail->showsCopied());
    saveShot(view, "contacts-detail-copied");
    // Waits a little beyond the time the "copied" mark stays, so the check does not fall on the
    // very moment it goes.
    QTest::qWait(CopyRow::copiedMilliseconds + 300);
    EXPECT_FALSE(mail->showsCopied());
}

TEST_F(ContactsJournal, TheWindowSearchFieldFiltersAndEscapeShowsEveryoneAgain)
{
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();
    QLineEdit* field = view.searchField()->lineEdit();
    EXPECT_EQ(field->placeholderText(), "Nom, organisme, numéro, note…");
    QTest::keyClicks(field, "signer");
    // The search waits for a pause in the typing.
    EXPECT_EQ(view.visibleContacts().size(), 2);
    // Only the bank contact has a note with this word. Both the view's contacts and the rows of
    // the list must follow the search.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.visibleContacts().size() == 1; }));
    EXPECT_EQ(view.visibleContacts().first(), bank);
    EXPECT_EQ(view.list()->model()->rowCount(), 1);
    saveShot(view, "contacts-search");
    // Escape empties the field and widens the list immediately, without the pause.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(view.visibleContacts().size(), 2);
}

TEST_F(ContactsJournal, TheFormOffersTheCategoriesInUseAndTheColourSwatches)
{
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();
    // Set at the end of the callback. Without it, a form that never opened would skip all the
    // checks inside and go unnoticed.
    bool ran = false;
    view.runSheet = [&](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<ContactEditor&>(sheet);
        QTest::keyClicks(editor.field("name"), "Lea Petit");
        // No stored contact has this category yet: it must come from the field itself when the
        // menu is about to show.
        QTest::keyClicks(editor.field("category"), "partenaire");
        QMenu* menu = editor.categoryMenuButton()->menu();
        Q_EMIT menu->aboutToShow();
        QStringList offered;
        for (QAction* action : menu->actions())
            offered.append(action->text());
        EXPECT_EQ(offered, (QStringList{"Administration", "Banque", "partenaire"}))
            << "the category being typed counts";
        // Picking an entry replaces the half-typed category instead of adding to it.
        menuAction(menu, "Banque")->trigger();
        EXPECT_EQ(editor.field("category")->text(), "Banque");
        QTest::keyClicks(editor.addressField(), "12 rue Neuve");
        // Return starts a new line in the address and does not close the form; the stored address
        // keeps the line break.
        QTest::keyClick(editor.addressField(), Qt::Key_Return);
        QTest::keyClicks(editor.addressField(), "60200 Compiegne");

        ColorChoice* colours = editor.colorChoice();
        EXPECT_EQ(colours->selection(), "teal");
        // swatchRect() gives the place of a colour inside the widget, so the click does not depend
        // on how the swatches are arranged.
        QTest::mouseClick(colours, Qt::LeftButton, {}, colours->swatchRect(NamedColor::pink).center());
        EXPECT_EQ(colours->selection(), "pink");
        saveShot(sheet, "contact-form");
        editor.save();
        ran = true;
    };
    view.createContact();
    ASSERT_TRUE(ran);
    // After saving, the new contact is the selected one, in place of the favourite shown at first.
    Contact* created = view.selectedContact();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->category(), "Banque");
    EXPECT_EQ(created->colorRaw(), "pink");
    EXPECT_EQ(created->address(), "12 rue Neuve\n60200 Compiegne");
    EXPECT_FALSE(context->hasChanges());
}

// The command is a flag in the navigation object. It may be raised before the view exists or while
// it is on screen, and either way it opens one form and is then lowered.
TEST_F(ContactsJournal, TheNewContactCommandIsServedWhenShownAndWhileShown)
{
    MemoryDefaults defaults;
    AppNavigation navigation({QStringLiteral("tavolin")}, defaults);
    navigation.setPendingNewContact(true);
    ContactsView view(*context, &navigation);
    // Counts the forms and also numbers the names, so "Contact 2" at the end can only be the
    // contact of the second form.
    int sheets = 0;
    view.runSheet = [&](QDialog& sheet) {
        ++sheets;
        sheet.show();
        QTest::keyClicks(
            static_cast<ContactEditor&>(sheet).field("name"), QStringLiteral("Contact %1").arg(sheets));
        static_cast<ContactEditor&>(sheet).save();
    };
    EXPECT_EQ(sheets, 0) << "nothing opens before the screen is shown";
    view.resize(1100, 800);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheets, 1);
    // Lowered once served, so the same request does not open a second form.
    EXPECT_FALSE(navigation.pendingNewContact());
    // The fixture's two contacts and the new one.
    EXPECT_EQ(context->count<Contact>(), 3);

    navigation.setPendingNewContact(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheets, 2) << "the command works while the section is already shown";
    EXPECT_FALSE(navigation.pendingNewContact());
    EXPECT_EQ(context->count<Contact>(), 4);
    EXPECT_EQ(view.selectedContact()->name(), "Contact 2");
}

TEST_F(ContactsJournal, InTheWindowTheSearchFieldJoinsTheToolbarAndThePillsScrollSideways)
{
    // Six categories on top of the fixture's two make the row of pills wider than the bar, even in
    // a window 1200 wide.
    for (const char* category :
        {"Assurance", "Comptabilité", "Fournisseur", "Partenaire", "Syndic", "URSSAF"})
        context->create<Contact>(QStringLiteral("Contact"), QString(), QString::fromUtf8(category));
    ASSERT_TRUE(context->save());
    // The shell's arrangement: screens arrive in a detail region whose headers belong to the window's bar.
    tavolin::testing::ShellLikeWindow shell(QSize(1200, 800));
    auto* view = new ContactsView(*context);
    shell.place(view);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->searchField()->inToolbar());
    auto* pills = view->findChild<QScrollArea*>("categoryBar");
    ASSERT_NE(pills, nullptr);
    EXPECT_GT(pills->horizontalScrollBar()->maximum(), 0) << "the pills keep their width and scroll";
    // Two notches of an ordinary vertical wheel, 120 units each, turned downwards. There is no
    // sideways part, so the bar has to turn the movement into horizontal scrolling itself.
    // sendEvent() delivers it before returning, and the position can be read right after.
    QWheelEvent wheel(QPointF(20, 10), pills->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, -240),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pills->viewport(), &wheel);
    EXPECT_GT(pills->horizontalScrollBar()->value(), 0) << "the wheel moves them along";
    saveShot(shell.window, "contacts-window");
}

// The selection is changed while the store cannot be saved: the failure must be shown once, and
// the edit must survive in memory.
TEST_F(ContactsJournal, LeavingAContactWhoseSaveFailsSaysSoAndKeepsTheEdits)
{
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();
    menuAction(view.noteRows().first()->menu(), "Modifier")->trigger();
    QTest::keyClicks(view.noteRows().first()->editor(), " ?");
    // A note tied to a contact that is not in the store: the store refuses the next save.
    Contact stranger(QStringLiteral("Hors du magasin"), QString(), QString());
    context->create<ContactNote>()->setContact(&stranger);

    view.select(office->id());
    // The view may hold alerts that are not open, so only those presented are counted.
    QList<PremiumAlertModifier*> presented;
    for (PremiumAlertModifier* alert : view.findChildren<PremiumAlertModifier*>())
        if (alert->isPresented()) presented.append(alert);
    EXPECT_EQ(presented.size(), 1) << "the failure is shown";
    EXPECT_TRUE(context->hasChanges());
    EXPECT_EQ(bank->sortedNotes().first()->text(), "Prêt accordé, rappeler pour signer ?")
        << "the edit stays for the next save";
    context->rollback(); // before the stranger goes
}

TEST_F(ContactsJournal, InANarrowPaneTheDetailButtonsGoBelowTheName)
{
    ContactsView view(*context);
    // The button is known by its tooltip and looked up again for each width, so no pointer is kept
    // across a new arrangement. The cast on the null result gives both returns the same type,
    // which the lambda needs.
    auto deleteButton = [&] {
        for (CircleIconButton* button : view.findChildren<CircleIconButton*>())
            if (button->toolTip() == "Supprimer le contact") return button;
        return static_cast<CircleIconButton*>(nullptr);
    };
    // The same view is resized from wide to narrow, so the second round checks the change of
    // arrangement and not just a first layout.
    for (const int width : {1200, 820}) {
        view.resize(width, 800);
        view.show();
        // The new arrangement is laid out on the next turn of the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        CircleIconButton* button = deleteButton();
        ASSERT_NE(button, nullptr);
        const QWidget* pane = button->window();
        // Positions are taken in the window's coordinates: the top tells whether the buttons share
        // the name's row, and the right edge must stay within the 820 of the narrow pane.
        const int top = button->mapTo(pane, QPoint(0, 0)).y();
        const int right = button->mapTo(pane, QPoint(button->width(), 0)).x();
        if (width == 1200) {
            EXPECT_LT(top, 80) << "one row beside the name";
        } else {
            EXPECT_GT(top, 90) << "a row of their own below the name";
            EXPECT_LE(right, width) << "nothing is cut off";
            saveShot(view, "contacts-narrow");
        }
    }
}

// The favourite holds row 0 and is shown at first, so a click on row 1 must change the selection
// to the other contact.
TEST_F(ContactsJournal, ClickingACardShowsThatContact)
{
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(view.selectedContact(), bank);
    CardListView* list = view.list();
    ASSERT_EQ(list->model()->rowCount(), 2);
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(view.selectedContact(), office);
    saveShot(view, "contacts-second-selected");
}
