// A store at the size of a real business, written once to disk by a deterministic generator: 5,000
// clients, 10,000 quotes, invoices and credit notes of 10 lines with their frozen client and company
// copies, 20,000 payments and 20,000 expenses. Benchmarks open it from disk as the program does.
// TAVOLIN_BENCH_SCALE=2, 4 or 8 multiplies every count (a business that has grown, or kept years more);
// each scale has a store file of its own, generated the same way every time.
#pragma once

#include "Foundation/Instant.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

class QWidget;

namespace tavolin {
class Document;
class StoreContext;
} // namespace tavolin

namespace tavolin::bench {

// The multiple of the real business's size chosen by $TAVOLIN_BENCH_SCALE: 1 (unset), 2, 4 or 8.
int realisticScale();

struct RealisticSize {
    static inline const int clients = 5'000 * realisticScale();
    static inline const int documents = 10'000 * realisticScale();
    static constexpr int linesPerDocument = 10;
    static inline const int payments = 20'000 * realisticScale();
    static inline const int expenses = 20'000 * realisticScale();
};

// The folder standing for the user's data area (XDG_DATA_HOME): it holds "Tavolin/Zurevi.store",
// made on first use and kept between runs ($TAVOLIN_BENCH_DATA, else a folder under /tmp named after
// the generator's version; then "-schema<version>", and "-x<scale>" beyond the first scale). A copy is
// made for a run that writes to the store.
QString realisticDataHome();
// "<data home>/Tavolin/Zurevi.store".
QString realisticStorePath();

// Writes the store at the path (replacing nothing: the file must not exist). The same every time.
void writeRealisticStore(const QString& path);

// A private copy of the store in a new folder laid out as a data home; for benchmarks that save.
QString copyOfRealisticDataHome(const QString& intoFolder);

// A busy year in one store file, for the registers and the declarations: 12,000 payments (a third on
// paid invoices of three lines with VAT at 20 % and 5.5 %), 8,000 expenses of eight categories (one in
// four with a receipt file, one in twenty-five unpaid). Written once per run in a temporary folder.
struct BusyYear {
    static constexpr int year = 2025;
    static constexpr int payments = 12'000;
    static constexpr int expenses = 8'000;
};
QString busyYearStorePath();
// A day of the busy year (index modulo 365) at a time between 9:00 and 10:00, Paris time.
Instant busyYearDay(int index);

// Runs the event loop until the widget's window has painted it on screen once more (what a user sees),
// rather than painting it a second time into a picture.
void paintOnScreen(QWidget& widget);

// An issued invoice of the store that still waits for part of its amount, opened as the payment sheet
// opens it (the documents and its payments read).
Document& invoiceToPay(StoreContext& context);
// A payment of a cent recorded on the invoice as the payment sheet records it while a screen is shown:
// how long the recording took, the window's longest freeze from the save until `shown` holds (the
// screen's figures include the payment) and the time until then, in milliseconds. `shown` false: it
// never came.
struct FollowedChange {
    double recordMs = 0;
    double longestFreezeMs = 0;
    double untilShownMs = 0;
    bool shown = false;

    // The worst of several changes followed: each figure at its highest.
    void keepWorst(const FollowedChange& other)
    {
        recordMs = std::max(recordMs, other.recordMs);
        longestFreezeMs = std::max(longestFreezeMs, other.longestFreezeMs);
        untilShownMs = std::max(untilShownMs, other.untilShownMs);
    }
    template <typename Counters> void report(Counters& counters) const
    {
        counters["longestFreezeMs"] = longestFreezeMs;
        counters["untilShownMs"] = untilShownMs;
        counters["recordMs"] = recordMs;
    }
};
FollowedChange recordPaymentWhileShown(
    StoreContext& context, Document& invoice, const std::function<bool()>& shown);

// Deletes a screen, then the store it showed, and runs the deletions they posted, so that nothing of one
// iteration is freed while the next one is measured.
template <typename Screen>
void closeScreen(std::unique_ptr<Screen>& screen, std::unique_ptr<StoreContext>& context)
{
    screen.reset();
    context.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tavolin::bench
