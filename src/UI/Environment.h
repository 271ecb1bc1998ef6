// Values that a region of a window passes down to the widgets inside it (how much room they have,
// where screen headers go), looked up through the parent chain up to the window.
#pragma once

#include <QEvent>

class QWidget;

namespace tavolin::Environment {

// The small-screen arrangement never applies to this desktop program.
constexpr bool isCompact()
{
    return false;
}

bool isNarrow(const QWidget* widget);
bool headerInNavigationBar(const QWidget* widget);
bool inHeaderActionsRow(const QWidget* widget);

// Set on a region; every widget inside it receives an event of changeEventType().
void setNarrow(QWidget* region, bool narrow);
void setHeaderInNavigationBar(QWidget* region, bool inBar);
void setInHeaderActionsRow(QWidget* region, bool inRow);

// Tells every widget inside a region that its values may differ: a widget made elsewhere and then put
// into the region reads them afresh.
void announce(QWidget* region);

QEvent::Type changeEventType();

} // namespace tavolin::Environment
