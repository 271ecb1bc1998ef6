/*
 * Drives the time tracking screen as a user would and checks what reaches the store, the header
 * totals and the invoice made from the entries. In the fixture's tests the view, the timer
 * commands and the checks all work on one store context. Dialogs go through the view's runSheet
 * hook: a test sets the hook, then calls edit() or addManualEntry(), and the hook works the sheet.
 * Client names are read by a worker, so the tests wait before they compare group titles or picker
 * texts. The last test does without the fixture because it needs a store opened again from disk.
 */
#include "Office/views/TimeView.h"

#include "App/LaunchOptions.h"
#include "App/OfficeStartup.h"
#include "App/ShellStore.h"
#include "App/ShortcutActions.h"
#include "App/StartupTasks.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/TimeEntry.h"
#include "Office/TimeTracking.h"
#include "Office/views/TimeEntryEditor.h"
#include "OfficeTestSupport.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/EditorToolbar.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/NumberFields.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;
using tavolin::testing::workersSettle;

namespace {
class TimeScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The setting is static, so it outlives the test and has to be set before a view is built.
        // With it off, labels and screenshots need not wait for a value to finish moving.
        SpringValue::setAnimationsEnabled(false);
        company = context->create<Company>();
        company->setName(QStringLiteral("Claire Dumas"));
        company->setLegalSuffix(QStringLiteral("EI"));
        company->setSiren(QStringLiteral("123456789"));
        company->setSiret(QStringLiteral("12345678900012"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("60200"));
        company->setCity(QStringLiteral("Compiègne"));
        company->setEmail(QStringLiteral("claire@dumas.example"));
        // 400 days back, well before the oldest entry made in these tests, which starts 72 hours
        // ago.
        company->setActivityStart(Instant::now().addingSeconds(-400 * 86400.0));
        client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
        client->setEmail(QStringLiteral("contact@atelier-nord.example"));
        client->setAddressLine1(QStringLiteral("12 quai de l'Oise"));
        client->setPostalCode(QStringLiteral("60200"));
        client->setCity(QStringLiteral("Compiègne"));
        // Later checks expect hasChanges() to be false once a sheet has closed, which needs the
        // company and client to be saved first. A failed assertion here also keeps the test body
        // from running.
        ASSERT_TRUE(context->save());
    }
    // Creates an entry that already has an end: hoursAgo 72 and hours 2.5 give a start 72 hours
    // back and an end 69.5 hours back. Keep hours below hoursAgo, or the end falls in the future.
    // The entry is always given to the fixture's client, and the caller has to save the context.
    TimeEntry* finished(
        const QString& title, double hoursAgo, double hours, qint64 rate, bool billable = true)
    {
        const Instant start = Instant::now().addingSeconds(-hoursAgo * 3600);
        auto* entry = context->create<TimeEntry>(title, start, start.addingSeconds(hours * 3600));
        entry->setClientID(client->id());
        entry->setHourlyRateCents(rate);
        entry->setIsBillable(billable);
        return entry;
    }

    // Declared first, so destroyed last: company and client point to records obtained from this
    // context and are not deleted here.
    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
    Company* company = nullptr;
    Client* client = nullptr;
    MemoryDefaults defaults;
    // Built with defaults, so it has to stay declared after it; members are initialised in the
    // order of declaration.
    AppNavigation navigation{{}, defaults};
};
} // namespace

TEST_F(TimeScreen, ATimerStartedFromTheCommandLineBecomesAnInvoiceLineWithItsDurationAndRate)
{
    tavolin::testing::ShellLikeWindow shell(QSize(1100, 820));
    auto* view = new TimeView(*context, &navigation);
    shell.place(view);
    // Without "show all", the title speaks of nothing to invoice even when the store holds no
    // entry at all. The next test gets the other wording once setShowAll(true) is on.
    EXPECT_EQ(view->emptyStateTitle(), QStringLiteral("Rien à facturer"));
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("0 min à facturer · 0,00\u00a0€"));

    // Earlier in the week, by hand and by timer.
    finished(QStringLiteral("Atelier de cadrage"), 72, 2.5, 6000);
    finished(QStringLiteral("Maquettes"), 48, 1.25, 6000);
    finished(QStringLiteral("Réunion interne"), 30, 1, 6000, false);
    ASSERT_TRUE(context->save());

    // "tavolin --start-timer 'Intégration'", as the running program receives it.
    StartupTasks tasks = StartupTasks::none();
    // Fills in the timer callbacks, so it has to run before the intents below are built from
    // tasks.startTimer and tasks.stopTimer.
    installOfficeTasks(tasks, *context, defaults);
    MemoryShellStore shellStore;
    const IntentContext intents{&navigation, &shellStore, tasks.startTimer, tasks.stopTimer, {}};
    const QList<ShortcutCommand> start = LaunchOptions::read(
        {QStringLiteral("tavolin"), QStringLiteral("--start-timer"), QStringLiteral("Intégration")})
                                             ->commands;
    // The commands are read through first() below, so an empty list has to end the test here.
    ASSERT_EQ(start.size(), 1);
    perform(start.first(), intents);
    EXPECT_EQ(navigation.section(), AppSection::time);
    TimeEntry* running = TimeTracking::runningEntry(*context);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->title(), QStringLiteral("Intégration"));
    EXPECT_EQ(running->hourlyRateCents(), 6000) << "the rate of the latest time without client, else any";
    // The clock label exists only while a timer runs: it is null again after the stop command. It
    // is asserted because the wait below dereferences it.
    ASSERT_NE(view->elapsedLabel(), nullptr);
    // Ninety minutes of work later...
    running->setStart(running->start().addingSeconds(-90 * 60));
    // Moving the start back makes the elapsed time 90 minutes plus the few real seconds since the
    // timer started. The prefix "01:30:0" therefore accepts 01:30:00 to 01:30:09 and leaves room
    // for a slow run.
    ASSERT_TRUE(context->save());
    // The clock shows it at its next tick.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->elapsedLabel()->text().startsWith(QStringLiteral("01:30:0")); }, 10000))
        << qPrintable(view->elapsedLabel()->text());
    EXPECT_TRUE(tavolin::testing::workersSettle()); // the clients' names, which the groups wait for
    shell.window.grab().save(galleryPath(QStringLiteral("time-running.png")));

    perform(
        LaunchOptions::read({QStringLiteral("tavolin"), QStringLiteral("--stop-timer")})->commands.first(),
        intents);
    EXPECT_EQ(TimeTracking::runningEntry(*context), nullptr);
    EXPECT_EQ(view->elapsedLabel(), nullptr);
    // The list made again once the clients' names are in: the stopped time in its group.
    const QStringList groups{QStringLiteral("Atelier Nord"), QStringLiteral("Sans client")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->groupTitles() == groups; }, 10000))
        << qPrintable(view->groupTitles().join(u", "));
    // A group without client has nobody to address an invoice to, so it offers no button.
    EXPECT_EQ(view->invoiceButton(QStringLiteral("Sans client")), nullptr);

    // The timer ran without client: the editor gives it one.
    view->runSheet = [&](QDialog& dialog) {
        // The cast is unchecked: it relies on edit() handing a TimeEntryEditor to the hook. The
        // same holds for each hook below.
        auto& sheet = static_cast<TimeEntryEditor&>(dialog);
        sheet.show();
        EXPECT_EQ(sheet.header()->subtitleLabel()->text(), QStringLiteral("1 h 30"));
        // The sheet has just opened on a stored entry and nothing differs yet. Choosing a client
        // and typing notes is what makes saving possible.
        EXPECT_FALSE(sheet.canSave());
        sheet.chooseClient(client->id());
        QTest::keyClicks(sheet.notesField(), QStringLiteral("formulaire de contact"));
        EXPECT_TRUE(sheet.canSave());
        QCoreApplication::processEvents();
        sheet.grab().save(galleryPath(QStringLiteral("time-entry-editor.png")));
        sheet.toolbar()->saveButton()->click();
    };
    view->edit(running);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->groupTitles() == QStringList{QStringLiteral("Atelier Nord")}; }, 10000))
        << qPrintable(view->groupTitles().join(u", "));
    // 2 h 30 + 1 h 15 + 1 h 30 at 60 € an hour; the internal meeting is not billable.
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("5 h 15 à facturer · 315,00\u00a0€"));
    // Brings the meeting that is not billable into the list for the picture. It is switched on
    // after the header check, so the total above is that of the default view.
    view->setShowAll(true);
    QCoreApplication::processEvents();
    shell.window.grab().save(galleryPath(QStringLiteral("time.png")));

    QPushButton* invoiceButton = view->invoiceButton(QStringLiteral("Atelier Nord"));
    ASSERT_NE(invoiceButton, nullptr);
    invoiceButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    // Checked before the filter below dereferences it: invoicing has to leave the new document
    // selected, and that id is how the test finds it.
    ASSERT_TRUE(navigation.selectedDocumentID());
    const QList<Document*> invoices = context->fetch<Document>(
        [&](const Document& d) { return d.id() == *navigation.selectedDocumentID(); });
    ASSERT_EQ(invoices.size(), 1);
    Document* invoice = invoices.first();
    const QList<DocumentLine> lines = invoice->lines();
    // Four entries belong to this client by now, but the internal meeting is not billable, which
    // leaves three. The lines run from the oldest entry to the newest: 72 hours ago, 48 hours ago,
    // then the timer.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].label, QStringLiteral("Atelier de cadrage"));
    // Quantities are in thousandths of an hour, so 2.5 hours give 2500.
    EXPECT_EQ(lines[0].quantityMilli, 2500);
    EXPECT_EQ(lines[2].label, QStringLiteral("Intégration"));
    EXPECT_TRUE(lines[2].details.endsWith(QStringLiteral(" — formulaire de contact")));
    // The timer really ran a few seconds longer than 90 minutes. Counted to the second, 5403 s
    // would be about 1500.8 thousandths; the line has to hold 1500, in step with the 1 h 30 shown
    // in the editor.
    EXPECT_EQ(lines[2].quantityMilli, 1500);
    for (const DocumentLine& line : lines) {
        EXPECT_EQ(line.unitPriceCents, 6000);
        EXPECT_EQ(line.unit, QStringLiteral("heure"));
    }
    // Invoiced entries no longer count as time to invoice, so a second click cannot bill them
    // again from this total. The header has to follow without the view being reopened.
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("0 min à facturer · 0,00\u00a0€"));

    // Issued and printed as the client receives it.
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, Instant::now(), *context));
    const auto pdf = DocumentPDF::data(*invoice, *company);
    ASSERT_TRUE(pdf);
    QFile file(galleryPath(QStringLiteral("time-invoice.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*pdf);
}

TEST_F(TimeScreen, AManualEntryClosedUntouchedGoesAwayAndAnEditedOneStays)
{
    TimeView view(*context, &navigation);
    view.resize(1000, 700);
    view.show();
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<TimeEntryEditor&>(dialog);
        sheet.show();
        EXPECT_EQ(sheet.header()->titleLabel()->text(), QStringLiteral("Temps passé"));
        EXPECT_EQ(sheet.header()->subtitleLabel()->text(), QStringLiteral("1 h 00"));
        sheet.closeEditor();
    };
    // The hook runs inside this call, so the sheet is closed and the new entry dropped by the time
    // it returns. The checks can follow at once, and hasChanges() proves that the dropped entry
    // leaves nothing waiting to be saved.
    view.addManualEntry();
    EXPECT_EQ(context->count<TimeEntry>(), 0);
    EXPECT_FALSE(context->hasChanges());

    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<TimeEntryEditor&>(dialog);
        sheet.show();
        QTest::keyClicks(sheet.titleField(), QStringLiteral("Support"));
        // An end before the start ends the entry where it started.
        sheet.setEnd(sheet.startField()->dateTime().addSecs(-600));
        EXPECT_EQ(sheet.header()->subtitleLabel()->text(), QStringLiteral("0 min"));
        // Counted from the start field and not from the end just set, so the entry lasts 45
        // minutes, 2700 seconds, as checked after the sheet closes.
        sheet.setEnd(sheet.startField()->dateTime().addSecs(45 * 60));
        sheet.billableToggle()->setChecked(false);
        QTest::keyClick(&sheet, Qt::Key_Escape); // closing keeps what was typed
    };
    view.addManualEntry();
    ASSERT_EQ(context->count<TimeEntry>(), 1);
    TimeEntry* entry = context->fetch<TimeEntry>().first();
    EXPECT_EQ(entry->title(), QStringLiteral("Support"));
    EXPECT_FALSE(entry->isBillable());
    EXPECT_EQ(TimeTracking::durationSeconds(entry->start(), entry->end(), Instant::now()), 45 * 60);
    EXPECT_FALSE(context->hasChanges());
    // The only entry is not billable, so the default view stays empty although the store holds a
    // record. Only setShowAll(true) below brings it into the list.
    EXPECT_EQ(view.emptyStateTitle(), QStringLiteral("Rien à facturer"));
    view.setShowAll(true);
    EXPECT_EQ(view.groupTitles(), QStringList{QStringLiteral("Sans client")});

    // An existing entry opened and closed untouched stays; deleting asks, then removes it.
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<TimeEntryEditor&>(dialog);
        sheet.show();
        sheet.closeEditor();
    };
    // Closing untouched discards an entry only when addManualEntry() has just made it. One that
    // was already stored has to survive the same gesture.
    view.edit(entry);
    EXPECT_EQ(context->count<TimeEntry>(), 1);
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<TimeEntryEditor&>(dialog);
        sheet.show();
        sheet.toolbar()->deleteButton()->click();
        PremiumAlertCard* card = sheet.findChild<PremiumAlertCard*>();
        // A fatal assertion returns from the lambda only, so the count after edit() is still
        // checked. The card is looked up right after the click, as a child of the sheet.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->request().title, QStringLiteral("Supprimer ce temps ?"));
        card->confirmButton()->click();
    };
    view.edit(entry);
    // The record is gone from the store, so entry must not be used from here on.
    EXPECT_EQ(context->count<TimeEntry>(), 0);
    EXPECT_EQ(view.emptyStateTitle(), QStringLiteral("Aucun temps saisi"));
}

namespace {
// Gives the picker's texts in the order shown, with the "Sans client" choice included, so that
// comparisons cover order as well as content.
QStringList pickerTexts(const TimeView& view)
{
    QStringList texts;
    for (const PremiumPicker::Option& option : view.clientPicker()->options())
        texts.append(option.text);
    return texts;
}

// What a new opening of the section offers, once the clients are read from the store file.
QStringList offeredClients(StoreContext& context)
{
    // A new view each time stands for a new opening of the section. No navigation is passed, as
    // only the picker is read. Without the wait for the workers, the options could be read before
    // the clients' names are in.
    TimeView view(context, nullptr);
    EXPECT_TRUE(workersSettle());
    return pickerTexts(view);
}
} // namespace

// The client picker of the start form offers the clients still in business in alphabetical order,
// and each new opening of the section offers them as they are now: renamed, archived, added or
// removed since, saved or not.
TEST_F(TimeScreen, TheClientPickerFollowsTheClientsBetweenOpenings)
{
    // Created ahead of the archived client and named to sort last, so creation order cannot pass
    // for alphabetical order. "Sans client" stays on top whatever the names are.
    context->create<Client>(QStringLiteral("Zénith Conseil"), true);
    Client* archived = context->create<Client>(QStringLiteral("Boulangerie Martin"), true);
    archived->setIsArchived(true);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(offeredClients(*context),
        QStringList({QStringLiteral("Sans client"), QStringLiteral("Atelier Nord"),
            QStringLiteral("Zénith Conseil")}));

    client->setName(QStringLiteral("Menuiserie Nord"));
    archived->setIsArchived(false);
    Client* added = context->create<Client>(QStringLiteral("Coop Avenir"), true);
    // There is no save between the edits and this opening: the rename, the return from the archive
    // and the new client are still pending in the context, so reading the store file alone would
    // not give this list.
    EXPECT_EQ(offeredClients(*context),
        QStringList({QStringLiteral("Sans client"), QStringLiteral("Boulangerie Martin"),
            QStringLiteral("Coop Avenir"), QStringLiteral("Menuiserie Nord"),
            QStringLiteral("Zénith Conseil")}));

    // This client was created after the last save above and is removed before the next one, so it
    // must leave no trace in the picker.
    context->remove(added);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(offeredClients(*context),
        QStringList({QStringLiteral("Sans client"), QStringLiteral("Boulangerie Martin"),
            QStringLiteral("Menuiserie Nord"), QStringLiteral("Zénith Conseil")}));
}

// Uses its own store because the fixture creates its client in the very context that the view
// reads, which would defeat the check that naming clients builds no Client object.
TEST(TimeScreenOnAStoreFile, TheClientsAreNamedFromTheFileWithoutBeingMade)
{
    SpringValue::setAnimationsEnabled(false);
    // Declared before the contexts, so the folder is deleted only after they have closed the store
    // file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    QUuid nord;
    {
        // The inner scope closes this first context. The one opened after it starts with no
        // records in memory and has to read the file.
        auto context = *StoreContext::open(path);
        context->create<Company>()->setName(QStringLiteral("Claire Dumas"));
        for (const char* name : {"Zénith Conseil", "Atelier Nord", "Boulangerie Martin"})
            context->create<Client>(QString::fromUtf8(name), true);
        // The indices below rely on fetch() returning the clients in the order they were created:
        // 1 is the second name in the list above, 2 the third.
        const QList<Client*> clients = context->fetch<Client>();
        clients[2]->setIsArchived(true);
        nord = clients[1]->id();
        const Instant start = Instant::now().addingSeconds(-5 * 3600);
        // Makes one entry for the client nord and one without client, so the list has two groups
        // to show.
        for (const std::optional<QUuid>& client : {std::optional(nord), std::optional<QUuid>()}) {
            auto* entry
                = context->create<TimeEntry>(QStringLiteral("Maquettes"), start, start.addingSeconds(3600));
            entry->setClientID(client);
            entry->setHourlyRateCents(6000);
        }
        ASSERT_TRUE(context->save());
    }
    auto context = *StoreContext::open(path);
    MemoryDefaults defaults;
    AppNavigation navigation{{}, defaults};
    TimeView view(*context, &navigation);
    // The entries wait for their clients' names, read by a worker; the form is there at once.
    EXPECT_TRUE(view.groupTitles().isEmpty());
    EXPECT_EQ(view.emptyStateTitle(), QString()) << "nothing said to be empty meanwhile";
    ASSERT_TRUE(view.taskField());
    // Runs the event loop until the names have arrived. The checks above come first because they
    // describe the state before that.
    ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.groupTitles().isEmpty(); }, 10000));
    EXPECT_EQ(
        view.groupTitles(), (QStringList{QStringLiteral("Atelier Nord"), QStringLiteral("Sans client")}));
    EXPECT_EQ(pickerTexts(view),
        (QStringList{QStringLiteral("Sans client"), QStringLiteral("Atelier Nord"),
            QStringLiteral("Zénith Conseil")}));
    view.chooseClient(nord);
    EXPECT_EQ(view.clientPicker()->label(), QStringLiteral("Atelier Nord"));
    // The revision still being 0 after the groups, the picker and the chosen label have all shown
    // names proves they came from the file and not from Client records.
    EXPECT_EQ(context->revision(Client::staticKind), 0u) << "no client was made to name them";

    // Invoicing makes the group's client, and only then.
    QPushButton* invoiceButton = view.invoiceButton(QStringLiteral("Atelier Nord"));
    ASSERT_TRUE(invoiceButton);
    invoiceButton->click();
    // The id appears once the invoice has been made and selected, so the wait ends there; fetching
    // sooner could find no document.
    ASSERT_TRUE(QTest::qWaitFor([&navigation] { return navigation.selectedDocumentID().has_value(); }, 5000));
    const QList<Document*> invoices = context->fetch<Document>();
    ASSERT_EQ(invoices.size(), 1);
    ASSERT_TRUE(invoices.first()->client());
    EXPECT_EQ(invoices.first()->client()->id(), nord);
}
