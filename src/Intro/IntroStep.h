// The intro's four steps as one fixed timeline: order, durations, start times, texts, and whether
// its music may play.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

enum class IntroStep { welcome = 0, documents = 1, regimes = 2, devices = 3 };

QList<IntroStep> allIntroSteps();
std::optional<IntroStep> introStepFromRaw(int raw);
inline int rawValue(IntroStep step)
{
    return int(step);
}

// Seconds: 3.125 for the welcome, 2.5 for the others.
double duration(IntroStep step);
// The sum of the durations of the steps before it.
double startTime(IntroStep step);
std::optional<IntroStep> next(IntroStep step);

// The welcome title is the product name in every language; the other texts follow the current one.
QString title(IntroStep step);
QString subtitle(IntroStep step);

namespace IntroTimeline {

// Where the music ends: three seconds into the last step (11.125 s).
double musicEnd();
// Where the last step's duration ends (10.625 s).
double end();
// How long before its first full-size moment the documents stamp starts, so that it lands 1.25 s into
// the step, on the music's accent.
double stampLead();

// Music plays unless motion is reduced, with "-demo" or "-introStep[=…]" among the launch arguments,
// or with the sounds turned off.
bool shouldPlayMusic(bool reduceMotion, const QStringList& arguments, bool soundsEnabled);

} // namespace IntroTimeline

} // namespace tavolin
