// The clients screen's search as a user types it, shared by the benchmarks that measure it: one more
// letter typed in the search field or one erased, once the typing has paused (the pause the screen
// waits for is not work: it is left out), the list filtered and painted. The searches narrow and widen
// in turn ("d", "du", "dup", "du").
#pragma once

#include "FreezeMeter.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/PartiesViewSupport.h"
#include "RealisticStore.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace tavolin::bench {

inline void clientsSearchKeystrokes(benchmark::State& state, QSize screenSize)
{
    registerApplicationFonts();
    auto opened = StoreContext::open(realisticStorePath());
    bench::require(opened, "the realistic store could not be opened");
    ClientsView view(**opened);
    view.searchPause().pauseMs = 0;
    view.resize(screenSize);
    view.show();
    // The clients come from the file on a worker.
    bench::require(runUntil([&] { return !view.reading(); }), "the clients never came");
    paintOnScreen(view);
    QLineEdit* field = view.searchField()->lineEdit();
    field->setFocus();
    const QStringList searches{
        QStringLiteral("d"), QStringLiteral("du"), QStringLiteral("dup"), QStringLiteral("du")};
    int next = 0;
    for (auto _ : state) {
        const QString search = searches[next++ % searches.size()];
        if (search.size() > field->text().size())
            QTest::keyClick(field, search.back().toLatin1());
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        // The search applies, then the list is painted.
        QApplication::processEvents();
        paintOnScreen(view);
    }
    state.counters["rows"] = view.rowCount();
}

} // namespace tavolin::bench
