// The spring behind the kit's animations, as values: how far it bounces past its target and when it
// rests, and a running spring driven through its time.
#include "UI/SpringValue.h"

#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

struct AnimationsOn {
    AnimationsOn() { SpringValue::setAnimationsEnabled(true); }
    ~AnimationsOn() { SpringValue::setAnimationsEnabled(were); }
    bool were = SpringValue::animationsEnabled();
};

} // namespace

TEST(SpringValue, BouncesAsItsDampingSaysAndRestsWithinItsTime)
{
    struct Case {
        qreal response;
        qreal damping;
        qreal lowestPeak;
        qreal highestPeak;
    };
    const Case cases[] = {
        {0.3, 0.825, 1.005, 1.02}, // a task's check: the faintest bounce
        {0.2, 0.65, 1.05, 1.09}, // hover: a visible one
        {0.3, 1.0, 0.99, 1.0}, // critically damped: never past the target
        {0.5, 1.6, 0.99, 1.0}, // overdamped: slower, never past it either
    };
    for (const Case& c : cases) {
        const qreal settle = SpringValue::settleSeconds(c.response, c.damping);
        EXPECT_EQ(SpringValue::progress(0, c.response, c.damping), 0);
        qreal peak = 0;
        qreal previous = 0;
        bool turned = false;
        for (int ms = 1; ms <= int(settle * 2000); ++ms) {
            const qreal at = SpringValue::progress(ms / 1000.0, c.response, c.damping);
            peak = std::max(peak, at);
            // It rises without a stop until it first turns back.
            if (!turned && at < previous) turned = true;
            if (!turned) {
                EXPECT_GT(at, previous) << c.damping << " at " << ms;
            }
            previous = at;
            if (ms / 1000.0 >= settle) {
                EXPECT_NEAR(at, 1.0, 0.001) << c.damping << " at " << ms;
            }
        }
        EXPECT_GE(peak, c.lowestPeak) << c.damping;
        EXPECT_LE(peak, c.highestPeak) << c.damping;
    }
    // Less damping, more bounce, and a longer wait before rest for the same response.
    EXPECT_GT(SpringValue::settleSeconds(0.3, 0.5), SpringValue::settleSeconds(0.3, 0.825));
}

TEST(SpringValue, DrivenThroughItsTimeItPassesItsTargetThenEndsOnIt)
{
    AnimationsOn on;
    SpringValue spring(0, 0.3, 0.825);
    QSignalSpy changed(&spring, &SpringValue::changed);
    spring.setTarget(10);
    EXPECT_EQ(spring.motion().state(), QAbstractAnimation::Running);
    EXPECT_EQ(spring.target(), 10);
    const int duration = spring.motion().duration();
    qreal peak = 0;
    for (int ms = 0; ms < duration; ms += 5) {
        spring.motion().setCurrentTime(ms);
        peak = std::max(peak, spring.value());
    }
    EXPECT_GT(peak, 10.05);
    EXPECT_LT(peak, 10.2);
    spring.motion().setCurrentTime(duration);
    EXPECT_EQ(spring.value(), 10); // exactly, not a thousandth away
    EXPECT_EQ(spring.motion().state(), QAbstractAnimation::Stopped);
    EXPECT_GT(changed.count(), 10);

    // A new target mid-way sets off from where the value stands.
    spring.setTarget(20);
    spring.motion().setCurrentTime(duration / 4);
    const qreal midway = spring.value();
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 20);
    spring.setTarget(0);
    EXPECT_EQ(spring.value(), midway);
    spring.motion().setCurrentTime(duration);
    EXPECT_EQ(spring.value(), 0);

    // Without animations a new target is reached at once.
    SpringValue::setAnimationsEnabled(false);
    spring.setTarget(3);
    EXPECT_EQ(spring.value(), 3);
    EXPECT_EQ(spring.motion().state(), QAbstractAnimation::Stopped);
}
