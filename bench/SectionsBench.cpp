// Every section of the sidebar inside the running program over a copy of the realistic store, driven
// as a user does: its first open after the start, a later switch to it, a keystroke in its search
// field, a record's sheet opened, a change saved from that sheet, and a change saved while the section
// shows. Target: the window never frozen 50 ms or more (`longestFreezeMs`, the worst iteration), at
// TAVOLIN_BENCH_SCALE=4 on two cores, the worst of five runs:
//   TAVOLIN_BENCH_SCALE=4 taskset -c 6,7 build-bench/bench/SectionsBench
// `busiestCpuMs` is the main thread's processor time in its busiest stretch between two returns to
// the event loop: the freeze as the program makes it, which other programs on the machine do not
// lengthen. The CPU column is the main thread's processor time for the whole measure (the waits for a
// pause in the typing or for a worker cost it nothing).
#include "Accounting/Bank/views/BankAccountSheet.h"
#include "Accounting/Bank/views/BankView.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/FixedAssetEditor.h"
#include "Accounting/views/FixedAssetsView.h"
#include "Accounting/views/ReceiptEditor.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterLists.h"
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "App/TavolinApp.h"
#include "BenchApplication.h"
#include "Documents/views/CatalogSheets.h"
#include "Documents/views/CatalogView.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/PaymentSheet.h"
#include "Foundation/DecodingPool.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Money.h"
#include "Foundation/WorkerPool.h"
#include "FreezeMeter.h"
#include "Model/BankAccountProfile.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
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
#include "Parties/views/ContactsView.h"
#include "RealisticStore.h"
#include "Settings/views/BrandEditor.h"
#include "Settings/views/BrandsCard.h"
#include "Shell/AppNavigation.h"
#include "UI/AutoSave.h"
#include "UI/CircleIconButton.h"
#include "UI/EditorToolbar.h"
#include "UI/NumberFields.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace tavolin;

using bench::RunningProgram;
using bench::runEventsFor;

namespace {

// The time a screen is given after the measured step to take what its workers and timers bring in
// (a search waits for a pause in the typing, an edit in place for its save): waiting costs the main
// thread nothing.
constexpr int settleMs = 400;
// The pause before an edit in place is saved, shortened so that the settling sees the save.
constexpr int autoSavePauseMs = 100;

// The time given to the screen, and then as long as a worker still reads (a busy machine may read
// for longer than that): what the screen does with what they bring is measured too.
void settle(StoreContext&)
{
    runEventsFor(settleMs);
    bench::runUntil(
        [] { return workerPool()->activeThreadCount() == 0 && decodingPool()->activeThreadCount() == 0; });
    runEventsFor(20);
}

// The worst of the iterations: the longest freeze and the thread's processor time in its busiest
// stretch.
struct Worst {
    double freezeMs = 0;
    double cpuMs = 0;
    void keep(const bench::FreezeMeter& meter)
    {
        freezeMs = std::max(freezeMs, meter.longestMs());
        cpuMs = std::max(cpuMs, meter.busiestCpuMs());
    }
    void report(benchmark::State& state) const
    {
        state.counters["longestFreezeMs"] = freezeMs;
        state.counters["busiestCpuMs"] = cpuMs;
    }
};

// The screen a switch starts from, one that reads nothing; the about screen's own is another one.
AppSection quietScreenBefore(AppSection section)
{
    return section == AppSection::about ? AppSection::preferences : AppSection::about;
}

void leave(RunningProgram& program, AppSection section)
{
    program.open(quietScreenBefore(section));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runEventsFor(50);
}

template <typename T> T* firstOrMade(StoreContext& context, const std::function<void(T&)>& fill = {})
{
    const QList<T*> all = context.fetch<T>();
    if (!all.isEmpty()) return all.first();
    T* made = context.create<T>();
    if (fill) fill(*made);
    if (!context.save()) std::abort();
    return made;
}

// A record the section shows, made once if the store holds none of its kind, and the edit that a
// save while the section shows writes (a text changed back and forth).
std::function<void(int)> recordEdit(AppSection section, StoreContext& context)
{
    const auto named = [](int turn) { return QStringLiteral("Modifié %1").arg(turn % 2); };
    switch (section) {
    case AppSection::tasks: {
        TaskItem* task = firstOrMade<TaskItem>(context);
        return [task, named](int turn) { task->setTitle(named(turn)); };
    }
    case AppSection::links: {
        ServiceLink* link = firstOrMade<ServiceLink>(context);
        return [link, named](int turn) { link->setName(named(turn)); };
    }
    case AppSection::contacts: {
        Contact* contact = firstOrMade<Contact>(context);
        return [contact, named](int turn) { contact->setName(named(turn)); };
    }
    case AppSection::memos: {
        Memo* memo = firstOrMade<Memo>(context);
        return [memo, named](int turn) { memo->setTitle(named(turn)); };
    }
    case AppSection::time: {
        TimeEntry* entry = firstOrMade<TimeEntry>(context);
        return [entry, named](int turn) { entry->setTitle(named(turn)); };
    }
    case AppSection::catalog: {
        CatalogItem* item = firstOrMade<CatalogItem>(context);
        return [item, named](int turn) { item->setLabel(named(turn)); };
    }
    case AppSection::assets: {
        FixedAsset* asset = firstOrMade<FixedAsset>(context);
        return [asset, named](int turn) { asset->setLabel(named(turn)); };
    }
    case AppSection::receipts:
    case AppSection::sales:
    case AppSection::bank: {
        Payment* payment = firstOrMade<Payment>(context);
        return [payment, named](int turn) { payment->setLabel(named(turn)); };
    }
    case AppSection::expenses:
    case AppSection::declarations: {
        Expense* expense = firstOrMade<Expense>(context);
        return [expense, named](int turn) { expense->setLabel(named(turn)); };
    }
    default: {
        Company* company = firstOrMade<Company>(context);
        const QString name = company->name();
        return [company, name](int turn) { company->setName(turn % 2 ? name + QStringLiteral(" ") : name); };
    }
    }
}

// What the bench does while a sheet is open over the section.
using WhileOpen = std::function<void(QWidget& sheet)>;

// A record's sheet as the user meets it: opened from the section as a click opens it, a change typed
// into one of its fields, and its save button.
struct SheetDriver {
    // Makes what the sheet needs in the store (a record of its kind), before the section opens.
    std::function<void(StoreContext&)> prepare;
    // Opens the sheet over the section's screen and runs `whileOpen` while it is open; the sheet is
    // closed afterwards if the bench left it open.
    std::function<void(RunningProgram&, const WhileOpen&)> open;
    // Types a change into the sheet: a letter added on odd turns, taken away on even ones.
    std::function<void(QWidget&, int turn)> type;
    std::function<void(QWidget&)> save;
};

template <typename View> View& screenOf(RunningProgram& program)
{
    auto* view = qobject_cast<View*>(program.screen());
    if (!view) std::abort();
    return *view;
}

// A sheet that the screen runs modally through `runSheet`: shown, handed to the bench, then closed as
// Escape closes it if still open.
void runSheetsWith(std::function<void(QDialog&)>& runSheet, const WhileOpen& whileOpen)
{
    runSheet = [whileOpen](QDialog& sheet) {
        sheet.show();
        whileOpen(sheet);
        if (sheet.isVisible()) sheet.reject();
    };
}

// A sheet that the screen opens and leaves open: handed to the bench, then closed if still open.
void whileShown(QWidget* sheet, const WhileOpen& whileOpen)
{
    if (!sheet) std::abort();
    QPointer<QWidget> kept(sheet);
    whileOpen(*sheet);
    if (auto* dialog = qobject_cast<QDialog*>(kept.data()); dialog && dialog->isVisible()) dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void typeInto(QLineEdit* field, int turn)
{
    if (!field) std::abort();
    field->setFocus();
    field->end(false);
    if (turn % 2) QTest::keyClick(field, Qt::Key_X);
    else QTest::keyClick(field, Qt::Key_Backspace);
}

template <typename Sheet> Sheet& sheetAs(QWidget& widget)
{
    auto* sheet = qobject_cast<Sheet*>(&widget);
    if (!sheet) std::abort();
    return *sheet;
}

// An office record's sheet (tasks, links, time), saved by its button.
void officeSave(QWidget& sheet)
{
    sheetAs<OfficeEditor>(sheet).toolbar()->saveButton()->click();
}

template <typename T> std::function<void(StoreContext&)> recordMade(std::function<void(T&)> fill = {})
{
    return [fill](StoreContext& context) { firstOrMade<T>(context, fill); };
}

// The sheet of a section whose screen runs it through `runSheet`, opened by `edit` on the first record
// of its kind (made with `fill` when there is none), typed into its `field`, saved by `save`.
template <typename View, typename Record, typename Editor, typename Field>
SheetDriver modalSheet(void (*edit)(View&, Record*), void (*fill)(Record&), Field field, void (*save)(QWidget&))
{
    return SheetDriver{[fill](StoreContext& context) { firstOrMade<Record>(context, fill); },
        [edit](RunningProgram& program, const WhileOpen& whileOpen) {
            auto& view = screenOf<View>(program);
            runSheetsWith(view.runSheet, whileOpen);
            edit(view, program.context().fetch<Record>().first());
        },
        [field](QWidget& sheet, int turn) { typeInto((sheetAs<Editor>(sheet).*field)(), turn); }, save};
}

// The sheet of a register's first row, opened as a click on the row opens it, typed into its `field`
// and saved by its button.
template <typename View, typename Editor, typename Shown, typename Field>
SheetDriver registerSheet(Shown shown, Field field)
{
    return SheetDriver{{},
        [shown](RunningProgram& program, const WhileOpen& whileOpen) {
            auto& view = screenOf<View>(program);
            Q_EMIT view.list()->rowActivated(0, RowPart::edit);
            whileShown((view.*shown)(), whileOpen);
        },
        [field](QWidget& sheet, int turn) { typeInto((sheetAs<Editor>(sheet).*field)(), turn); },
        [](QWidget& sheet) { sheetAs<Editor>(sheet).save(); }};
}

const QString iban[] = {QStringLiteral("FR7630006000011234567890189"), QStringLiteral("FR1420041010050500013M02606")};

std::optional<SheetDriver> sheetOf(AppSection section)
{
    switch (section) {
    case AppSection::tasks:
        return modalSheet<TasksView, TaskItem, TaskEditor>([](TasksView& view, TaskItem* task) { view.edit(task); },
            [](TaskItem& task) { task.setTitle(QStringLiteral("Relancer")); }, &TaskEditor::titleField, officeSave);
    case AppSection::links:
        return modalSheet<LinksInfoView, ServiceLink, LinkEditor>(
            [](LinksInfoView& view, ServiceLink* link) { view.editLink(link); },
            [](ServiceLink& link) { link.setName(QStringLiteral("Impôts")); }, &LinkEditor::nameField, officeSave);
    case AppSection::time:
        return modalSheet<TimeView, TimeEntry, TimeEntryEditor>(
            [](TimeView& view, TimeEntry* entry) { view.edit(entry); },
            [](TimeEntry& entry) { entry.setTitle(QStringLiteral("Maquette")); }, &TimeEntryEditor::titleField,
            officeSave);
    case AppSection::contacts:
        return SheetDriver{recordMade<Contact>([](Contact& contact) { contact.setName(QStringLiteral("Léa Martin")); }),
            [](RunningProgram& program, const WhileOpen& whileOpen) {
                auto& view = screenOf<ContactsView>(program);
                runSheetsWith(view.runSheet, whileOpen);
                view.select(program.context().fetch<Contact>().first()->id());
                bench::paintOnScreen(*program.app->window());
                // "Modifier" in the contact's detail.
                for (auto* button : view.findChildren<CircleIconButton*>()) {
                    if (button->toolTip() == QStringLiteral("Modifier") && button->isVisible()) {
                        button->click();
                        return;
                    }
                }
                std::abort();
            },
            [](QWidget& sheet, int turn) { typeInto(sheetAs<ContactEditor>(sheet).field(QStringLiteral("name")), turn); },
            [](QWidget& sheet) { sheetAs<ContactEditor>(sheet).save(); }};
    case AppSection::memos:
        // The memo's editor sits beside the list and saves a moment after the typing.
        return SheetDriver{recordMade<Memo>([](Memo& memo) { memo.setTitle(QStringLiteral("Idées")); }),
            [](RunningProgram& program, const WhileOpen& whileOpen) {
                auto& view = screenOf<MemosView>(program);
                view.select(std::nullopt);
                bench::paintOnScreen(*program.app->window());
                view.select(program.context().fetch<Memo>().first()->id());
                whileShown(view.editor(), whileOpen);
            },
            [](QWidget& editor, int turn) { typeInto(qobject_cast<MemoEditor*>(&editor)->titleField(), turn); },
            [](QWidget&) { runEventsFor(autoSavePauseMs + 50); }};
    case AppSection::clients:
        return SheetDriver{{},
            [](RunningProgram& program, const WhileOpen& whileOpen) {
                auto& view = screenOf<ClientsView>(program);
                runSheetsWith(view.runSheet, whileOpen);
                Q_EMIT view.list()->cardActivated(view.list()->model()->index(0, 0));
            },
            [](QWidget& sheet, int turn) { typeInto(sheetAs<ClientEditor>(sheet).field(QStringLiteral("name")), turn); },
            [](QWidget& sheet) { sheetAs<ClientEditor>(sheet).save(); }};
    case AppSection::catalog:
        return modalSheet<CatalogView, CatalogItem, CatalogEditor>(
            [](CatalogView& view, CatalogItem* item) { view.edit(item); },
            [](CatalogItem& item) { item.setLabel(QStringLiteral("Journée de conseil")); }, &CatalogEditor::labelField,
            [](QWidget& sheet) { sheetAs<CatalogEditor>(sheet).save(); });
    case AppSection::receipts:
        return registerSheet<ReceiptsView, ReceiptEditor>(&ReceiptsView::sheet, &ReceiptEditor::natureField);
    case AppSection::expenses:
        return registerSheet<ExpensesView, ExpenseEditor>(&ExpensesView::editor, &ExpenseEditor::supplierField);
    case AppSection::assets:
        return SheetDriver{recordMade<FixedAsset>([](FixedAsset& asset) {
            asset.setLabel(QStringLiteral("Ordinateur"));
            asset.setCostCents(150000);
        }),
            [](RunningProgram& program, const WhileOpen& whileOpen) {
                auto& view = screenOf<FixedAssetsView>(program);
                view.edit(*program.context().fetch<FixedAsset>().first());
                whileShown(view.editor(), whileOpen);
            },
            [](QWidget& sheet, int turn) { typeInto(sheetAs<FixedAssetEditor>(sheet).labelField(), turn); },
            [](QWidget& sheet) { sheetAs<FixedAssetEditor>(sheet).save(); }};
    case AppSection::bank:
        return SheetDriver{recordMade<BankAccountProfile>(
                               [](BankAccountProfile& profile) { profile.setAccountName(QStringLiteral("Compte courant")); }),
            [](RunningProgram& program, const WhileOpen& whileOpen) {
                auto& view = screenOf<BankView>(program);
                runSheetsWith(view.runSheet, [whileOpen](QWidget& sheet) {
                    // No bank site is asked for its logo.
                    sheetAs<BankAccountSheet>(sheet).siteIconsPermitted = [] { return false; };
                    whileOpen(sheet);
                });
                view.editProfile(QStringLiteral("Compte courant"));
            },
            [](QWidget& sheet, int turn) { sheetAs<BankAccountSheet>(sheet).typeIBAN(iban[turn % 2]); },
            [](QWidget& sheet) { sheetAs<BankAccountSheet>(sheet).saveAndClose(); }};
    case AppSection::settings:
        return SheetDriver{recordMade<Brand>([](Brand& brand) { brand.setName(QStringLiteral("Norvane")); }),
            [](RunningProgram& program, const WhileOpen& whileOpen) {
                auto* card = program.screen()->findChild<BrandsCard*>();
                if (!card) std::abort();
                whileShown(card->edit(*program.context().fetch<Brand>().first()), whileOpen);
            },
            [](QWidget& sheet, int turn) {
                typeInto(qobject_cast<QLineEdit*>(sheetAs<BrandEditor>(sheet).control(QStringLiteral("name"))), turn);
            },
            [](QWidget& sheet) { sheetAs<BrandEditor>(sheet).save(); }};
    case AppSection::invoices:
    {
        // An invoice's screen, and a payment of a cent recorded from its payment sheet. The invoice is
        // found before the section opens: the user clicks it in a list already read.
        auto invoice = std::make_shared<QUuid>();
        return SheetDriver{[invoice](StoreContext& context) { *invoice = bench::invoiceToPay(context).id(); },
            [invoice](RunningProgram& program, const WhileOpen& whileOpen) {
                program.app->navigation()->setSelectedDocumentID(*invoice);
                bench::paintOnScreen(*program.app->window());
                auto* detail = program.screen()->findChild<DocumentDetailView*>();
                if (!detail) std::abort();
                detail->trigger(DetailBar::Action::recordPayment);
                whileShown(detail->findChild<PaymentSheet*>(), whileOpen);
                program.app->navigation()->setSelectedDocumentID(std::nullopt);
                bench::paintOnScreen(*program.app->window());
            },
            [](QWidget& sheet, int) {
                // Typed over the balance the field offers, as a user types it (setting the field's
                // value is no edit: the sheet would record the whole balance).
                AmountField* amount = sheetAs<PaymentSheet>(sheet).amountField();
                amount->setFocus();
                amount->selectAll();
                QTest::keyClicks(amount, plainAmountText(1, AppLanguage::current().locale()));
            },
            [](QWidget& sheet) { sheetAs<PaymentSheet>(sheet).confirm(); }};
    }
    default:
        return std::nullopt;
    }
}

// The first open of the section in a freshly started program (each iteration starts one).
void firstOpen(benchmark::State& state, AppSection section)
{
    Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<RunningProgram>();
        if (section == AppSection::about) leave(*program, section);
        state.ResumeTiming();
        {
            bench::FreezeMeter meter;
            program->open(section);
            settle(program->context());
            worst.keep(meter);
        }
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    worst.report(state);
}

// A later switch to the section, from a screen that reads nothing.
void laterSwitch(benchmark::State& state, AppSection section)
{
    RunningProgram program;
    program.open(section);
    runEventsFor(settleMs);
    Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        leave(program, section);
        state.ResumeTiming();
        bench::FreezeMeter meter;
        program.open(section);
        settle(program.context());
        worst.keep(meter);
    }
    worst.report(state);
}

// One more letter typed in the search field, or one erased, and the list once the typing has paused.
void keystroke(benchmark::State& state, AppSection section)
{
    RunningProgram program;
    program.open(section);
    runEventsFor(settleMs);
    auto* search = program.screen()->findChild<WindowSearchField*>();
    if (!search) {
        state.SkipWithError("the section has no search field");
        return;
    }
    QLineEdit* field = search->lineEdit();
    field->setFocus();
    const QStringList searches{QStringLiteral("d"), QStringLiteral("du"), QStringLiteral("dup"), QStringLiteral("du")};
    int next = 0;
    Worst worst;
    for (auto _ : state) {
        const QString wanted = searches[next++ % searches.size()];
        bench::FreezeMeter meter;
        if (wanted.size() > field->text().size()) QTest::keyClick(field, wanted.back().toLatin1());
        else QTest::keyClick(field, Qt::Key_Backspace);
        runEventsFor(settleMs);
        worst.keep(meter);
    }
    worst.report(state);
}

// The program on the section, with what its sheet needs made first.
std::unique_ptr<RunningProgram> programFor(AppSection section, const SheetDriver& sheet)
{
    auto program = std::make_unique<RunningProgram>();
    if (sheet.prepare) sheet.prepare(program->context());
    program->open(section);
    settle(program->context());
    return program;
}

// The sheet of one record opened over the section as a click opens it, until it is painted; then
// closed unchanged (not measured).
void recordSheet(benchmark::State& state, AppSection section)
{
    const std::optional<SheetDriver> sheet = sheetOf(section);
    if (!sheet) {
        state.SkipWithError("the section has no record's sheet");
        return;
    }
    AutoSave::PauseOverride pause(autoSavePauseMs);
    const auto program = programFor(section, *sheet);
    Worst worst;
    for (auto _ : state) {
        std::optional<bench::FreezeMeter> meter(std::in_place);
        sheet->open(*program, [&](QWidget& shown) {
            bench::paintOnScreen(shown);
            worst.keep(*meter);
            meter.reset();
            state.PauseTiming();
        });
        runEventsFor(50);
        state.ResumeTiming();
    }
    worst.report(state);
}

// A change typed into a record's sheet and saved by its button (not measured until the click), and
// the screen once it has taken the change.
void sheetSave(benchmark::State& state, AppSection section)
{
    const std::optional<SheetDriver> sheet = sheetOf(section);
    if (!sheet) {
        state.SkipWithError("the section has no sheet that saves");
        return;
    }
    AutoSave::PauseOverride pause(autoSavePauseMs);
    const auto program = programFor(section, *sheet);
    int turn = 0;
    Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<bench::FreezeMeter> meter;
        sheet->open(*program, [&](QWidget& shown) {
            bench::paintOnScreen(shown);
            sheet->type(shown, ++turn);
            state.ResumeTiming();
            meter.emplace();
            sheet->save(shown);
        });
        bench::paintOnScreen(*program->app->window());
        settle(program->context());
        if (!meter) std::abort();
        worst.keep(*meter);
        if (program->context().hasChanges()) {
            state.SkipWithError("the sheet left its change unsaved");
            return;
        }
    }
    worst.report(state);
}

// A record of the section changed and saved elsewhere, and the screen once it has taken the change.
void save(benchmark::State& state, AppSection section)
{
    RunningProgram program;
    const std::function<void(int)> edit = recordEdit(section, program.context());
    program.open(section);
    runEventsFor(settleMs);
    int turn = 0;
    Worst worst;
    for (auto _ : state) {
        bench::FreezeMeter meter;
        edit(++turn);
        if (!program.context().save()) std::abort();
        bench::paintOnScreen(*program.app->window());
        settle(program.context());
        worst.keep(meter);
    }
    worst.report(state);
}

// What the program still does once its start-up upkeep is over and the other measures begin: the
// window's thread taking in what the workers finish after the start (the search index, the copies).
void afterStart(benchmark::State& state)
{
    Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<RunningProgram>();
        state.ResumeTiming();
        {
            bench::FreezeMeter meter;
            settle(program->context());
            worst.keep(meter);
        }
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    worst.report(state);
}
BENCHMARK(afterStart)->Name("AfterStart")->Unit(benchmark::kMillisecond)->Iterations(3);

const bool registered = [] {
    // The sections with a search field of their own, and those with a record's sheet.
    const QList<AppSection> searched{AppSection::links, AppSection::contacts, AppSection::memos, AppSection::clients};
    QList<AppSection> withSheets;
    for (AppSection section : allCases<AppSection>())
        if (sheetOf(section)) withSheets.append(section);
    const struct {
        const char* name;
        void (*run)(benchmark::State&, AppSection);
        int iterations;
        QList<AppSection> sections;
    } measures[] = {{"FirstOpen", firstOpen, 3, allCases<AppSection>()},
        {"Switch", laterSwitch, 5, allCases<AppSection>()}, {"Keystroke", keystroke, 8, searched},
        {"RecordSheet", recordSheet, 5, withSheets}, {"SheetSave", sheetSave, 6, withSheets},
        {"Save", save, 5, allCases<AppSection>()}};
    for (const auto& measure : measures) {
        for (AppSection section : measure.sections) {
            const std::string name = std::string(measure.name) + "/" + rawValue(section).toStdString();
            benchmark::RegisterBenchmark(name.c_str(), measure.run, section)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(measure.iterations);
        }
    }
    return true;
}();

} // namespace
