#include "UI/TurnByTurn.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tavolin {

namespace {

// A turn's entry in the line: the piece of that serial of its screen's line, unless run or dropped
// since.
struct Entry {
    std::weak_ptr<TurnByTurn::Line> line;
    quint64 serial = 0;
};

QList<Entry>& entries()
{
    static QList<Entry> line;
    return line;
}

} // namespace

struct TurnByTurn::Line {
    struct Piece {
        quint64 serial;
        std::function<void()> run;
    };
    QList<Piece> pieces;
    quint64 nextSerial = 0;

    // Runs the line's first piece if it is the one of that serial (else it already ran or was dropped).
    bool runIfFirst(quint64 serial)
    {
        if (pieces.isEmpty() || pieces.first().serial != serial) return false;
        // Taken out first: the piece may plan more, drop the line or end the screen that holds it.
        const std::function<void()> piece = pieces.takeFirst().run;
        piece();
        return true;
    }
};

namespace {

// One timer for every line: it runs the first piece waiting, then falls due again for the next. A
// timer rather than a call queued after the events: those come one after the other without the
// timers in between, and a turn would run into the next; a timer also waits for the paint that the
// turn before asked for.
QTimer& turns()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, [] {
            while (!entries().isEmpty()) {
                const Entry entry = entries().takeFirst();
                const std::shared_ptr<TurnByTurn::Line> line = entry.line.lock();
                if (line && line->runIfFirst(entry.serial)) break;
            }
            if (!entries().isEmpty()) turns().start();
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

TurnByTurn::TurnByTurn()
    : m_line(std::make_shared<Line>())
{ }

TurnByTurn::~TurnByTurn() = default;

void TurnByTurn::later(std::function<void()> piece)
{
    const quint64 serial = m_line->nextSerial++;
    m_line->pieces.append(Line::Piece{serial, std::move(piece)});
    entries().append(Entry{m_line, serial});
    QTimer& timer = turns();
    if (!timer.isActive()) timer.start();
}

bool TurnByTurn::waiting() const
{
    return !m_line->pieces.isEmpty();
}

bool TurnByTurn::anyWaiting()
{
    for (const Entry& entry : entries())
        if (const std::shared_ptr<Line> line = entry.line.lock(); line && !line->pieces.isEmpty())
            return true;
    return false;
}

void TurnByTurn::drop()
{
    // Their entries stay in the line until their turn, and then pass it on.
    m_line->pieces.clear();
}

void TurnByTurn::runAll()
{
    // Kept alive by the call: a piece may end the screen that holds the line.
    const std::shared_ptr<Line> line = m_line;
    while (!line->pieces.isEmpty())
        line->runIfFirst(line->pieces.first().serial);
}

} // namespace tavolin
