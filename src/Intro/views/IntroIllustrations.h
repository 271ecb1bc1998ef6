// The four illustrations of the intro, each drawn in its 340 × 250 design space (the painter's
// coordinates) as a pure function of the seconds elapsed in its step.
#pragma once

#include "Intro/IntroStep.h"

#include <QPointF>

class QPainter;

namespace tavolin {

inline constexpr double introIllustrationWidth = 340;
inline constexpr double introIllustrationHeight = 250;

void paintIntroIllustration(QPainter& painter, IntroStep step, double t, bool animated, bool dark);

void paintWelcomeIllustration(QPainter& painter, double t, bool animated);
// The application's finished icon, filling the square (0, 0, size, size): the desktop's icon too.
void paintAppIcon(QPainter& painter, double size);
// The application's icon of side `size` centred on `centre`, as it builds itself at `t`.
void paintIntroAppIcon(QPainter& painter, QPointF centre, double size, double t, bool animated);
void paintDocumentsIllustration(QPainter& painter, double t, bool animated, bool dark);
void paintRegimesIllustration(QPainter& painter, double t, bool dark);

// The regimes step's cards as laid out in the current language: their height together, which the
// design space holds, and whether a title is cut because two lines cannot hold it.
struct IntroRegimeCardsShown {
    double height = 0;
    bool titleCut = false;
};
IntroRegimeCardsShown introRegimeCardsShown();
void paintDevicesIllustration(QPainter& painter, double t, bool animated, bool dark);

} // namespace tavolin
