/*
 * Derives the intro's timetable from the order and length of its four steps. Start times are sums
 * of durations, and the ends of the music and of the timeline are counted from the last step's
 * start, so changing an earlier duration moves both. Raw values tie the list, the lookup and the
 * successor together and must stay consecutive from 0.
 */
#include "Intro/IntroStep.h"

#include "Foundation/Localization.h"
#include "Intro/IntroCurves.h"

namespace tavolin {

QList<IntroStep> allIntroSteps()
{
    return {IntroStep::welcome, IntroStep::documents, IntroStep::regimes, IntroStep::devices};
}

std::optional<IntroStep> introStepFromRaw(int raw)
{
    if (raw < 0 || raw > 3) return std::nullopt;
    return IntroStep(raw);
}

double duration(IntroStep step)
{
    return step == IntroStep::welcome ? 3.125 : 2.5;
}

double startTime(IntroStep step)
{
    double sum = 0;
    // The raw value serves as the count of earlier steps, so the list must be in raw order:
    // `devices` is 3, giving 3.125 + 2.5 + 2.5 = 8.125.
    for (IntroStep before : allIntroSteps().first(rawValue(step)))
        sum += duration(before);
    return sum;
}

std::optional<IntroStep> next(IntroStep step)
{
    // After `devices` comes 4, which is out of range, hence none: the session then sets no
    // automatic advance.
    return introStepFromRaw(rawValue(step) + 1);
}

QString title(IntroStep step)
{
    switch (step) {
    case IntroStep::welcome:
        return QStringLiteral("Tavolin");
    case IntroStep::documents:
        return L("Devis et factures conformes");
    case IntroStep::regimes:
        return L("Micro, réel ou société");
    case IntroStep::devices:
        return L("Sur votre ordinateur");
    }
    return {};
}

QString subtitle(IntroStep step)
{
    switch (step) {
    case IntroStep::welcome:
        return L("La gestion de votre entreprise, simplement : entrepreneur individuel ou société.");
    case IntroStep::documents:
        return L("Mentions obligatoires, numérotation continue, PDF et Factur-X.");
    case IntroStep::regimes:
        return L(
            "Estimations URSSAF, aide à la 2035, clôture de l'exercice et export pour l'expert-comptable.");
    case IntroStep::devices:
        // The text is its own translation key: one literal.
        // clang-format off
        return L("Vos données restent sur cet ordinateur, sans compte à créer, en français, anglais, espagnol et allemand.");
        // clang-format on
    }
    return {};
}

namespace IntroTimeline {

double musicEnd()
{
    return startTime(IntroStep::devices) + 3.0;
}

double end()
{
    return startTime(IntroStep::devices) + duration(IntroStep::devices);
}

double stampLead()
{
    // The first moment the settle curve reaches full size, to the millisecond, by the same steps as the
    // stamp's own animation, so both agree on the frame where it lands.
    constexpr double settle = 0.55;
    double lead = 0;
    // Should the curve stay below 1, the search stops at about 0.55 and the result is about 0.7.
    while (lead < settle) {
        const double x = std::max(0.0, lead / settle);
        if (x >= 1) break;
        if (introSpring(x, 0.8) >= 1) break;
        lead += 0.001;
    }
    // Counted in seconds from the step's start: a curve first full at 0.3 s would give 0.95.
    return 1.25 - lead;
}

bool shouldPlayMusic(bool reduceMotion, const QStringList& arguments, bool soundsEnabled)
{
    if (reduceMotion) return false;
    for (const QString& argument : arguments) {
        // The bare flag and its `=` form both count; a longer name that merely begins with
        // `-introStep` does not.
        if (argument == u"-demo" || argument == u"-introStep"
            || argument.startsWith(QStringLiteral("-introStep=")))
            return false;
    }
    return soundsEnabled;
}

} // namespace IntroTimeline

} // namespace tavolin
