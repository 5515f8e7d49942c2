/*
 * Checks calendar arithmetic, seeded random draws, and game time against real time. The date and
 * random tests use the engine's classes on their own, while the clock test needs the fixture's
 * runner to move time on by whole frames.
 */
#include "EngineFixture.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <vector>

namespace {

TEST(DateTime, MinimumValueAndFormatting)
{
    Engine::DateTime min = Engine::DateTime::minValue();
    EXPECT_EQ(min.format("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
    EXPECT_EQ(min.totalSeconds(), 0);
    Engine::DateTime t { 2024, 2, 28, 23, 59, 30 };
    EXPECT_EQ(t.format("HH:mm"), "23:59");
    // 30 s reach midnight on 29 February and 86400 s more reach 1 March. Without the leap day the
    // result would be 2 March.
    EXPECT_EQ(t.addSeconds(30 + 86400).format("dd/MM/yyyy HH:mm"), "01/03/2024 00:00"); // leap year
    EXPECT_EQ(Engine::DateTime::fromTotalSeconds(t.totalSeconds()), t);
    EXPECT_LT(min, t);
}

TEST(Random, SeededRangesRepeatAndStayInBounds)
{
    Engine::Random::setSeed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Engine::Random::range(1, 5));
    Engine::Random::setSeed(7);
    for (int i = 0; i < 50; ++i) {
        int v = Engine::Random::range(1, 5);
        EXPECT_EQ(v, first[i]);
        EXPECT_GE(v, 1);
        EXPECT_LT(v, 5);
    }
    for (int i = 0; i < 50; ++i) {
        float f = Engine::Random::value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
    // An empty range gives its lower bound, though the upper bound is otherwise left out.
    EXPECT_EQ(Engine::Random::range(3, 3), 3);
}

class ClockTest : public EngineFixture {
};

TEST_F(ClockTest, RealTimeIgnoresScaleAndPauseGameTimeDoesNot)
{
    runner.advance(1.0);
    double game = Engine::Time::time();
    double real = Engine::Time::realtimeSinceStartup();
    EXPECT_NEAR(game, 1.0, 1e-9);
    EXPECT_NEAR(real, 1.0, 1e-9);
    Engine::Time::setTimeScale(0.5);
    runner.advance(1.0);
    EXPECT_NEAR(Engine::Time::time() - game, 0.5, 1e-9);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - real, 1.0, 1e-9);
    Engine::Time::setTimeScale(1.0);
    // Two advances of 1 s at 1/60 s a frame make 120 frames: the scale of 0.5 slows game time, not
    // the frame count.
    EXPECT_EQ(Engine::Time::frameCount(), 120);
}

}
