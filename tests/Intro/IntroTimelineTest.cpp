/*
 * Pins down the introduction's fixed data and pure functions with worked values: step times, the
 * conditions for music, texts in several languages, the two motion curves and the layout for a
 * window size. The one piece of shared state is the language, which an override changes for the
 * length of a scope. The start times checked here are also the ones the music's accents must meet.
 */
#include "Foundation/AppLanguage.h"
#include "Intro/IntroCurves.h"
#include "Intro/IntroLayout.h"
#include "Intro/IntroStep.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavolin;

TEST(IntroTimeline, StepsFollowEachOtherOnOneFixedTimeline)
{
    const QList<IntroStep> steps = allIntroSteps();
    ASSERT_EQ(steps.size(), 4);
    // Each start is the sum of the durations before it: 3.125, + 2.5 = 5.625, + 2.5 = 8.125. One
    // more 2.5 gives the timeline's end, 10.625, and the music runs half a second past that.
    const double starts[] = {0, 3.125, 5.625, 8.125};
    const double durations[] = {3.125, 2.5, 2.5, 2.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rawValue(steps[i]), i);
        EXPECT_EQ(introStepFromRaw(i), steps[i]);
        EXPECT_DOUBLE_EQ(startTime(steps[i]), starts[i]);
        EXPECT_DOUBLE_EQ(duration(steps[i]), durations[i]);
        EXPECT_EQ(next(steps[i]), i < 3 ? std::optional(steps[i + 1]) : std::nullopt);
    }
    EXPECT_EQ(introStepFromRaw(4), std::nullopt);
    EXPECT_EQ(introStepFromRaw(-1), std::nullopt);
    EXPECT_DOUBLE_EQ(IntroTimeline::end(), 10.625);
    EXPECT_DOUBLE_EQ(IntroTimeline::musicEnd(), 11.125);
}

TEST(IntroTimeline, TheStampStartsSoThatItLandsOneAndAQuarterSecondsIn)
{
    EXPECT_NEAR(IntroTimeline::stampLead(), 1.126, 1e-9);
    // The curve first reaches full size exactly there, to the millisecond.
    const double lead = IntroTimeline::stampLead();
    // With a lead of 1.126 the stamp has 0.124 s to land, 0.124 / 0.55 ≈ 0.225 of its curve. The
    // 1e-9 on the next line keeps rounding from leaving the value a hair under 1.
    EXPECT_LT(introSpring((1.249 - lead) / 0.55, 0.8), 1.0);
    EXPECT_GE(introSpring((1.25 - lead + 1e-9) / 0.55, 0.8), 1.0);
}

TEST(IntroTimeline, MusicPlaysOnlyWhenNothingSilencesIt)
{
    const QStringList plain{QStringLiteral("/usr/bin/tavolin")};
    struct Case {
        bool reduceMotion;
        QStringList arguments;
        bool sounds;
        bool plays;
    };
    // -introStep silences the music with or without a value, even one that is no step (abc, 7).
    // Switches have to match by their whole name, so -introStepX and --demo change nothing.
    const Case cases[] = {
        {false, plain, true, true},
        {false, plain, false, false},
        {true, plain, true, false},
        {false, plain + QStringList{QStringLiteral("-demo")}, true, false},
        {false, plain + QStringList{QStringLiteral("-introStep")}, true, false},
        {false, plain + QStringList{QStringLiteral("-introStep=abc")}, true, false},
        {false, plain + QStringList{QStringLiteral("-introStep=7")}, true, false},
        {false, plain + QStringList{QStringLiteral("-introStepX")}, true, true},
        {false, plain + QStringList{QStringLiteral("--demo")}, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntroTimeline::shouldPlayMusic(c.reduceMotion, c.arguments, c.sounds), c.plays)
            << c.arguments.join(u' ').toStdString() << " reduce " << c.reduceMotion << " sounds " << c.sounds;
}

TEST(IntroTimeline, TheWelcomeTitleIsTheProductNameInEveryLanguage)
{
    // Gathered before any override, in the test run's own language. Title and subtitle alternate,
    // so those of step n sit at 2n and 2n + 1: regimes, step 2, at 4 and 5.
    QStringList frenchTexts;
    for (IntroStep step : allIntroSteps())
        frenchTexts << title(step) << subtitle(step);
    for (AppLanguage language : {AppLanguage::english, AppLanguage::spanish, AppLanguage::german}) {
        AppLanguage::Override bound(language);
        EXPECT_EQ(title(IntroStep::welcome), QStringLiteral("Tavolin"));
        for (IntroStep step : allIntroSteps()) {
            EXPECT_FALSE(subtitle(step).isEmpty());
            EXPECT_NE(subtitle(step), frenchTexts[2 * rawValue(step) + 1]);
            if (step != IntroStep::welcome) {
                EXPECT_NE(title(step), frenchTexts[2 * rawValue(step)]);
            }
        }
    }
    EXPECT_EQ(title(IntroStep::documents), QStringLiteral("Devis et factures conformes"));
}

TEST(IntroCurves, BothCurvesAreClampedAndTheSpringOvershootsBeforeSettling)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Captureless lambdas turned into plain function pointers give both curves one type and let
    // introSpring use its default second argument.
    for (double (*curve)(double) :
        {+[](double x) { return introEaseOut(x); }, +[](double x) { return introSpring(x); }}) {
        EXPECT_EQ(curve(-0.5), 0);
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(nan), 0);
        EXPECT_EQ(curve(1), 1);
        EXPECT_EQ(curve(7), 1);
    }
    EXPECT_DOUBLE_EQ(introEaseOut(0.5), 0.875);
    double peak = 0, peakAt = 0;
    for (int i = 1; i < 1000; ++i) {
        const double value = introSpring(i / 1000.0, 0.88);
        if (value > peak) peak = value, peakAt = i / 1000.0;
    }
    EXPECT_NEAR(peak, 1.09, 0.01);
    EXPECT_NEAR(peakAt, 0.33, 0.03);
    // Just before the end the spring is still off 1 by about 0.0007, so the clamp at 1 makes no
    // visible jump.
    EXPECT_NEAR(introSpring(0.999, 0.88), 0.9993, 0.0005);
    EXPECT_LT(introSpring(0.8, 0.88), 1.0); // it dips below 1 on the way back
}

TEST(IntroLayout, TheScreenArrangesItselfForTheWindowSize)
{
    struct Case {
        QSizeF size;
        bool sideBySide;
        double scale;
        bool compact;
    };
    // Side by side takes a window both low and wide: 1000 × 500 gets it, 640 × 540 does not. The
    // two 500-wide windows are compact, which lets the button fill the 460 offered instead of
    // stopping at 320.
    const Case cases[] = {
        {QSizeF(1000, 500), true, 1.0, false}, {QSizeF(1200, 800), false, 1.6, false},
        {QSizeF(500, 700), false, 1.2, true}, {QSizeF(500, 560), false, 0.78, true},
        {QSizeF(2560, 1600), false, 1.7, false},
        {QSizeF(640, 540), false, 0.78, false}, // low, but too narrow to put them side by side
    };
    for (const Case& c : cases) {
        const IntroLayout layout = IntroLayout::of(c.size);
        EXPECT_EQ(layout.sideBySide, c.sideBySide) << c.size.width() << "x" << c.size.height();
        EXPECT_NEAR(layout.scale, c.scale, 1e-9) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(layout.compact, c.compact);
        EXPECT_EQ(layout.horizontalPadding, c.compact ? 20 : 36);
        EXPECT_EQ(layout.bottomPadding, c.compact ? 12 : 26);
        EXPECT_EQ(layout.topPadding, 10);
        EXPECT_EQ(layout.primaryButtonWidth(460), c.compact ? 460 : 320);
    }
}
