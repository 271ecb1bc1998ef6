#include "UI/TurnByTurn.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

const QString holdName = QStringLiteral("tavolin-painting-hold");
// However long its holders keep it, a hold ends after this: a screen that takes longer to make, or a
// holder that never gives its hold back, leaves the window painting, not showing a frame long past.
constexpr int longestHoldMs = 500;

// Holds back a window's update requests (its painting) while it is held, and for two turns after,
// then lets it paint what it has left to paint.
class PaintingHold final : public QObject {
public:
    explicit PaintingHold(QWidget& window)
        : QObject(&window)
    {
        setObjectName(holdName);
        window.installEventFilter(this);
        // The platform's exposures paint at once, not through an update request: a window uncovered
        // meanwhile (a sheet closed over it, without a compositor) would show the screen half made.
        m_surface = window.windowHandle();
        if (m_surface) m_surface->installEventFilter(this);
        QTimer::singleShot(longestHoldMs, this, [this] { release(); });
    }
    static PaintingHold* of(QWidget& window)
    {
        return static_cast<PaintingHold*>(window.findChild<QObject*>(holdName, Qt::FindDirectChildrenOnly));
    }

    void take()
    {
        ++m_takers;
        ++m_round; // a release under way waits for this one
    }
    void give()
    {
        if (--m_takers > 0 || m_released) return;
        // Queued twice: the first call runs in the next turn, with the layouts this turn asked for,
        // the second in the turn after, before the painting that turn has been asked for.
        const int round = m_round;
        QMetaObject::invokeMethod(
            this,
            [this, round] {
                QMetaObject::invokeMethod(
                    this,
                    [this, round] {
                        if (round == m_round && m_takers == 0) release();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_surface && event->type() == QEvent::Expose) {
            m_exposed = true;
            return true;
        }
        if (event->type() != QEvent::UpdateRequest) return false;
        m_heldBack = true;
        return true;
    }

private:
    void release()
    {
        if (m_released) return;
        m_released = true;
        auto* window = static_cast<QWidget*>(parent());
        window->removeEventFilter(this);
        if (m_surface) m_surface->removeEventFilter(this);
        setObjectName(QString()); // a hold asked for from now on is one of its own
        // What the platform uncovered is painted again whole, with the rest.
        if (m_exposed) window->update();
        // The window asks for its painting only once until it has painted: the request held back is
        // made again.
        if (m_heldBack)
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        deleteLater();
    }

    QPointer<QWindow> m_surface;
    int m_takers = 0;
    int m_round = 0;
    bool m_heldBack = false;
    bool m_exposed = false;
    bool m_released = false;
};

} // namespace

std::shared_ptr<void> holdPainting(QWidget& inside)
{
    QWidget* window = inside.window();
    if (!window->isVisible()) return nullptr;
    PaintingHold* hold = PaintingHold::of(*window);
    if (!hold) hold = new PaintingHold(*window);
    hold->take();
    return std::shared_ptr<void>(nullptr, [held = QPointer<PaintingHold>(hold)](void*) {
        if (held) held->give();
    });
}

void paintAfterTheLayoutTurn(QWidget& inside)
{
    const std::shared_ptr<void> givenBack = holdPainting(inside);
}

void inALaterTurn(QObject& owner, std::function<void()> piece)
{
    waiting().append(Piece{&owner, std::move(piece)});
    QTimer& timer = turns();
    if (!timer.isActive()) timer.start();
}

} // namespace tavolin
