#include "Intro/IntroLayout.h"

#include <algorithm>

namespace tavolin {

IntroLayout IntroLayout::of(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    IntroLayout layout;
    layout.sideBySide = h < 560 && 1.25 * h < w;
    if (layout.sideBySide)
        // Never folded to nothing or mirrored in a window too low to hold it.
        layout.scale = std::max(std::min((h - 150) / 250, 1.0), 0.1);
    else
        layout.scale = std::min(std::max(std::min((w - 40) / 340, (h - 400) / 250), 0.78), 1.7);
    layout.compact = w < 600;
    layout.horizontalPadding = layout.compact ? 20 : 36;
    layout.bottomPadding = layout.compact ? 12 : 26;
    layout.topPadding = 10;
    return layout;
}

double IntroLayout::primaryButtonWidth(double rowWidth) const
{
    return compact ? rowWidth : std::min(rowWidth, 320.0);
}

} // namespace tavolin
