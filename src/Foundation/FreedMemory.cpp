#include "Foundation/FreedMemory.h"

#include "Foundation/WorkerPool.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <malloc.h>

namespace tavolin::FreedMemory {

namespace {

std::atomic<int> timesGivenBack = 0;

void trim()
{
    malloc_trim(0);
    ++timesGivenBack;
}

// On the window's thread: one trim for a burst of passes, a second after the last.
QTimer& laterTrim()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(quietMs);
        QObject::connect(timer, &QTimer::timeout, [] { startOnWorker(trim); });
    }
    return *timer;
}

} // namespace

void giveBack()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return trim();
    QMetaObject::invokeMethod(
        application, [] { laterTrim().start(); }, Qt::QueuedConnection);
}

int timesDone()
{
    return timesGivenBack.load();
}

} // namespace tavolin::FreedMemory
