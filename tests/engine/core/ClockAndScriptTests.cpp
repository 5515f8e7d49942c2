/*
 * Checks dates, seeded random numbers, the two clocks, and scripts run against a live runtime. The
 * clock and script tests advance the fixture's runner, which makes 60 frames for each second of
 * real time. Script tests read that back through a component that counts its updates: the number
 * `inspect` prints shows how long the script really ran.
 */
#include "EngineFixture.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/script/ScriptDriver.h"

#include <sstream>
#include <stdexcept>

namespace {

TEST(DateTime, MinimumValueAndFormatting)
{
    Engine::DateTime min = Engine::DateTime::minValue();
    EXPECT_EQ(min.format("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
    EXPECT_EQ(min.totalSeconds(), 0);
    Engine::DateTime t { 2024, 2, 28, 23, 59, 30 };
    EXPECT_EQ(t.format("HH:mm"), "23:59");
    // The first 30 seconds reach midnight on 29 February, and the 86400 after them reach 1 March.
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
    // Seeding again with the same number must replay the same sequence. The upper bound is
    // exclusive, so range(1, 5) gives 1 to 4.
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
    // An empty range gives back its lower bound.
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
    // At half scale one real second moves game time by only 0.5.
    EXPECT_NEAR(Engine::Time::time() - game, 0.5, 1e-9);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - real, 1.0, 1e-9);
    Engine::Time::setTimeScale(1.0);
    // Frames follow real time: two seconds make 120, where scaled time would have given 90.
    EXPECT_EQ(Engine::Time::frameCount(), 120);
}

// Counts the updates it receives and reports them through describe, which `inspect` prints as
// "frames: 30".
class Gauge final : public Engine::Component {
public:
    void describe(Engine::Description& out) const override
    {
        out.emplace_back("frames", std::to_string(frames));
    }
    int frames { 0 };

protected:
    void onUpdate() override { ++frames; }
};

class ScriptTest : public EngineFixture {
protected:
    ScriptTest()
    {
        runtime.scenes().registerScene("Bench", [](Engine::Runtime& rt) {
            rt.createObject("Gauge").addComponent<Gauge>();
        });
        // The loader throws only when a script loads this scene, so registering it does not
        // disturb the other tests.
        runtime.scenes().registerScene("Broken", [](Engine::Runtime&) {
            throw std::runtime_error("scenes/Broken.xml:3: bad value");
        });
    }
    // Returns 0 when the whole script ran and 2 when a line failed. Each call has a new driver,
    // but the runner, its scene and both streams carry over, so a test that runs several scripts
    // clears the streams itself.
    int run(std::string const& script)
    {
        Engine::ScriptDriver driver(runner, out);
        std::istringstream in(script);
        return driver.run(in, err);
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScriptTest, RunsScenesWaitsAndInspects)
{
    EXPECT_EQ(run("# a comment\n\nscene Bench\nwait 0.5\ninspect Gauge\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "frames: 30\n");
}

TEST_F(ScriptTest, ErrorsNameTheLineAndStopTheScript)
{
    // The longest wait follows from 60 frames a second: 35791394 * 60 = 2147483640 still fits a
    // signed 32-bit count, while one second more makes 2147483700, which does not.
    struct Case {
        std::string script;
        std::string error;
    } cases[] = {
        { "scene Bench\nfly away\ninspect Gauge\n", "script:2: unknown command 'fly'" },
        { "scene Bench\ninspect Nobody\n", "script:2: no active object named 'Nobody'" },
        { "wait soon\n", "script:1: 'soon' is not a number" },
        { "scene Harbour\n", "script:1: no scene named 'Harbour'" },
        { "log maybe\n", "script:1: usage: log on|off" },
        { "scene Bench\nscene Broken\n", "script:2: scene 'Broken' failed to load: scenes/Broken.xml:3: bad value" },
        { "wait 35791395\n", "script:1: wait is at most 35791394 seconds (the frames the runner can count), not '35791395'" },
        { "wait 1e308\n", "script:1: wait is at most 35791394 seconds (the frames the runner can count), not '1e308'" },
        { "scene Bench\n" + std::string(Engine::ScriptDriver::kMaxLineLength + 1, 'w') + "\n", "script:2: line longer than 4096 characters" },
        { std::string(100000, '\0'), "script:1: line longer than 4096 characters" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.script);
        out.str("");
        err.str("");
        EXPECT_EQ(run(c.script), 2);
        EXPECT_EQ(err.str(), c.error + "\n");
        // The first two scripts try to inspect after or at the bad line, so any frame count in the
        // output would mean the script had gone on.
        EXPECT_EQ(out.str().find("frames"), std::string::npos);
    }
}

TEST_F(ScriptTest, AWaitRefusedLeavesLaterWaitsExact)
{
    // The refused wait must not leave time owed behind: the next wait runs just its own frames.
    EXPECT_EQ(run("scene Bench\nwait 1e9\n"), 2);
    out.str("");
    // No scene is loaded here: the Gauge from the refused script is still there and must not have
    // counted a frame yet, or this would print more than 30.
    EXPECT_EQ(run("wait 0.5\ninspect Gauge\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "frames: 30\n");
    EXPECT_THROW(runner.advance(runner.maxAdvance() * 2), std::out_of_range);
    EXPECT_THROW(runner.advance(-1), std::out_of_range);
}

TEST_F(ScriptTest, ALineAtTheLimitIsStillALine)
{
    // The # counts towards the limit, so one less c makes the line exactly as long as allowed.
    std::string comment = "#" + std::string(Engine::ScriptDriver::kMaxLineLength - 1, 'c');
    // The last line has no line break and must still run.
    EXPECT_EQ(run("scene Bench\n" + comment + "\nwait 0.5\ninspect Gauge"), 0) << err.str();
    EXPECT_EQ(out.str(), "frames: 30\n");
}

TEST_F(ScriptTest, QuotedWordsKeepTheirBlanks)
{
    EXPECT_EQ(Engine::ScriptDriver::split("press \"Key ENT\" 3"), (std::vector<std::string> { "press", "Key ENT", "3" }));
}

}
