#include "UI/TurnByTurn.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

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

} // namespace

void inALaterTurn(QObject& owner, std::function<void()> piece)
{
    waiting().append(Piece{&owner, std::move(piece)});
    QTimer& timer = turns();
    if (!timer.isActive()) timer.start();
}

} // namespace tavolin
