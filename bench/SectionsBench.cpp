// Every section of the sidebar besides the home screen, the forecast, the clients and the documents
// lists (their own benchmarks), inside the running program over a copy of the realistic store, driven
// as a user does: its first open after the start, a later switch to it, a keystroke in its search
// field, a record's sheet opened, and a save. Targets: a first open under 300 ms, a switch under 50 ms,
// a keystroke under 30 ms, and the window never frozen more than about 50 ms (`longestFreezeMs`).
// What is measured is the main thread's CPU time: the waits for a pause in the typing or for a
// worker cost it nothing.
#include "Accounting/Pieces/ReceiptsBookReader.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterLists.h"
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "App/TavolinApp.h"
#include "BenchApplication.h"
#include "FreezeMeter.h"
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
#include "RealisticStore.h"
#include "Shell/AppNavigation.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace tavolin;

using bench::RunningProgram;
using bench::runEventsFor;

namespace {

// The sections measured here.
const QList<AppSection> measuredSections{AppSection::tasks, AppSection::links, AppSection::contacts,
    AppSection::memos, AppSection::time, AppSection::catalog, AppSection::receipts, AppSection::expenses,
    AppSection::assets, AppSection::bank, AppSection::sales, AppSection::declarations, AppSection::settings,
    AppSection::preferences, AppSection::about};

// The time a screen is given after the measured step to take what its workers and timers bring in
// (a search waits for a pause in the typing): waiting costs the main thread nothing.
constexpr int settleMs = 400;

// The time given to the screen, and then as long as a worker still reads its rows (a busy machine
// may read for longer than that): what the screen does with them is measured too.
void settle(StoreContext& context)
{
    runEventsFor(settleMs);
    bench::runUntil([&context] { return !ReceiptsBookReader::of(context).reading(); });
}

// A record the section shows, made once if the store holds none of its kind, and the edit that a
// save of its sheet writes (a text changed back and forth).
std::function<void(int)> recordEdit(AppSection section, StoreContext& context)
{
    const auto named = [](int turn) { return QStringLiteral("Modifié %1").arg(turn % 2); };
    const auto firstOrMade = [&context]<typename T>(T*) -> T* {
        const QList<T*> all = context.fetch<T>();
        if (!all.isEmpty()) return all.first();
        T* made = context.create<T>();
        if (!context.save()) std::abort();
        return made;
    };
    switch (section) {
    case AppSection::tasks: {
        TaskItem* task = firstOrMade(static_cast<TaskItem*>(nullptr));
        return [task, named](int turn) { task->setTitle(named(turn)); };
    }
    case AppSection::links: {
        ServiceLink* link = firstOrMade(static_cast<ServiceLink*>(nullptr));
        return [link, named](int turn) { link->setName(named(turn)); };
    }
    case AppSection::contacts: {
        Contact* contact = firstOrMade(static_cast<Contact*>(nullptr));
        return [contact, named](int turn) { contact->setName(named(turn)); };
    }
    case AppSection::memos: {
        Memo* memo = firstOrMade(static_cast<Memo*>(nullptr));
        return [memo, named](int turn) { memo->setTitle(named(turn)); };
    }
    case AppSection::time: {
        TimeEntry* entry = firstOrMade(static_cast<TimeEntry*>(nullptr));
        return [entry, named](int turn) { entry->setTitle(named(turn)); };
    }
    case AppSection::catalog: {
        CatalogItem* item = firstOrMade(static_cast<CatalogItem*>(nullptr));
        return [item, named](int turn) { item->setLabel(named(turn)); };
    }
    case AppSection::assets: {
        FixedAsset* asset = firstOrMade(static_cast<FixedAsset*>(nullptr));
        return [asset, named](int turn) { asset->setLabel(named(turn)); };
    }
    case AppSection::receipts:
    case AppSection::sales:
    case AppSection::bank: {
        Payment* payment = firstOrMade(static_cast<Payment*>(nullptr));
        return [payment, named](int turn) { payment->setLabel(named(turn)); };
    }
    case AppSection::expenses:
    case AppSection::declarations: {
        Expense* expense = firstOrMade(static_cast<Expense*>(nullptr));
        return [expense, named](int turn) { expense->setLabel(named(turn)); };
    }
    default: {
        Company* company = firstOrMade(static_cast<Company*>(nullptr));
        const QString name = company->name();
        return [company, name](int turn) { company->setName(turn % 2 ? name + QStringLiteral(" ") : name); };
    }
    }
}

// The sheet of one record of the section, opened as a click on its row does; null where the section
// has no list of records on this store.
QDialog* openRecordSheet(AppSection section, QWidget* screen)
{
    if (section == AppSection::receipts) {
        auto* view = qobject_cast<ReceiptsView*>(screen);
        Q_EMIT view->list()->rowActivated(0, RowPart::edit);
        return view->sheet();
    }
    if (section == AppSection::expenses) {
        auto* view = qobject_cast<ExpensesView*>(screen);
        Q_EMIT view->list()->rowActivated(0, RowPart::edit);
        return view->editor();
    }
    return nullptr;
}

void report(benchmark::State& state, double longestFreeze)
{
    state.counters["longestFreezeMs"] = longestFreeze;
}

// The first open of the section in a freshly started program (each iteration starts one).
void firstOpen(benchmark::State& state, AppSection section)
{
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<RunningProgram>();
        state.ResumeTiming();
        bench::FreezeMeter meter;
        program->open(section);
        settle(program->context());
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    report(state, longest);
}

// A later switch to the section, from a screen that reads nothing.
void laterSwitch(benchmark::State& state, AppSection section)
{
    RunningProgram program;
    program.open(section);
    runEventsFor(settleMs);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.leave();
        state.ResumeTiming();
        bench::FreezeMeter meter;
        program.open(section);
        settle(program.context());
        longest = std::max(longest, meter.longestMs());
    }
    report(state, longest);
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
    double longest = 0;
    for (auto _ : state) {
        const QString wanted = searches[next++ % searches.size()];
        bench::FreezeMeter meter;
        if (wanted.size() > field->text().size()) QTest::keyClick(field, wanted.back().toLatin1());
        else QTest::keyClick(field, Qt::Key_Backspace);
        runEventsFor(settleMs);
        longest = std::max(longest, meter.longestMs());
    }
    report(state, longest);
}

// The sheet of one record opened over the section, then closed unchanged (not measured).
void recordSheet(benchmark::State& state, AppSection section)
{
    RunningProgram program;
    program.open(section);
    settle(program.context());
    double longest = 0;
    for (auto _ : state) {
        bench::FreezeMeter meter;
        QDialog* sheet = openRecordSheet(section, program.screen());
        if (!sheet) {
            state.SkipWithError("the section has no record to open on this store");
            return;
        }
        bench::paintOnScreen(*sheet);
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        sheet->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runEventsFor(50);
        state.ResumeTiming();
    }
    report(state, longest);
}

// A record of the section edited and saved, and the screen once it has taken the change.
void save(benchmark::State& state, AppSection section)
{
    RunningProgram program;
    const std::function<void(int)> edit = recordEdit(section, program.context());
    program.open(section);
    runEventsFor(settleMs);
    int turn = 0;
    double longest = 0;
    for (auto _ : state) {
        bench::FreezeMeter meter;
        edit(++turn);
        if (!program.context().save()) std::abort();
        bench::paintOnScreen(*program.app->window());
        settle(program.context());
        longest = std::max(longest, meter.longestMs());
    }
    report(state, longest);
}

const bool registered = [] {
    const struct {
        const char* name;
        void (*run)(benchmark::State&, AppSection);
        int iterations;
    } measures[] = {{"FirstOpen", firstOpen, 3}, {"Switch", laterSwitch, 5}, {"Keystroke", keystroke, 8},
        {"RecordSheet", recordSheet, 5}, {"Save", save, 5}};
    for (const auto& measure : measures) {
        for (AppSection section : measuredSections) {
            const std::string name = std::string(measure.name) + "/" + rawValue(section).toStdString();
            benchmark::RegisterBenchmark(name.c_str(), measure.run, section)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(measure.iterations);
        }
    }
    return true;
}();

} // namespace
