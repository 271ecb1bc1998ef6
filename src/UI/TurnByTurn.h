// Work cut in pieces run one per turn of the event loop, the pieces of every caller in one line:
// two chains of pieces (a screen's cards, a card's miniatures) take turns instead of running
// together, as timers that fall due together do in one turn.
#pragma once

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace tavolin {

// Runs `piece` in a later turn of the event loop, after the pieces already waiting, one piece per
// turn; nothing once `owner` is gone. A piece may plan the next one of its chain.
void inALaterTurn(QObject& owner, std::function<void()> piece);

// Keeps the window `inside` lies in from painting while the hold returned lives, and for two turns of
// the event loop after: a screen made meanwhile is then laid out in a turn of its own and painted in
// the next, instead of being made, laid out and painted in one stretch the window cannot answer
// during. Meanwhile the window shows its frame of before, never the screen half made. No hold for a
// window not shown; none lasts over half a second, whoever keeps it.
[[nodiscard]] std::shared_ptr<void> holdPainting(QWidget& inside);
// A hold given back at once: for a screen made in this turn.
void paintAfterTheLayoutTurn(QWidget& inside);

} // namespace tavolin
