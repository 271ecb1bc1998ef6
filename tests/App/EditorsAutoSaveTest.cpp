// Every editor writes what was typed to the store file when the typing pauses or the window loses
// focus, without closing, never writes a new record still blank, and shows a failed save.
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/FixedAssetEditor.h"
#include "Accounting/views/ReceiptEditor.h"
#include "Documents/views/CatalogSheets.h"
#include "Documents/views/DocumentEditor.h"
#include "Foundation/AppLanguage.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Parties/views/ClientEditor.h"
#include "Parties/views/ContactEditor.h"
#include "Settings/views/BrandEditor.h"
#include "Settings/views/CompanyForm.h"
#include "Settings/views/CompanySettingsView.h"
#include "Store/StoreContext.h"
#include "Store/StoreError.h"
#include "TestSupport.h"
#include "UI/AutoSave.h"
#include "UI/Fonts.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::ShellLikeWindow;

namespace {

// One kind of editor: how its screen makes a record (blank when `text` is empty), opens the editor on
// it, where the user types, and what a second reader of the store file finds there.
struct EditorKind {
    // Goes into SCOPED_TRACE, so a failure inside the shared loops says which kind of editor was
    // open.
    const char* name;
    // The record comes back as a plain Entity*, and `open` casts it down again with an unchecked
    // static_cast. Within one entry the two must name the same type.
    std::function<Entity*(StoreContext&, const QString& text)> make;
    std::function<QWidget*(StoreContext&, Entity&, bool createdHere, ShellLikeWindow&)> open;
    std::function<QLineEdit*(QWidget&)> field;
    // Takes the context of the reader rather than the one being edited, so its list can only hold
    // what was really written to the file.
    std::function<QStringList(StoreContext&)> stored;
    // Last and with a default, so an entry that leaves it out counts as true. Only the document
    // and company entries give false, and the blank record test skips those two.
    bool screensMakeBlankRecords = true; // false where a new record is saved whole at once
};

// T is deduced from the getter: `texts(context, &Client::name)` fetches the Client records and
// lists their names. The order is that of fetch, so callers ask for `contains` or `isEmpty` and
// never for a position.
template <typename T> QStringList texts(StoreContext& context, QString (T::*get)() const)
{
    QStringList result;
    for (const T* record : context.fetch<T>())
        result << (record->*get)();
    return result;
}

// Uses show() and not exec(), which would wait in its own event loop until the sheet closed and
// keep the test from typing into it.
template <typename Sheet> QWidget* sheet(Sheet* made)
{
    made->show();
    return made;
}

// For the editors that live inside the window instead of opening as a sheet over it: the document
// and the company settings.
QWidget* placed(QWidget* screen, ShellLikeWindow& window)
{
    window.place(screen);
    screen->show();
    return screen;
}

// Built at the first call and shared by the tests of this program. The lambdas capture nothing and
// are handed the context and window at each call, so a round can use a store of its own without
// leaving traces in the table.
const QList<EditorKind>& editorKinds()
{
    static const QList<EditorKind> kinds{
        {"document",
            [](StoreContext& context, const QString& text) -> Entity* {
                auto* document = context.create<Document>(QStringLiteral("invoice"));
                document->setTitle(text);
                return document;
            },
            [](StoreContext& context, Entity& record, bool, ShellLikeWindow& window) {
                return placed(new DocumentEditor(static_cast<Document*>(&record), &context), window);
            },
            [](QWidget& editor) {
                // The title field is recognised by the start of its placeholder, so this text has
                // to follow the one in the editor. If none matches, the result is null and the
                // first test stops at its ASSERT_TRUE.
                for (auto* field : editor.findChildren<QLineEdit*>())
                    if (field->placeholderText().startsWith(QStringLiteral("Ex. : Dév"))) return field;
                // The cast is needed because the lambda declares no return type: both returns must
                // deduce QLineEdit*, and a bare nullptr would have another type.
                return static_cast<QLineEdit*>(nullptr);
            },
            [](StoreContext& context) { return texts(context, &Document::title); }, false},
        {"client",
            [](StoreContext& context, const QString& text) -> Entity* {
                return context.create<Client>(text, true);
            },
            [](StoreContext& context, Entity& record, bool createdHere, ShellLikeWindow& window) {
                return sheet(
                    new ClientEditor(context, static_cast<Client&>(record), createdHere, &window.window));
            },
            [](QWidget& editor) { return static_cast<ClientEditor&>(editor).field(QStringLiteral("name")); },
            [](StoreContext& context) { return texts(context, &Client::name); }},
        {"contact",
            [](StoreContext& context, const QString& text) -> Entity* {
                return context.create<Contact>(text);
            },
            [](StoreContext& context, Entity& record, bool createdHere, ShellLikeWindow& window) {
                return sheet(
                    new ContactEditor(context, static_cast<Contact&>(record), createdHere, &window.window));
            },
            [](QWidget& editor) { return static_cast<ContactEditor&>(editor).field(QStringLiteral("name")); },
            [](StoreContext& context) { return texts(context, &Contact::name); }},
        {"catalogue item",
            [](StoreContext& context, const QString& text) -> Entity* {
                // The price follows the text: "Avant" comes with 45000, an empty text with 0, so a
                // blank record has no amount either that could make it look filled in.
                return context.create<CatalogItem>(text, text.isEmpty() ? 0 : 45000);
            },
            [](StoreContext& context, Entity& record, bool createdHere, ShellLikeWindow& window) {
                return sheet(new CatalogEditor(
                    context, static_cast<CatalogItem&>(record), createdHere, &window.window));
            },
            [](QWidget& editor) { return static_cast<CatalogEditor&>(editor).labelField(); },
            [](StoreContext& context) { return texts(context, &CatalogItem::label); }},
        {"expense",
            [](StoreContext& context, const QString& text) -> Entity* {
                auto* expense = context.create<Expense>(Instant::now(), text.isEmpty() ? 0 : 250000);
                expense->setSupplier(text);
                return expense;
            },
            [](StoreContext& context, Entity& record, bool createdHere, ShellLikeWindow& window) {
                return sheet(
                    new ExpenseEditor(static_cast<Expense&>(record), createdHere, context, &window.window));
            },
            [](QWidget& editor) { return static_cast<ExpenseEditor&>(editor).supplierField(); },
            [](StoreContext& context) { return texts(context, &Expense::supplier); }},
        {"receipt",
            [](StoreContext& context, const QString& text) -> Entity* {
                auto* payment = context.create<Payment>(Instant::now(), text.isEmpty() ? 0 : 250000);
                payment->setLabel(text);
                return payment;
            },
            [](StoreContext& context, Entity& record, bool createdHere, ShellLikeWindow& window) {
                return sheet(
                    new ReceiptEditor(static_cast<Payment&>(record), createdHere, context, &window.window));
            },
            [](QWidget& editor) { return static_cast<ReceiptEditor&>(editor).natureField(); },
            [](StoreContext& context) { return texts(context, &Payment::label); }},
        {"asset",
            [](StoreContext& context, const QString& text) -> Entity* {
                return context.create<FixedAsset>(text, text.isEmpty() ? 0 : 180000);
            },
            [](StoreContext& context, Entity& record, bool createdHere, ShellLikeWindow& window) {
                return sheet(new FixedAssetEditor(
                    static_cast<FixedAsset&>(record), createdHere, context, &window.window));
            },
            [](QWidget& editor) { return static_cast<FixedAssetEditor&>(editor).labelField(); },
            [](StoreContext& context) { return texts(context, &FixedAsset::label); }},
        {"brand",
            [](StoreContext& context, const QString& text) -> Entity* { return context.create<Brand>(text); },
            [](StoreContext& context, Entity& record, bool createdHere, ShellLikeWindow& window) {
                return sheet(
                    new BrandEditor(context, static_cast<Brand&>(record), createdHere, &window.window));
            },
            [](QWidget& editor) {
                // The control is looked up by its key, and qobject_cast gives null if it turns out
                // to be something other than a line edit.
                return qobject_cast<QLineEdit*>(
                    static_cast<BrandEditor&>(editor).control(QStringLiteral("name")));
            },
            [](StoreContext& context) { return texts(context, &Brand::name); }},
        {"company",
            [](StoreContext& context, const QString& text) -> Entity* {
                // Nothing is created here: the text goes into the company that EditorStore saved
                // in its constructor. first() relies on that record being there.
                Company* company = context.fetch<Company>().first();
                company->setTradeName(text);
                return company;
            },
            [](StoreContext& context, Entity&, bool, ShellLikeWindow& window) {
                // The record and `createdHere` are ignored, since the view is given the context
                // alone.
                return placed(new CompanySettingsView(context), window);
            },
            [](QWidget& editor) {
                return qobject_cast<QLineEdit*>(
                    static_cast<CompanySettingsView&>(editor).form()->control(QStringLiteral("tradeName")));
            },
            [](StoreContext& context) { return texts(context, &Company::tradeName); }, false},
    };
    return kinds;
}

// Works through key events because QLineEdit emits textEdited for typing but not for setText().
// The old text is selected and erased first, so "Avant" becomes empty and then "Atelier Nord", not
// a mix of both.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Emits the signal by hand, so its receivers react while the application's real state stays as it
// was. Directly connected slots have finished when this returns, which lets a test read the file
// on its next line.
void deactivateApplication()
{
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
}

// The store's message, in the window's alert, the sheet's own alert or the sheet's error line.
bool failureShown(QWidget& editor, const QString& text)
{
    // Both the alert and its message are optional. A missing message counts as an empty string,
    // which cannot contain the text looked for as long as that text is not empty itself.
    if (PremiumAlertHost* host = PremiumAlertHost::find(&editor)) {
        if (const auto& shown = host->center().current();
            shown && shown->message.value_or(QString()).contains(text))
            return true;
    }
    // An editor placed in the window shows it over the whole window, as its leave does.
    for (QWidget* root : {&editor, editor.window()})
        for (PremiumAlertModifier* alert : root->findChildren<PremiumAlertModifier*>())
            if (alert->isPresented() && alert->request().message.value_or(QString()).contains(text))
                return true;
    // Visibility is part of the test, so an error line that is filled in but hidden does not count
    // as shown.
    for (QLabel* label : editor.findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(text)) return true;
    return false;
}

// A store file holding a company, opened as the program opens it, and a window as the shell's. Each
// kind of editor gets one of its own.
struct EditorStore {
    EditorStore()
    {
        path = folder.filePath(QStringLiteral("Zurevi.store"));
        context = std::move(*StoreContext::open(path));
        // Saved before an editor opens, so the file can already be read by a second context and
        // the company entry has a record to edit.
        context->create<Company>()->setName(QStringLiteral("Atelier Lune"));
        EXPECT_TRUE(context->save());
        // Set up before any editor opens, since failureShown looks first for a host reachable from
        // the editor.
        premiumAlertHost(window.window.centralWidget());
    }
    // What a second program reading the file finds.
    QStringList stored(const EditorKind& kind)
    {
        // Opens the same path in a new context while the first stays open, so changes still held
        // only in memory do not show. A file that cannot be opened gives one entry, "unreadable",
        // and not an empty list: otherwise the checks for an empty list would pass on a broken
        // file.
        auto reader = StoreContext::open(path);
        return reader ? kind.stored(**reader) : QStringList{QStringLiteral("unreadable")};
    }

    // The order of the members matters, as they are destroyed from last to first: the window with
    // any editor left in it, then the context those editors use, then the folder with the file.
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<StoreContext> context;
    ShellLikeWindow window{QSize(1180, 820)};
};

struct EditorsAutoSave : ::testing::Test {
    // Animations are switched off before any editor is made, so the checks on what is visible do
    // not depend on a movement still under way.
    void SetUp() override
    {
        registerApplicationFonts();
        SpringValue::setAnimationsEnabled(false);
    }
};

} // namespace

// The pause is long here: what reaches the file comes from the loss of focus (tests/UI/AutoSaveTest.cpp
// holds the pause itself to its length).
TEST_F(EditorsAutoSave, TypedTextReachesTheFileWhenTheWindowLosesFocusAndTheEditorStaysOpen)
{
    const AutoSave::PauseOverride pause(60000);
    for (const EditorKind& kind : editorKinds()) {
        SCOPED_TRACE(kind.name);
        EditorStore store;
        // Saved under "Avant" first, so the file holds an old text that can be told from the new
        // one.
        Entity* record = kind.make(*store.context, QStringLiteral("Avant"));
        ASSERT_TRUE(store.context->save());
        QWidget* editor = kind.open(*store.context, *record, false, store.window);
        QLineEdit* field = kind.field(*editor);
        ASSERT_TRUE(field);
        type(field, QStringLiteral("Atelier Nord"));
        auto* autoSave = editor->findChild<AutoSave*>();
        ASSERT_TRUE(autoSave);
        // Typing must have left a save waiting with the old text still in the file. Without these
        // two checks, a write at each key would pass the rest of the test as well.
        EXPECT_TRUE(autoSave->isPending());
        EXPECT_TRUE(store.stored(kind).contains(QStringLiteral("Avant")));

        // No events are processed between this and the next check, so the save has to be complete
        // before the signal returns.
        deactivateApplication();
        EXPECT_TRUE(store.stored(kind).contains(QStringLiteral("Atelier Nord")));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(store.context->hasChanges());
        // Deleted while the store is still alive, because the editor works on its context and the
        // store ends with this round.
        delete editor;
    }
}

// A record made for this opening and still blank is never written, and its close takes it out.
TEST_F(EditorsAutoSave, ANewBlankRecordIsNotWrittenAndItsCloseLeavesNothing)
{
    const AutoSave::PauseOverride pause(60000);
    for (const EditorKind& kind : editorKinds()) {
        if (!kind.screensMakeBlankRecords) continue;
        SCOPED_TRACE(kind.name);
        EditorStore store;
        // Not saved, unlike in the other tests: the record exists only in the context, and the
        // file holds just the company.
        Entity* record = kind.make(*store.context, QString());
        QWidget* editor = kind.open(*store.context, *record, true, store.window);
        // A click without typing is enough to make a save pending. The blank record therefore has
        // to be held back when the save runs, not by never asking for one.
        QTest::mouseClick(kind.field(*editor), Qt::LeftButton);
        ASSERT_TRUE(editor->findChild<AutoSave*>()->isPending());
        deactivateApplication();
        EXPECT_TRUE(store.stored(kind).isEmpty());

        // The kinds left in this loop open as dialogs, so reject() closes them as a cancel would.
        // The context must then have no changes: the record created above has been withdrawn, not
        // merely left unsaved.
        qobject_cast<QDialog*>(editor)->reject();
        EXPECT_FALSE(editor->isVisible());
        EXPECT_FALSE(store.context->hasChanges());
        EXPECT_TRUE(store.stored(kind).isEmpty());
        delete editor;
    }
}

// A save the store refuses is shown as the editor's own close shows it; the editor stays, and the
// typed text stays in it for the next try.
TEST_F(EditorsAutoSave, AFailedSaveIsShownAndTheEditorKeepsWhatWasTyped)
{
    // Fixes the language for the whole test, so the message worked out here and the one the editor
    // shows are in the same words.
    AppLanguage::Override french(AppLanguage::french);
    const AutoSave::PauseOverride pause(60000);
    for (const EditorKind& kind : editorKinds()) {
        SCOPED_TRACE(kind.name);
        EditorStore store;
        Entity* record = kind.make(*store.context, QStringLiteral("Avant"));
        ASSERT_TRUE(store.context->save());
        // Built outside the context, so the store does not know this client. It is declared after
        // the store and destroyed before it, one more reason for the rollback at the end of the
        // round.
        Client stranger(QStringLiteral("Hors du magasin"));
        store.context->create<Document>()->setClient(&stranger); // the store refuses to write this reference
        // This first refusal supplies the error whose message is looked for below. The offending
        // document stays in the context, so the editor's own save meets the same refusal.
        const auto refused = store.context->save();
        ASSERT_FALSE(refused);
        QWidget* editor = kind.open(*store.context, *record, false, store.window);
        type(kind.field(*editor), QStringLiteral("Atelier Nord"));
        deactivateApplication();
        // Runs the events already posted, so an alert that is put up through the event loop is
        // there before it is looked for.
        QApplication::processEvents();
        EXPECT_TRUE(failureShown(*editor, message(refused.error())));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(store.stored(kind).contains(QStringLiteral("Avant")));
        EXPECT_EQ(kind.field(*editor)->text(), QStringLiteral("Atelier Nord"));
        store.context->rollback(); // the window's teardown has nothing left to refuse
        delete editor;
    }
}

// The draft of the report: a title and a line, the program killed a minute later. The pause wrote both,
// and nothing was numbered.
TEST_F(EditorsAutoSave, TheTypingPauseSavesTheDocumentDraftLinesAndAll)
{
    // Short enough for the real timer to run out during the wait below; nothing here signals a
    // loss of focus.
    const AutoSave::PauseOverride pause(20);
    // The document must stay first in the table: the casts to Document and DocumentEditor below
    // are unchecked.
    const EditorKind& kind = editorKinds().first();
    EditorStore store;
    auto* draft = static_cast<Document*>(kind.make(*store.context, QString()));
    ASSERT_TRUE(store.context->save());
    auto* editor = static_cast<DocumentEditor*>(kind.open(*store.context, *draft, false, store.window));
    // Added before the title is typed, so the line and the title both have to be in the file for
    // the wait to succeed.
    editor->addLine();
    type(kind.field(*editor), QStringLiteral("Refonte du site"));
    // qWaitFor runs the event loop, without which the timer could not fire, and asks again until
    // the answer is true or five seconds have passed.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // A new reader for each try, since one opened earlier could go on showing what it had
            // already loaded.
            auto reader = StoreContext::open(store.path);
            if (!reader) return false;
            const QList<Document*> documents = (*reader)->fetch<Document>();
            // The size is compared first, so first() is never called on an empty list. An absent
            // number shows that the saved document is still a draft.
            return documents.size() == 1 && documents.first()->title() == QStringLiteral("Refonte du site")
                && documents.first()->lines().size() == 1 && !documents.first()->number();
        },
        5000));
    EXPECT_TRUE(editor->isVisible());
}
