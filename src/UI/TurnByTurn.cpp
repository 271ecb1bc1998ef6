#include "UI/TurnByTurn.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tavolin {

namespace {

struct Piece {
    QPointer<QObject> owner;
    std::function<void()> run;
};

QList<Piece>& waiting()
{
    static QList<Piece> pieces;
    return pieces;
}

// One timer for every piece: it runs the first one waiting, then falls due again for the next.
QTimer& turns()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, [] {
            while (!waiting().isEmpty()) {
                const Piece piece = waiting().takeFirst();
                if (!piece.owner) continue;
                piece.run();
                break;
            }
            if (!waiting().isEmpty()) turns().start();
        });
    }
    return *timer;
}

constexpr const char* heldProperty = "tavolinPaintingHeld";

// Holds back a window's update requests (its painting) for two turns, then lets it paint what it
// has left to paint.
class PaintingHold final : public QObject {
public:
    explicit PaintingHold(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
        window.setProperty(heldProperty, true);
        // Queued twice: the first call runs in the next turn, with the layouts this turn asked for,
        // the second in the turn after, before the painting that turn has been asked for.
        QMetaObject::invokeMethod(
            this, [this] { QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest) return false;
        m_heldBack = true;
        return true;
    }

private:
    void release()
    {
        auto* window = static_cast<QWidget*>(parent());
        window->removeEventFilter(this);
        window->setProperty(heldProperty, QVariant());
        // The window asks for its painting only once until it has painted: the request held back is
        // made again.
        if (m_heldBack) QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        deleteLater();
    }

    bool m_heldBack = false;
};

} // namespace

void paintAfterTheLayoutTurn(QWidget& inside)
{
    QWidget* window = inside.window();
    if (!window->isVisible() || window->property(heldProperty).toBool()) return;
    new PaintingHold(*window);
}

void inALaterTurn(QObject& owner, std::function<void()> piece)
{
    waiting().append(Piece{&owner, std::move(piece)});
    QTimer& timer = turns();
    if (!timer.isActive()) timer.start();
}

} // namespace tavolin
