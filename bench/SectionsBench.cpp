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
#include "SectionSheets.h"
#include "SetUp.h"
#include "Shell/AppNavigation.h"
#include "UI/AutoSave.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace tavolin;

using bench::firstOrMade;
using bench::NamedSheet;
using bench::require;
using bench::runEventsFor;
using bench::RunningProgram;
using bench::SearchDriver;
using bench::SheetDriver;
using bench::Worst;

namespace {

// The time a screen is given after the measured step to take what its workers and timers bring in
// (a search waits for a pause in the typing, an edit in place for its save): waiting costs the main
// thread nothing.
constexpr int settleMs = 400;

void settle(StoreContext&)
{
    bench::settleScreen();
}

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
    // Its first read in (a worker may take longer than the pause on a busy machine): only what the
    // measure does is measured.
    settle(program.context());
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
void keystroke(benchmark::State& state, const SearchDriver& search)
{
    RunningProgram program;
    program.open(search.section);
    // Its first read in (a worker may take longer than the pause on a busy machine): only what the
    // measure does is measured.
    settle(program.context());
    bool typed = false;
    search.open(program, [&](QLineEdit& field) {
        typed = true;
        field.setFocus();
        const QStringList searches{
            QStringLiteral("d"), QStringLiteral("du"), QStringLiteral("dup"), QStringLiteral("du")};
        int next = 0;
        Worst worst;
        for (auto _ : state) {
            const QString wanted = searches[next++ % searches.size()];
            bench::FreezeMeter meter;
            if (wanted.size() > field.text().size())
                QTest::keyClick(&field, wanted.back().toLatin1());
            else
                QTest::keyClick(&field, Qt::Key_Backspace);
            runEventsFor(settleMs);
            worst.keep(meter);
        }
        worst.report(state);
    });
    require(typed, "the search field never showed");
}

// The program on the section, with what its sheet needs made first.
std::unique_ptr<RunningProgram> programFor(AppSection section, const SheetDriver& sheet)
{
    auto program = std::make_unique<RunningProgram>();
    if (sheet.prepare) sheet.prepare(*program);
    program->open(section);
    settle(program->context());
    return program;
}

// The sheet opened over the section as a click opens it, until it is painted; then closed unchanged
// (not measured).
void recordSheet(benchmark::State& state, const NamedSheet& named)
{
    const SheetDriver& sheet = named.driver;
    AutoSave::PauseOverride pause(bench::autoSavePauseMs);
    const auto program = programFor(named.section, sheet);
    int turn = 0;
    Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        if (sheet.arrive) sheet.arrive(*program, turn++);
        state.ResumeTiming();
        std::optional<bench::FreezeMeter> meter(std::in_place);
        bool shown = false;
        sheet.open(*program, [&](QWidget& opened) {
            bench::paintOnScreen(opened);
            worst.keep(*meter);
            meter.reset();
            shown = true;
            state.PauseTiming();
        });
        require(shown, "the sheet never showed");
        runEventsFor(50);
        state.ResumeTiming();
    }
    worst.report(state);
}

// A change typed into a sheet and saved by its button (not measured until the click), and the screen
// once it has taken the change.
void sheetSave(benchmark::State& state, const NamedSheet& named)
{
    const SheetDriver& sheet = named.driver;
    AutoSave::PauseOverride pause(bench::autoSavePauseMs);
    const auto program = programFor(named.section, sheet);
    int turn = 0;
    Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        ++turn;
        if (sheet.arrive) sheet.arrive(*program, turn);
        std::optional<bench::FreezeMeter> meter;
        sheet.open(*program, [&](QWidget& shown) {
            bench::paintOnScreen(shown);
            sheet.type(shown, turn);
            state.ResumeTiming();
            meter.emplace();
            sheet.save(shown);
        });
        require(meter.has_value(), "the sheet never showed");
        bench::paintOnScreen(*program->app->window());
        settle(program->context());
        worst.keep(*meter);
        require(!program->context().hasChanges(), "the sheet left its change unsaved");
        require(
            !sheet.landed || sheet.landed(*program, turn), "the sheet's save did not write what it was to");
    }
    worst.report(state);
}

// A record of the section changed and saved elsewhere, and the screen once it has taken the change.
void save(benchmark::State& state, AppSection section)
{
    RunningProgram program;
    const std::function<void(int)> edit = recordEdit(section, program.context());
    program.open(section);
    // Its first read in (a worker may take longer than the pause on a busy machine): only what the
    // measure does is measured.
    settle(program.context());
    int turn = 0;
    Worst worst;
    for (auto _ : state) {
        bench::FreezeMeter meter;
        edit(++turn);
        require(bool(program.context().save()), "the change could not be saved");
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
TAVOLIN_BENCHMARK(afterStart)->Name("AfterStart")->Unit(benchmark::kMillisecond)->Iterations(3);

const bool registered = [] {
    const auto section = [](const char* measure, void (*run)(benchmark::State&, AppSection), int iterations) {
        for (AppSection section : allCases<AppSection>()) {
            const std::string name = std::string(measure) + "/" + rawValue(section).toStdString();
            bench::registerMeasure(name, run, section)->Unit(benchmark::kMillisecond)->Iterations(iterations);
        }
    };
    section("FirstOpen", firstOpen, 3);
    section("Switch", laterSwitch, 5);
    for (const SearchDriver& search : bench::sectionSearches()) {
        const std::string name = "Keystroke/" + search.name.toStdString();
        bench::registerMeasure(name, keystroke, search)->Unit(benchmark::kMillisecond)->Iterations(8);
    }
    const QList<NamedSheet> sheets = bench::sectionSheets();
    for (const NamedSheet& sheet : sheets) {
        if (!sheet.opens) continue;
        const std::string name = "RecordSheet/" + sheet.name.toStdString();
        bench::registerMeasure(name, recordSheet, sheet)->Unit(benchmark::kMillisecond)->Iterations(5);
    }
    for (const NamedSheet& sheet : sheets) {
        const std::string name = "SheetSave/" + sheet.name.toStdString();
        bench::registerMeasure(name, sheetSave, sheet)->Unit(benchmark::kMillisecond)->Iterations(6);
    }
    section("Save", save, 5);
    return true;
}();

} // namespace
