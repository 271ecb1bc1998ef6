/*
 * Builds the drivers with which the benchmark works the program's editing sheets and search
 * fields, section by section. A sheet driver goes through steps in a fixed order: make sure a
 * record exists, open the sheet and hand it to the bench's callback, type according to a turn
 * number, save, then check that the result landed. Sheets reach the callback in two ways, through
 * a replaced `runSheet` hook for views that run them modally, or by being looked up once shown.
 * Odd turns add or switch something on and even turns mostly undo it, so turns have to count up
 * from 1 without gaps. Some drivers carry state from one step to a later one, such as the expense
 * id kept for the series check.
 */
#include "SectionSheets.h"

#include "Accounting/Bank/views/BankAccountSheet.h"
#include "Accounting/Bank/views/BankColumnMappingSheet.h"
#include "Accounting/Bank/views/BankView.h"
#include "Accounting/Export/views/AccountPlanView.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/FixedAssetEditor.h"
#include "Accounting/views/FixedAssetsView.h"
#include "Accounting/views/ReceiptEditor.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterLists.h"
#include "Documents/Editor/SavedSubjects.h"
#include "Documents/views/CatalogSheets.h"
#include "Documents/views/CatalogView.h"
#include "Documents/views/DocumentSubjects.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/DecodingPool.h"
#include "Foundation/WorkerPool.h"
#include "Model/BankAccountProfile.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/InfoField.h"
#include "Model/Memo.h"
#include "Model/RecurringExpense.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Model/TimeEntry.h"
#include "Office/views/LinkEditor.h"
#include "Office/views/LinksInfoView.h"
#include "Office/views/MemosView.h"
#include "Office/views/TaskEditor.h"
#include "Office/views/TasksView.h"
#include "Office/views/TimeEntryEditor.h"
#include "Office/views/TimeView.h"
#include "Parties/views/CardList.h"
#include "Parties/views/ClientEditor.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/ContactEditor.h"
#include "Parties/views/ContactsView.h"
#include "Settings/views/BrandEditor.h"
#include "Settings/views/BrandsCard.h"
#include "Settings/views/CompanyForm.h"
#include "Settings/views/CompanySettingsView.h"
#include "Settings/views/LockPasswordSheet.h"
#include "Settings/views/PreferencesView.h"
#include "Shop/views/ShopConnectionSheet.h"
#include "Shop/views/ShopConnectionsSection.h"
#include "UI/CircleIconButton.h"
#include "UI/EditorToolbar.h"
#include "UI/SwitchToggle.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QThreadPool>
#include <algorithm>

namespace tavolin::bench {

// Replaces a view's modal runner, so a sheet that would block in its own event loop is shown,
// worked by the bench and closed within the call. It has to be installed before the action that
// opens the sheet, and it stays in the view afterwards because nothing here puts the former runner
// back.
void runSheetsWith(std::function<void(QDialog&)>& runSheet, const WhileOpen& whileOpen)
{
    // The callback is captured by copy: the hook lives in the view after this function has
    // returned, when a reference to the argument could dangle.
    runSheet = [whileOpen](QDialog& sheet) {
        sheet.show();
        holdingFailure([&] { whileOpen(sheet); });
        // A save normally closes the sheet itself, so the reject is for one still showing, for
        // instance after a step that did not save. The sheet is used by reference here and must
        // therefore outlive the callback, unlike in `whileShown`.
        if (sheet.isVisible()) sheet.reject();
    };
}

// The counterpart of `runSheetsWith` for sheets that open without blocking: the caller has already
// opened the sheet and passes the pointer it found. A null pointer fails the set-up, which lets
// callers hand over the result of a lookup unchecked.
void whileShown(QWidget* sheet, const WhileOpen& whileOpen)
{
    require(sheet, "the sheet never opened");
    // The callback may save and close the sheet, and closing may destroy it. The guarded pointer
    // turns null in that case, so the line after the callback does not touch a dead object.
    QPointer<QWidget> kept(sheet);
    whileOpen(*sheet);
    // The cast gives null both for a destroyed sheet and for a widget that is no dialog, so an
    // editor embedded in a screen is left as it is.
    if (auto* dialog = qobject_cast<QDialog*>(kept.data()); dialog && dialog->isVisible()) dialog->reject();
    // Carries out pending `deleteLater` calls now instead of on a later return to the event loop.
    // A closed sheet still waiting for deletion could otherwise be the one that the `findChild` in
    // `whenOpened` returns on the next opening, hiding the new sheet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// A key typed at the end of the field's text (or at its start) on odd turns, and the character it
// typed taken away again on even ones.
void typeOrErase(QLineEdit* field, int turn, bool atStart, Qt::Key key)
{
    require(field, "the sheet has no such field");
    field->setFocus();
    // The cursor is placed anew on each call, and without a selection, so the erasing key removes
    // exactly the character typed the turn before, wherever the cursor was left.
    if (atStart)
        field->home(false);
    else
        field->end(false);
    // With "Relancer" in the field and the key at the end, turn 1 gives "Relancerx" and turn 2
    // gives "Relancer" again. The text thus changes on each turn without growing. Starting on an
    // even turn would eat a character of the original text.
    if (turn % 2)
        QTest::keyClick(field, key);
    else
        QTest::keyClick(field, atStart ? Qt::Key_Delete : Qt::Key_Backspace);
}

} // namespace

// Leaves a lower-case "x" at the end after an odd turn, since the key is sent without modifiers.
// Several `landed` checks below look for that very character.
void typeInto(QLineEdit* field, int turn)
{
    typeOrErase(field, turn, false, Qt::Key_X);
}

// The digit goes in front of the text, where it changes the value of an amount whatever decimals
// follow: "50,00" becomes "150,00" on turn 1 and "50,00" again on turn 2.
void typeDigitInto(QLineEdit* field, int turn)
{
    typeOrErase(field, turn, true, Qt::Key_1);
}

void typeDate(QDateTimeEdit* field, const QDate& day)
{
    // The date field is a composite widget, and the mouse has to hit the line edit inside it. A
    // null field and a field without a line edit end in the same set-up failure.
    auto& line = required(field ? field->findChild<QLineEdit*>() : nullptr, "the sheet has no date field");
    // The click lands near the left edge, where the day stands in a day-first format, so typing
    // starts in that section and not in the month or year.
    QTest::mouseClick(&line, Qt::LeftButton, {}, QPoint(6, line.height() / 2));
    // The keys go to whichever widget the click gave the focus, since the inner line edit can pass
    // the focus on to the date field around it. 5 March 2026 is typed as "05/03/2026", so the
    // field must show its date in that order.
    QTest::keyClicks(QApplication::focusWidget(), day.toString(QStringLiteral("dd/MM/yyyy")));
    // A date field can refuse or adjust keys, for example outside its allowed range, so the result
    // is compared with the wanted day at once.
    require(field->date() == day, "the day typed did not take");
}

namespace {

// Hands the sheet of type `Sheet` that `click` opens under `parent` (with `open()`, which returns at
// once, or later) to the bench; the set-up fails when it never opens.
template <typename Sheet>
void whenOpened(QWidget& parent, const std::function<void()>& click, const WhileOpen& whileOpen)
{
    click();
    // A sheet shown at once is handed over before its first paint, which the bench then waits for.
    QPointer<Sheet> sheet = parent.findChild<Sheet*>();
    // A sheet that is already visible skips the wait, as waiting would process events and let the
    // first paint happen before the bench is watching.
    if (!sheet || !sheet->isVisible()) {
        // The lookup is repeated on each check because the sheet may not exist yet when the click
        // returns. If none turns up, the pointer is still null and `whileShown` reports the
        // failure.
        runUntil([&] {
            sheet = parent.findChild<Sheet*>();
            return sheet && sheet->isVisible();
        });
    }
    whileShown(sheet.data(), whileOpen);
}

// An office record's sheet (tasks, links, time), saved by its button.
void officeSave(QWidget& sheet)
{
    // The click takes the same path as the user's, and a disabled button ignores `click()`. The
    // typing therefore has to leave the editor in a state that can be saved.
    sheetAs<OfficeEditor>(sheet).toolbar()->saveButton()->click();
}

// Turns a fill function into a `prepare` step. The function is copied into the step, which runs
// long after this call has returned, and it may be left empty for a record that needs no fields
// set.
template <typename T> std::function<void(RunningProgram&)> recordMade(std::function<void(T&)> fill = {})
{
    return [fill](RunningProgram& program) { firstOrMade<T>(program.context(), fill); };
}

// The sheet of a section whose screen runs it through `runSheet`, opened by `edit` on the first record
// of its kind (made with `fill` when there is none), typed into its `field`, saved by `save`.
template <typename View, typename Record, typename Editor, typename Field>
SheetDriver modalSheet(
    void (*edit)(View&, Record*), void (*fill)(Record&), Field field, void (*save)(QWidget&))
{
    // `edit`, `fill` and `save` are plain function pointers, so the lambdas passed for them must
    // capture nothing. `field` is a pointer to the editor's accessor and is called again on each
    // turn, on the sheet then open, so no widget is kept between openings.
    return SheetDriver{
        .prepare = [fill](RunningProgram& program) { firstOrMade<Record>(program.context(), fill); },
        .open =
            [edit](RunningProgram& program, const WhileOpen& whileOpen) {
                auto& view = screenOf<View>(program);
                // This has to come before `edit`, which runs the sheet through the hook; with the
                // view's own runner the call would block until a user closed the sheet.
                runSheetsWith(view.runSheet, whileOpen);
                // `first()` requires a non-empty list, which the `prepare` step above sees to. The
                // record is fetched again on each opening and not held by the driver.
                edit(view, program.context().fetch<Record>().first());
            },
        .type = [field](QWidget& sheet, int turn) { typeInto((sheetAs<Editor>(sheet).*field)(), turn); },
        .save = save};
}

// The sheet of a register's first row, opened as a click on the row opens it.
template <typename View, typename Shown>
void openRegisterRow(RunningProgram& program, Shown shown, const WhileOpen& whileOpen)
{
    auto& view = screenOf<View>(program);
    // Emitting the list's signal runs the view's own handler for a click on the edit part of row
    // 0, without needing mouse coordinates. The register must already hold a row.
    Q_EMIT view.list()->rowActivated(0, RowPart::edit);
    // The accessor is called after the signal, as the view has no sheet to give before. A handler
    // that opened nothing and leaves the accessor null makes the set-up fail here.
    whileShown((view.*shown)(), whileOpen);
}

// The sheet of a register's first row, typed into its `field` and saved by its button.
template <typename View, typename Editor, typename Shown, typename Field>
SheetDriver registerSheet(Shown shown, Field field)
{
    // No `prepare` step is given, so unlike `modalSheet` this driver relies on the register having
    // a first row already.
    return SheetDriver{
        .open = [shown](RunningProgram& program,
                    const WhileOpen& whileOpen) { openRegisterRow<View>(program, shown, whileOpen); },
        .type = [field](QWidget& sheet, int turn) { typeInto((sheetAs<Editor>(sheet).*field)(), turn); },
        .save = [](QWidget& sheet) { sheetAs<Editor>(sheet).save(); }};
}

// Two different numbers, so that consecutive turns change the field: turn 1 takes index 1, the one
// beginning FR14, and turn 2 takes index 0, beginning FR76.
const QString iban[]
    = {QStringLiteral("FR7630006000011234567890189"), QStringLiteral("FR1420041010050500013M02606")};

// The company form of the settings section.
CompanyForm& companyForm(RunningProgram& program)
{
    return required(screenOf<CompanySettingsView>(program).form(), "the settings show no company form");
}

// The chart of accounts opened from the accounting card of the company form, by its button when the
// card shows one, else by the call that button makes.
void openAccountPlan(RunningProgram& program, const WhileOpen& whileOpen)
{
    CompanyForm& form = companyForm(program);
    // The sheet is looked for under the main window and not under the form. The click function may
    // hold `form` by reference because `whenOpened` calls it before returning.
    whenOpened<AccountPlanView>(
        *program.app->window(),
        [&form] {
            for (auto* button : form.findChildren<QPushButton*>()) {
                // Matching on a part of the label, in either case, finds the button under
                // different wordings. The visibility test passes over buttons that the form holds
                // but does not currently show.
                if (button->isVisible()
                    && button->text().contains(QStringLiteral("plan"), Qt::CaseInsensitive)) {
                    // Returning right after the click keeps a second matching button, or the
                    // direct call below, from opening the chart twice.
                    button->click();
                    return;
                }
            }
            // The hook may be unset, so it is tested before the call; an empty one ends in a
            // readable set-up failure.
            require(bool(form.showAccountPlan), "the company form offers no chart of accounts");
            form.showAccountPlan(&form);
        },
        whileOpen);
}

// A statement whose title row the program does not recognise, with a line of its own for each turn:
// the import asks for its columns.
QString statementNeedingColumns(RunningProgram& program)
{
    // The counter lasts for the whole run, so a later statement neither overwrites an earlier file
    // nor repeats its lines: the first call writes releve-1.csv with "CB BOULANGERIE 1", the
    // second releve-2.csv with "CB BOULANGERIE 2".
    static int written = 0;
    const QString path = program.folder.filePath(QStringLiteral("releve-%1.csv").arg(++written));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly), "the statement could not be written");
    // The layout is tied to the "bank-columns" driver: the column titles stand on the second row,
    // which that driver types as the title row, and two movements follow, which it expects as a
    // message starting with "2 ". One `arg` call fills both `%1` marks.
    file.write(QStringLiteral(
        "Compte courant n° 0001234567\nQuand;Quoi;Combien\n15/03/2026;CB BOULANGERIE %1;-12,50\n"
        "16/03/2026;VIR CLIENT %1;480,00\n")
                   .arg(written)
                   .toUtf8());
    // The file is closed as the function returns, so its contents are written out before the
    // caller passes the path to the import.
    return path;
}

// The online-sales screen's shops, with one shop already connected (its key kept in the stand-in for the
// secrets that the benchmark program installs: the desktop's secret service is not reached).
ShopConnectionsSection& shopsOf(RunningProgram& program)
{
    return required(program.screen()->findChild<ShopConnectionsSection*>(), "the section shows no shops");
}

// The shop is kept in the settings the program reads, its own.
void connectShop(RunningProgram& program)
{
    // No request leaves the machine: every one fails at once as a network failure would.
    struct NoNetwork final : ShopTransport {
        void send(const ShopRequest&, QObject* context, std::function<void(ShopReply)> done) override
        {
            // The failure is queued and not delivered inside `send`, so callers see it arrive
            // later, as a real reply would. Qt drops the queued call if `context` is destroyed in
            // the meantime.
            QMetaObject::invokeMethod(
                context, [done] { done(std::unexpected(ShopError::network(QStringLiteral("bench")))); },
                Qt::QueuedConnection);
        }
    };
    // The transport is put in place before the shop is stored, so nothing that reacts to a
    // connected shop can find the real one.
    ShopTransport::setShared(std::make_shared<NoNetwork>());
    ShopConnection shop = ShopConnection::makeNew();
    // This has to be the name that `shopName` gives for an even turn, since erasing the typed
    // character brings the sheet back to it.
    shop.name = QStringLiteral("Boutique Lumière");
    shop.address = QStringLiteral("https://boutique.atelier-lumiere.fr");
    ShopConnection::saveAll({shop}, program.defaults);
    bool kept = false;
    QObject owner;
    ShopKeychain::save(ShopCredentials{QStringLiteral("ck_bench"), QStringLiteral("cs_bench")}, shop.id,
        &owner, [&kept](std::expected<void, KeychainError> written) { kept = written.has_value(); });
    // The write reports back through a callback, which sets the local `kept`, so the function
    // waits here before its locals go away. A refused write leaves `kept` false and ends as a
    // set-up failure.
    require(runUntil([&kept] { return kept; }), "the shop's key could not be kept");
}

// The name expected in the settings after a turn: "Boutique Lumièrex" after turn 1 and "Boutique
// Lumière" after turn 2, matching what `typeInto` does to the name field.
QString shopName(int turn)
{
    return QStringLiteral("Boutique Lumière") + (turn % 2 ? QStringLiteral("x") : QString());
}

// Set while typing and read by the `landed` check, when the sheet may already be gone. While it is
// empty it equals no id, so the check finds no series.
std::optional<QString> expenseInSeries; // the expense the series driver opened, by id

} // namespace

// Starts from the sheets of the documents sections, adds those of the other sections and returns
// them all in section order. The drivers keep no pointer to a view or record: they look these up
// again on each step, which keeps them valid across screen changes.
QList<NamedSheet> sectionSheets()
{
    QList<NamedSheet> sheets = documentSheets();
    sheets << NamedSheet{QStringLiteral("tasks"), AppSection::tasks,
        modalSheet<TasksView, TaskItem, TaskEditor>([](TasksView& view, TaskItem* task) { view.edit(task); },
            [](TaskItem& task) { task.setTitle(QStringLiteral("Relancer")); }, &TaskEditor::titleField,
            officeSave)};
    sheets << NamedSheet{QStringLiteral("links"), AppSection::links,
        modalSheet<LinksInfoView, ServiceLink, LinkEditor>(
            [](LinksInfoView& view, ServiceLink* link) { view.editLink(link); },
            [](ServiceLink& link) { link.setName(QStringLiteral("Impôts")); }, &LinkEditor::nameField,
            officeSave)};
    // This sheet comes from the same screen and the same `runSheet` hook as the links sheet, but
    // edits another kind of record.
    sheets << NamedSheet{QStringLiteral("links-info"), AppSection::links,
        modalSheet<LinksInfoView, InfoField, InfoEditor>(
            [](LinksInfoView& view, InfoField* info) { view.editInfo(info); },
            [](InfoField& info) {
                info.setLabel(QStringLiteral("Code client URSSAF"));
                info.setValue(QStringLiteral("117 000 123 456"));
            },
            &InfoEditor::labelField, officeSave)};
    sheets << NamedSheet{QStringLiteral("time"), AppSection::time,
        modalSheet<TimeView, TimeEntry, TimeEntryEditor>(
            [](TimeView& view, TimeEntry* entry) { view.edit(entry); },
            [](TimeEntry& entry) { entry.setTitle(QStringLiteral("Maquette")); },
            &TimeEntryEditor::titleField, officeSave)};
    sheets << NamedSheet{QStringLiteral("contacts"), AppSection::contacts,
        SheetDriver{.prepare
            = recordMade<Contact>([](Contact& contact) { contact.setName(QStringLiteral("Léa Martin")); }),
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    auto& view = screenOf<ContactsView>(program);
                    runSheetsWith(view.runSheet, whileOpen);
                    // The button wanted below belongs to the detail of a contact, so one has to be
                    // selected first; `prepare` has made sure that one exists.
                    view.select(program.context().fetch<Contact>().first()->id());
                    // Painting the window lets the newly selected detail be laid out and shown,
                    // without which the visibility test below could miss its button.
                    paintOnScreen(*program.app->window());
                    // "Modifier" in the contact's detail.
                    for (auto* button : view.findChildren<CircleIconButton*>()) {
                        // The button has no text to go by, so it is matched by its exact French
                        // tooltip, which has to follow any change of wording in the interface.
                        if (button->toolTip() == QStringLiteral("Modifier") && button->isVisible()) {
                            button->click();
                            // Leaving the loop at once matters: the list holds raw pointers, and a
                            // save made during the click may have rebuilt the detail they belong
                            // to.
                            return;
                        }
                    }
                    failSetUp(QStringLiteral("the contact shows no \"Modifier\""));
                },
            .type
            = [](QWidget& sheet,
                  int turn) { typeInto(sheetAs<ContactEditor>(sheet).field(QStringLiteral("name")), turn); },
            .save = [](QWidget& sheet) { sheetAs<ContactEditor>(sheet).save(); }}};
    // The memo's editor sits beside the list and saves a moment after the typing.
    sheets << NamedSheet{QStringLiteral("memos"), AppSection::memos,
        SheetDriver{.prepare = recordMade<Memo>([](Memo& memo) { memo.setTitle(QStringLiteral("Idées")); }),
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    auto& view = screenOf<MemosView>(program);
                    // Clearing the selection and painting first makes the next `select` a real
                    // change, even when the memo was still selected from the turn before.
                    view.select(std::nullopt);
                    paintOnScreen(*program.app->window());
                    view.select(program.context().fetch<Memo>().first()->id());
                    whileShown(view.editor(), whileOpen);
                },
            .type
            = [](QWidget& editor, int turn) { typeInto(sheetAs<MemoEditor>(editor).titleField(), turn); },
            .save = [](QWidget&) { runEventsFor(autoSavePauseMs + 50); }}};
    sheets << NamedSheet{QStringLiteral("clients"), AppSection::clients,
        SheetDriver{.open =
                        [](RunningProgram& program, const WhileOpen& whileOpen) {
                            auto& view = screenOf<ClientsView>(program);
                            runSheetsWith(view.runSheet, whileOpen);
                            // Stands in for a click on the first card. No record is made
                            // beforehand, so the list must already have one; on an empty model the
                            // index would be invalid.
                            Q_EMIT view.list()->cardActivated(view.list()->model()->index(0, 0));
                        },
            .type
            = [](QWidget& sheet,
                  int turn) { typeInto(sheetAs<ClientEditor>(sheet).field(QStringLiteral("name")), turn); },
            .save = [](QWidget& sheet) { sheetAs<ClientEditor>(sheet).save(); }}};
    sheets << NamedSheet{QStringLiteral("catalog"), AppSection::catalog,
        modalSheet<CatalogView, CatalogItem, CatalogEditor>(
            [](CatalogView& view, CatalogItem* item) { view.edit(item); },
            [](CatalogItem& item) { item.setLabel(QStringLiteral("Journée de conseil")); },
            &CatalogEditor::labelField, [](QWidget& sheet) { sheetAs<CatalogEditor>(sheet).save(); })};
    // An example added at each turn (the sheet stays open), then the sheet closed by its button.
    {
        // The starting count is written by `prepare` and read by `landed`, two closures stored
        // apart and run after this block has ended. Sharing ownership keeps it alive for both,
        // where a reference to a local would dangle.
        auto items = std::make_shared<qsizetype>(0);
        sheets << NamedSheet{QStringLiteral("catalog-examples"), AppSection::catalog,
            SheetDriver{.prepare
                = [items](RunningProgram& program) { *items = program.context().count<CatalogItem>(); },
                .open =
                    [](RunningProgram& program, const WhileOpen& whileOpen) {
                        auto& view = screenOf<CatalogView>(program);
                        runSheetsWith(view.runSheet, whileOpen);
                        view.showExamples();
                    },
                .type = [](QWidget&, int) {},
                .save =
                    [](QWidget& sheet) {
                        // One visible "Ajouter" is clicked per save, so one item is added per turn
                        // and nothing is undone on even turns. With 12 items counted in `prepare`,
                        // `landed` waits for 15 after turn 3, which holds only if `prepare` is not
                        // run again in between.
                        for (auto* button : sheet.findChildren<QPushButton*>()) {
                            if (button->isVisible() && button->text() == QStringLiteral("Ajouter")) {
                                button->click();
                                return;
                            }
                        }
                        failSetUp(QStringLiteral("the examples offer no \"Ajouter\""));
                    },
                .landed = [items](RunningProgram& program,
                              int turn) { return program.context().count<CatalogItem>() == *items + turn; }}};
    }
    // A saved subject renamed in the sheet, which saves the list as it closes.
    sheets << NamedSheet{QStringLiteral("catalog-subjects"), AppSection::catalog,
        SheetDriver{.prepare =
                        [](RunningProgram& program) {
                            StoreContext& context = program.context();
                            // A subject is added just when the list is empty, so repeated
                            // preparation does not pile up copies.
                            if (!SavedSubjects::subjects(context).isEmpty()) return;
                            SavedSubjects::add(context, QStringLiteral("Maintenance mensuelle"));
                            require(bool(context.save()), "the subject could not be saved");
                        },
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    auto& view = screenOf<CatalogView>(program);
                    runSheetsWith(view.runSheet, whileOpen);
                    view.showSubjects();
                },
            .type =
                [](QWidget& sheet, int turn) {
                    // The row fields are read from the open sheet on each turn, and the first one
                    // is edited because `landed` looks at the first saved subject.
                    const QList<QLineEdit*> rows = sheetAs<DocumentSubjectsSheet>(sheet).rowFields();
                    require(!rows.isEmpty(), "the sheet lists no subject");
                    typeInto(rows.first(), turn);
                },
            .save = [](QWidget& sheet) { sheetAs<DocumentSubjectsSheet>(sheet).closeSheet(); },
            .landed =
                [](RunningProgram& program, int turn) {
                    // Turn 1 expects "Maintenance mensuellex" and turn 2 the name without the "x",
                    // so the subject's original text must not itself end in that letter.
                    // `value(0)` gives an empty string for an empty list where indexing would be
                    // invalid.
                    return SavedSubjects::subjects(program.context()).value(0).endsWith(QLatin1Char('x'))
                        == bool(turn % 2);
                }}};
    sheets << NamedSheet{QStringLiteral("receipts"), AppSection::receipts,
        registerSheet<ReceiptsView, ReceiptEditor>(&ReceiptsView::sheet, &ReceiptEditor::natureField)};
    sheets << NamedSheet{QStringLiteral("expenses"), AppSection::expenses,
        registerSheet<ExpensesView, ExpenseEditor>(&ExpensesView::editor, &ExpenseEditor::supplierField)};
    // The first row's expense made monthly (a series begins) on odd turns, once again (the series
    // ends) on even ones, and saved.
    sheets << NamedSheet{QStringLiteral("expenses-series"), AppSection::expenses,
        SheetDriver{.open =
                        [](RunningProgram& program, const WhileOpen& whileOpen) {
                            openRegisterRow<ExpensesView>(program, &ExpensesView::editor, whileOpen);
                        },
            .type =
                [](QWidget& sheet, int turn) {
                    auto& editor = sheetAs<ExpenseEditor>(sheet);
                    // A locked expense is reported here, at the typing, instead of surfacing later
                    // as a save that fails to land.
                    require(!editor.isLocked(), "the first expense is locked by a closure");
                    // The id is noted as text before the save, since `landed` receives the program
                    // and the turn but not the sheet.
                    expenseInSeries = editor.expense().id().toString();
                    editor.setFrequency(turn % 2 ? PaymentFrequency::monthly : PaymentFrequency::once);
                },
            .save = [](QWidget& sheet) { sheetAs<ExpenseEditor>(sheet).save(); },
            .landed =
                [](RunningProgram& program, int turn) {
                    // Looks through the expenses of all the series for the noted id. After turn 1
                    // it has to be found and after turn 2 it has to be absent, so the result is
                    // compared with the parity of the turn.
                    bool inSeries = false;
                    for (const RecurringExpense* series : program.context().fetch<RecurringExpense>())
                        for (const QUuid& id : series->expenseIDs())
                            inSeries = inSeries || id.toString() == expenseInSeries;
                    return inSeries == bool(turn % 2);
                }},
        false};
    sheets << NamedSheet{QStringLiteral("assets"), AppSection::assets,
        SheetDriver{.prepare = recordMade<FixedAsset>([](FixedAsset& asset) {
                        asset.setLabel(QStringLiteral("Ordinateur"));
                        // Amounts are held in cents: 150000 is 1 500,00.
                        asset.setCostCents(150000);
                    }),
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    auto& view = screenOf<FixedAssetsView>(program);
                    // This view opens its editor without a `runSheet` hook, so the editor is
                    // fetched from the view afterwards and given to `whileShown`, which also
                    // closes it.
                    view.edit(*program.context().fetch<FixedAsset>().first());
                    whileShown(view.editor(), whileOpen);
                },
            .type
            = [](QWidget& sheet, int turn) { typeInto(sheetAs<FixedAssetEditor>(sheet).labelField(), turn); },
            .save = [](QWidget& sheet) { sheetAs<FixedAssetEditor>(sheet).save(); }}};
    sheets << NamedSheet{QStringLiteral("bank"), AppSection::bank,
        SheetDriver{.prepare = recordMade<BankAccountProfile>([](BankAccountProfile& profile) {
                        profile.setAccountName(QStringLiteral("Compte courant"));
                    }),
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    auto& view = screenOf<BankView>(program);
                    // The bench's callback is wrapped so that the sheet can be set up first. By
                    // this point `runSheetsWith` has shown the sheet, but no key has been typed
                    // yet.
                    runSheetsWith(view.runSheet, [whileOpen](QWidget& sheet) {
                        // No bank site is asked for its logo.
                        sheetAs<BankAccountSheet>(sheet).siteIconsPermitted = [] { return false; };
                        whileOpen(sheet);
                    });
                    // The account is opened by name, so the text has to be the one that `prepare`
                    // gives to a new profile.
                    view.editProfile(QStringLiteral("Compte courant"));
                },
            .type
            = [](QWidget& sheet, int turn) { sheetAs<BankAccountSheet>(sheet).typeIBAN(iban[turn % 2]); },
            .save = [](QWidget& sheet) { sheetAs<BankAccountSheet>(sheet).saveAndClose(); }}};
    // A statement picked for import whose columns the user gives: the sheet comes once a worker has
    // read the file, and its save imports the lines on a worker.
    sheets << NamedSheet{QStringLiteral("bank-columns"), AppSection::bank,
        SheetDriver{.open =
                        [](RunningProgram& program, const WhileOpen& whileOpen) {
                            auto& view = screenOf<BankView>(program);
                            // Tells an import that never asks for columns from one that does,
                            // since `importStatement` returns without saying so.
                            bool asked = false;
                            runSheetsWith(view.runSheet, [whileOpen, &asked](QWidget& sheet) {
                                asked = true;
                                whileOpen(sheet);
                            });
                            view.importStatement(statementNeedingColumns(program));
                            // Processing events here is what lets the worker's result arrive and
                            // the sheet open. The sheet runs inside that processing, so although
                            // `asked` is set before the callback, the wait ends after the bench
                            // has finished with the sheet.
                            require(runUntil([&asked] { return asked; }), "the columns were never asked for");
                        },
            .type =
                [](QWidget& sheet, int) {
                    // The titles stand on the second row, under the bank's own line: typed into the
                    // stepper's line, taken with Return.
                    auto* stepper = sheet.findChild<QSpinBox*>(QStringLiteral("headerRowStepper"));
                    // The stepper is found by its object name, and keys go to the line edit inside
                    // it. Either one missing ends in the same failure.
                    auto& line = required(stepper ? stepper->findChild<QLineEdit*>() : nullptr,
                        "the sheet has no title row's stepper");
                    line.setFocus();
                    // Without the selection the "2" would be added to the number already there: a
                    // 1 would become 12 or 21.
                    line.selectAll();
                    QTest::keyClicks(&line, QStringLiteral("2"));
                    QTest::keyClick(&line, Qt::Key_Return);
                    // Gives the sheet a moment to handle the new title row before the check and
                    // the save that follow.
                    runEventsFor(20);
                    // The stepper counts rows from 1 and `headerRow()` from 0, so the typed 2 is
                    // read back as 1.
                    require(sheetAs<ColumnMappingSheet>(sheet).headerRow() == 1,
                        "the title row typed did not take");
                },
            .save
            = [](QWidget& sheet) { sheetAs<ColumnMappingSheet>(sheet).toolbar()->saveButton()->click(); },
            .landed =
                [](RunningProgram& program, int) {
                    const auto& view = screenOf<BankView>(program);
                    // The import runs on a worker, so the result counts once `importing()` is
                    // false and a message is there; the message is tested before it is read. The
                    // space in "2 " keeps counts such as 20 from matching the two movements of the
                    // statement.
                    return !view.importing() && view.message()
                        && view.message()->startsWith(QStringLiteral("2 "));
                }}};
    // An online shop's name changed in its sheet, opened by the card's pencil.
    sheets << NamedSheet{QStringLiteral("sales-shop"), AppSection::sales,
        SheetDriver{.prepare = connectShop,
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    ShopConnectionsSection& shops = shopsOf(program);
                    require(!shops.cards().isEmpty(), "no shop card shows");
                    // The sheet is looked for under the shops section, the widget that also holds
                    // the cards, and the cards are asked for again when the click is made.
                    whenOpened<ShopConnectionSheet>(
                        shops,
                        [&shops] {
                            auto* pencil
                                = shops.cards().first()->findChild<CircleIconButton*>(QStringLiteral("edit"));
                            required(pencil, "the shop's card has no pencil").click();
                        },
                        whileOpen);
                },
            .type =
                [](QWidget& sheet, int turn) {
                    auto& shop = sheetAs<ShopConnectionSheet>(sheet);
                    // The kept key is read from the secrets first; the save waits for it.
                    require(runUntil([&shop] { return shop.form().canSave(); }),
                        "the shop's sheet never could save");
                    // Typing comes after the wait, so the kept key has already been read and the
                    // save button can take the click that follows.
                    typeInto(shop.nameField(), turn);
                },
            .save = [](QWidget& sheet) { sheetAs<ShopConnectionSheet>(sheet).saveButton()->click(); },
            .landed =
                [](RunningProgram& program, int turn) {
                    // The name is read back from the stored settings and not from the screen,
                    // which proves that the save was written. An empty list counts as not landed.
                    const QList<ShopConnection> shops = ShopConnection::loadAll(program.defaults);
                    return !shops.isEmpty() && shops.first().name == shopName(turn);
                }}};
    sheets << NamedSheet{QStringLiteral("settings"), AppSection::settings,
        SheetDriver{
            .prepare = recordMade<Brand>([](Brand& brand) { brand.setName(QStringLiteral("Norvane")); }),
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    auto& card
                        = required(program.screen()->findChild<BrandsCard*>(), "the settings show no brands");
                    // `edit` returns the sheet it opened, so no lookup is needed, and `whileShown`
                    // turns a null result into a set-up failure.
                    whileShown(card.edit(*program.context().fetch<Brand>().first()), whileOpen);
                },
            .type =
                [](QWidget& sheet, int turn) {
                    // The control is looked up by name as a general widget. If it is missing or no
                    // line edit, the cast gives null and `typeInto` reports it.
                    typeInto(
                        qobject_cast<QLineEdit*>(sheetAs<BrandEditor>(sheet).control(QStringLiteral("name"))),
                        turn);
                },
            .save = [](QWidget& sheet) { sheetAs<BrandEditor>(sheet).save(); }}};
    // The company form is the screen itself and saves a moment after the typing.
    sheets << NamedSheet{QStringLiteral("settings-company"), AppSection::settings,
        SheetDriver{.open
            = [](RunningProgram& program, const WhileOpen& whileOpen) { whileOpen(companyForm(program)); },
            .type =
                [](QWidget& form, int turn) {
                    // The callback was given the form directly, without `whileShown`, so nothing
                    // closes it between turns and the same field is typed into again.
                    typeInto(qobject_cast<QLineEdit*>(
                                 sheetAs<CompanyForm>(form).control(QStringLiteral("tradeName"))),
                        turn);
                },
            .save = [](QWidget&) { runEventsFor(autoSavePauseMs + 50); },
            .landed =
                [](RunningProgram& program, int turn) {
                    // The form is looked up again and its company read, so the check follows the
                    // model and not the text of the field. The trade name must not end in "x" of
                    // its own accord, or an even turn could not land.
                    return companyForm(program).company().tradeName().endsWith(QLatin1Char('x'))
                        == bool(turn % 2);
                }},
        false};
    // An account of the chart replaced by the accountant's own number, and the sheet closed by its
    // button, which saves.
    sheets << NamedSheet{QStringLiteral("settings-accountplan"), AppSection::settings,
        SheetDriver{.open = openAccountPlan,
            .type =
                [](QWidget& sheet, int turn) {
                    const QList<AccountRow*> rows = sheetAs<AccountPlanView>(sheet).rows();
                    require(!rows.isEmpty(), "the chart of accounts shows no row");
                    QLineEdit* field = rows.first()->field();
                    field->setFocus();
                    // The whole number is replaced, as a row may still show the override typed on
                    // the turn before.
                    field->selectAll();
                    // One digit is added to the default number, and it alternates so that each
                    // turn is a real change: a default of 606 becomes 6062 on turn 1 and 6061 on
                    // turn 2. Neither equals the default, so an override exists after any turn.
                    QTest::keyClicks(
                        field, rows.first()->key().defaultAccount().number + QString::number(turn % 2 + 1));
                    // Return finishes the edit in the field, so the new number is taken before the
                    // sheet is closed.
                    QTest::keyClick(field, Qt::Key_Return);
                },
            .save = [](QWidget& sheet) { sheetAs<AccountPlanView>(sheet).close(); },
            .landed =
                [](RunningProgram& program, int) {
                    // From the second turn on an override is there already, so its presence alone
                    // would prove nothing; the absence of unsaved changes shows that the closing
                    // has saved.
                    return !program.context().hasChanges()
                        && !companyForm(program).company().accountOverrides().isEmpty();
                }}};
    // The application lock switched on by its password on odd turns, off on even ones.
    sheets << NamedSheet{QStringLiteral("preferences-lock"), AppSection::preferences,
        SheetDriver{.open =
                        [](RunningProgram& program, const WhileOpen& whileOpen) {
                            auto& view = screenOf<PreferencesView>(program);
                            // One switch serves both directions: a click opens the password sheet
                            // to turn the lock on, and on the next turn to turn it off. The sheet
                            // is looked for under the view.
                            whenOpened<LockPasswordSheet>(
                                view, [&view] { QTest::mouseClick(view.lockToggle(), Qt::LeftButton); },
                                whileOpen);
                        },
            .type =
                [](QWidget& sheet, int) {
                    // The same password is typed on both kinds of turn, since the one set on turn
                    // 1 has to be given again on turn 2 for the lock to go off.
                    QTest::keyClicks(
                        sheetAs<LockPasswordSheet>(sheet).passwordField(), QStringLiteral("mot de passe"));
                },
            .save = [](QWidget& sheet) { sheetAs<LockPasswordSheet>(sheet).confirmButton()->click(); },
            .landed = [](RunningProgram& program,
                          int turn) { return program.app->lock().isEnabled() == bool(turn % 2); }}};
    // Groups the sheets by the order of the `AppSection` values. The sort must be stable, so that
    // sheets of one section keep the order in which they were added, such as "links" before
    // "links-info".
    std::stable_sort(sheets.begin(), sheets.end(),
        [](const NamedSheet& one, const NamedSheet& other) { return int(one.section) < int(other.section); });
    return sheets;
}

// Gives one driver per search field; it finds the field and passes it to `typing`. For a field
// inside a sheet, `typing` runs while the sheet is open, and the sheet is closed once it returns.
QList<SearchDriver> sectionSearches()
{
    // Searches the screen currently shown, so the program must already be on the driver's section;
    // the same function then serves links, contacts, memos and clients.
    const auto windowSearch = [](RunningProgram& program, const std::function<void(QLineEdit&)>& typing) {
        typing(*required(program.screen()->findChild<WindowSearchField*>(), "the screen has no search field")
                    .lineEdit());
    };
    // Quotes and invoices are both shown by the documents view, which gives access to its search
    // field itself.
    const auto documentsSearch = [](RunningProgram& program, const std::function<void(QLineEdit&)>& typing) {
        typing(*screenOf<DocumentsView>(program).searchField());
    };
    return {
        {QStringLiteral("links"), AppSection::links, windowSearch},
        {QStringLiteral("contacts"), AppSection::contacts, windowSearch},
        {QStringLiteral("memos"), AppSection::memos, windowSearch},
        {QStringLiteral("quotes"), AppSection::quotes, documentsSearch},
        {QStringLiteral("invoices"), AppSection::invoices, documentsSearch},
        {QStringLiteral("clients"), AppSection::clients, windowSearch},
        // The banks of the account's sheet.
        {QStringLiteral("bank-account"), AppSection::bank,
            [](RunningProgram& program, const std::function<void(QLineEdit&)>& typing) {
                auto& view = screenOf<BankView>(program);
                // The hook goes in before `editProfile` opens the sheet. `typing` is copied into
                // it, because the hook remains in the view after this driver has returned.
                runSheetsWith(view.runSheet, [typing](QWidget& sheet) {
                    sheetAs<BankAccountSheet>(sheet).siteIconsPermitted = [] { return false; };
                    auto* search = sheet.findChild<QLineEdit*>(QStringLiteral("bankSearch"));
                    // The field is found by its object name and must also be visible, as keys are
                    // meant for a search the user could reach in this state of the sheet.
                    require(search && search->isVisible(), "the account's sheet shows no bank search");
                    typing(*search);
                });
                // A name that the drivers here give to no profile, unlike the "Compte courant" of
                // the "bank" sheet.
                view.editProfile(QStringLiteral("Compte de recherche"));
            }},
        // The uses of the chart of accounts.
        {QStringLiteral("settings-accountplan"), AppSection::settings,
            [](RunningProgram& program, const std::function<void(QLineEdit&)>& typing) {
                openAccountPlan(program,
                    [typing](QWidget& sheet) { typing(*sheetAs<AccountPlanView>(sheet).searchField()); });
            }},
    };
}

} // namespace tavolin::bench
