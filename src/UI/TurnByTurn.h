// Work cut in pieces run one per turn of the event loop, the pieces of every screen in one line: two
// screens' pieces (a screen's cards, a card's miniatures) take turns instead of running together, as
// timers that fall due together do in one turn; and a turn that runs a piece returns to the loop, which
// paints and takes input before the next.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace tavolin {

// One screen's pieces, each run in a later turn of the event loop after every piece already waiting
// (of this screen or another), one piece per turn; those still waiting are dropped with it. A piece
// may plan more.
class TurnByTurn final {
public:
    TurnByTurn();
    ~TurnByTurn();
    TurnByTurn(const TurnByTurn&) = delete;
    TurnByTurn& operator=(const TurnByTurn&) = delete;

    void later(std::function<void()> piece);
    bool waiting() const;
    // The pieces waiting are forgotten (what they were to make is made otherwise, or no longer).
    void drop();
    // The pieces waiting run now, in order, with those they plan meanwhile (what they make is needed now).
    void runAll();
    // Whether a piece of any screen waits: once none does, every screen has made what it was making.
    static bool anyWaiting();

    struct Line;

private:
    std::shared_ptr<Line> m_line;
};

// Keeps the window `inside` lies in from painting while the hold returned lives, and for two turns of
// the event loop after: a screen made meanwhile is then laid out in a turn of its own and painted in
// the next, instead of being made, laid out and painted in one stretch the window cannot answer
// during. Meanwhile the window shows its frame of before, never the screen half made. No hold for a
// window not shown; none lasts over half a second, whoever keeps it.
[[nodiscard]] std::shared_ptr<void> holdPainting(QWidget& inside);
// A hold given back at once: for a screen made in this turn.
void paintAfterTheLayoutTurn(QWidget& inside);

} // namespace tavolin
