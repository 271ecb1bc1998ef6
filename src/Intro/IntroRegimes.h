// The regimes step's poses: three cards rising one after the other, each with its small accessory
// (growing bars, the "2035" stamp, a padlock snapping shut beside an archive).
#pragma once

#include <QColor>
#include <QString>
#include <array>

namespace tavolin {

struct IntroRegimeCard {
    QString symbol;
    QColor color;
    QString title;
    QString subtitle;
    double delay; // seconds after the step's start
};
// The three cards, top to bottom, their texts in the current interface language.
std::array<IntroRegimeCard, 3> introRegimeCards();

struct IntroCardPose {
    double opacity = 0;
    double offsetY = 30;
    double scale = 0.94;
};

struct IntroRegimesPose {
    std::array<IntroCardPose, 3> cards;
    std::array<double, 4> barHeights{}; // points, at least 3
    double badgeScale = 1.7;
    double badgeOpacity = 0;
    bool padlockClosed = false;
    double padlockScale = 1;
    double archiveOffsetX = -14;
    double archiveOpacity = 0;
};

IntroRegimesPose introRegimesPose(double t);

} // namespace tavolin
