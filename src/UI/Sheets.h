// The frame every sheet shares: its size (never more than the screen has room for), the screen
// background, headers drawn in place.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QEvent;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tavolin {

// Gives a sheet its fixed size, bounded by its screen (keepSheetOnScreen), the screen background and a
// layout that is narrow only below 500 points; returns the column its header and content go in.
QVBoxLayout* sheetColumn(QDialog* sheet, QSize size);

// A vertical scroll area over the screen's background holding `content`, which takes its width.
QScrollArea* transparentScroller(QWidget* content);

// Keeps `sheet` inside the free area of its screen each time it is shown or sizes itself: no taller or
// wider than that area (less the window frame around it), the part between its header and its last
// row of buttons scrolling when it no longer fits, so that its buttons stay in view.
void keepSheetOnScreen(QDialog& sheet);

// The free area a sheet keeps inside: its screen's, unless one was given for every sheet (a test
// standing in for a screen of another size).
QRect sheetArea(const QWidget& sheet);
void setSheetArea(std::optional<QRect> area);

// What the fields of `sheet` hold as typed or chosen (texts, dates, choices, switches), to tell whether
// anything was typed since a moment.
QStringList typedState(const QWidget& sheet);

// Asks over `sheet` whether to drop what was typed in it; runs `close` once the user says so
// ("Abandonner"), while "Continuer la saisie" keeps the sheet open as it was. While the program quits
// it asks nothing: the quit asked once for every sheet, or the desktop's asks nothing.
void askToDropTyping(QDialog& sheet, std::function<void()> close);

// Whether closing `sheet` now would drop typing, which its close asks about: what the program's quit
// asks about once for all the sheets open. A TypingGuard tells it for its sheet; a sheet that asks
// through askToDropTyping by a rule of its own gives the rule here.
void setTypingToDrop(QDialog& sheet, std::function<bool()> holds);
bool holdsTypingToDrop(const QDialog& sheet);

// The quit's close of `window` (a sheet, a dialog, a file chooser): its own close, which saves what it
// saves, dropping what typing it holds without asking. False when it stays open (a save it refused,
// whose message it shows).
bool closeForQuit(QWidget& window);

// What a sheet whose close drops what it holds (a payment not recorded) keeps of its fields when it
// first shows, so that its close asks before dropping what was typed since: typing is never lost by a
// slip of Escape.
class TypingGuard : public QObject {
public:
    // `drawn`: what the sheet holds besides its fields (a signature drawn), read with them.
    explicit TypingGuard(QDialog& sheet, std::function<QStringList()> drawn = {});
    bool typed() const;
    // Runs `close` at once when nothing was typed, else as askToDropTyping does.
    void close(std::function<void()> close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList state() const;

    QDialog& m_sheet;
    std::function<QStringList()> m_drawn;
    std::optional<QStringList> m_opened;
};

// What keepSheetOnScreen does, for a free area `available` given in screen coordinates.
void fitSheetToScreen(QDialog& sheet, const QRect& available);

} // namespace tavolin
