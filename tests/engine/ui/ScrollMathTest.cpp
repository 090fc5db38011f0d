/*
 * Checks the scrolling formulas as plain functions, with no view or events. The coasting and
 * spring tests step at 60 frames a second and carry the speed from step to step, since those
 * functions update it through their argument. The others are single calls with known results.
 */
#include "engine/ui/ScrollMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::ui {
namespace {

TEST(ScrollMath, RubberBandFollowsLessAndLessAndNeverPassesTheView) {
    float previous = 0;
    // Each pull is ten times the last, so the loop covers both the nearly free start and the range
    // where the shown distance approaches the view size of 500.
    for (float pull : {10.f, 100.f, 1000.f, 10000.f}) {
        float shown = RubberBand(pull, 500);
        EXPECT_GT(shown, previous);
        EXPECT_LT(shown, pull);
        EXPECT_LT(shown, 500);
        previous = shown;
    }
    EXPECT_FLOAT_EQ(RubberBand(-100, 500), -RubberBand(100, 500));
}

TEST(ScrollMath, CoastingDecaysToAStop) {
    float velocity = 3000;
    float travelled = 0;
    float last = velocity;
    int frames = 0;
    // The frame cap ends the loop if the speed fails to reach zero; the checks after it then
    // report that.
    while (velocity != 0 && frames < 10000) {
        travelled += CoastStep(velocity, 0.135f, 1.0f / 60);
        EXPECT_LE(std::abs(velocity), std::abs(last));
        last = velocity;
        ++frames;
    }
    EXPECT_EQ(velocity, 0);
    EXPECT_LT(frames, 60 * 10);
    // Velocity v decaying as rate^t covers about v / -ln(rate).
    EXPECT_NEAR(travelled, 3000 / -std::log(0.135f), 30);
    // A speed this low stops at once and moves nothing.
    float still = 0.5f;
    EXPECT_EQ(CoastStep(still, 0.135f, 1.0f / 60), 0);
}

TEST(ScrollMath, SpringSettlesOnTheTargetWithoutPassingIt) {
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        position = SpringStep(position, 100, velocity, 0.1f, 1.0f / 60);
        EXPECT_LE(position, 100);
    }
    EXPECT_NEAR(position, 100, 0.01f);
}

TEST(ScrollMath, OffsetBringsContentBackIntoTheView) {
    // The arguments are the content's two ends, then the view's; the result is the shift to apply.
    // Content from 50 to 1050 leaves a gap of 50 at the start, so it moves by -50.
    EXPECT_FLOAT_EQ(OffsetIntoBounds(50, 1050, 0, 500), -50);      // dragged down past the start
    EXPECT_FLOAT_EQ(OffsetIntoBounds(-700, 300, 0, 500), 200);     // past the end
    EXPECT_FLOAT_EQ(OffsetIntoBounds(-200, 800, 0, 500), 0);       // inside
    EXPECT_FLOAT_EQ(OffsetIntoBounds(100, 300, 0, 500, 0), -100);  // small content sits at the start
    // Content of 200 in a view of 500 cannot fill it. The last argument picks the end to rest on:
    // 1 moves the end from 300 to 500.
    EXPECT_FLOAT_EQ(OffsetIntoBounds(100, 300, 0, 500, 1), 200);
}

TEST(ScrollMath, PagerSnapsToTheNearestPageOrFollowsAFlick) {
    struct Case {
        float position, velocity;
        int start, expected;
    };
    // Without speed the nearest page wins, so 2.6 gives 3. Beyond the threshold of 1, a flick
    // turns one page from the start page: 2.1 at speed 5 gives 3. At 0.4 the flick is too slow,
    // and results stay within pages 0 to 4.
    const Case cases[] = {
        {2.3f, 0, 2, 2},  {2.6f, 0, 2, 3}, {2.6f, 0, 3, 3},  {2.1f, 5, 2, 3}, {2.1f, -5, 2, 1},
        {0.2f, -5, 0, 0}, {4.1f, 5, 4, 4}, {-0.7f, 0, 0, 0}, {5.9f, 0, 4, 4}, {1.49f, 0.4f, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePage(c.position, c.velocity, c.start, 5, 1), c.expected) << c.position << " " << c.velocity;
    // With no pages the answer is 0, not the -1 that a clamp to the last page would suggest.
    EXPECT_EQ(ChoosePage(3, 0, 0, 0, 1), 0);
}

}  // namespace
}  // namespace engine::ui
