// Work cut in pieces run one per turn of the event loop, the pieces of every caller in one line:
// two chains of pieces (a screen's cards, a card's miniatures) take turns instead of running
// together, as timers that fall due together do in one turn.
#pragma once

#include <functional>

class QObject;

namespace tavolin {

// Runs `piece` in a later turn of the event loop, after the pieces already waiting, one piece per
// turn; nothing once `owner` is gone. A piece may plan the next one of its chain.
void inALaterTurn(QObject& owner, std::function<void()> piece);

} // namespace tavolin
