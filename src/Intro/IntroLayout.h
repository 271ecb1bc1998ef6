// How the intro screen arranges itself in the space it is given: illustration beside or above the
// text, the size factor of the stage, and the margins of small windows.
#pragma once

#include <QSizeF>

namespace tavolin {

struct IntroLayout {
    bool sideBySide = false;
    double scale = 1;
    bool compact = false;
    double horizontalPadding = 36;
    double topPadding = 10;
    double bottomPadding = 26;

    static IntroLayout of(QSizeF size);
    // The primary button is as wide as the row allows on a compact screen, else at most 320.
    double primaryButtonWidth(double rowWidth) const;
};

} // namespace tavolin
