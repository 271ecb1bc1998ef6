// Helpers of the office tests: instants in Paris, a save the store refuses, and the address opener that
// records instead of starting a browser (DesktopStandIns.h).
#pragma once

#include "DesktopStandIns.h"
#include "Foundation/Instant.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QList>
#include <QUrl>

namespace tavolin::testing {

inline Calendar paris()
{
    return Calendar::inZone("Europe/Paris");
}

inline Instant at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Instant::fromDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute, second), paris().timeZone));
}

// A record the store refuses to write, so that every save fails until `release()` (or the end of scope,
// before the stranger it points to goes).
struct FailingSave {
    explicit FailingSave(StoreContext& context)
        : context(context)
    {
        broken = context.create<Document>();
        broken->setClient(&stranger);
    }
    ~FailingSave() { release(); }
    void release()
    {
        if (!broken) return;
        broken->setClient(nullptr);
        context.remove(std::exchange(broken, nullptr));
    }

    StoreContext& context;
    Client stranger{QStringLiteral("Hors du magasin")};
    Document* broken = nullptr;
};

} // namespace tavolin::testing
