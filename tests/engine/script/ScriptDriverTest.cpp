/*
 * Runs short scripts through a ScriptDriver against a real runtime and checks the exit code, the
 * printed output and the exact error text. The fixture registers a scene that loads and one that
 * throws, and a component that counts its updates, so the time a script waits can be read back as
 * a number of frames. Each run makes a new driver, while the runner, the runtime and the loaded
 * scene are shared by the runs of one test. The number parsers behind the commands are also tested
 * directly, without a fixture.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/script/ScriptDriver.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Turns elapsed time into something a script can print: every update adds one, and inspect shows
// the pair from describe() as "frames: 30".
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
        // Fails while loading. The driver is expected to put the script line and the scene name in
        // front of this text.
        runtime.scenes().registerScene("Broken", [](Engine::Runtime&) {
            throw std::runtime_error("scenes/Broken.xml:3: bad value");
        });
    }
    // Returns the driver's exit code: 0 for a script that ran through, 2 for one stopped by an
    // error. out and err keep growing over several runs, so a test that calls this more than once
    // clears them itself.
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
    // Half a second gives 30 updates, so the runner makes 60 frames a second. The comment and the
    // blank line do nothing.
    EXPECT_EQ(run("# a comment\n\nscene Bench\nwait 0.5\ninspect Gauge\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "frames: 30\n");
}

TEST_F(ScriptTest, ErrorsNameTheLineAndStopTheScript)
{
    // The wait limit follows from the frame count: 35791394 seconds at 60 frames a second are
    // 2147483640 frames, and one second more would pass 2147483647, the largest 32-bit int. The
    // two long lines differ in their end: one is a character over the limit and has a line break,
    // the other is far over and has none.
    struct Case {
        std::string script;
        std::string error;
    } cases[] = {
        { "scene Bench\nfly away\ninspect Gauge\n", "script:2: unknown command 'fly'" },
        { "scene Bench\ninspect Nobody\n", "script:2: no active object named 'Nobody'" },
        { "wait soon\n", "script:1: 'soon' is not a number" },
        { "scene Harbour\n", "script:1: no scene named 'Harbour'; the scenes are: Bench, Broken" },
        { "log maybe\n", "script:1: usage: log on|off" },
        { "scene Bench\nscene Broken\n", "script:2: scene 'Broken' failed to load: scenes/Broken.xml:3: bad value" },
        { "wait 35791394.1\n", "script:1: wait is at most 35791394 seconds (the frames the runner can count), not '35791394.1'" },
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
        // inspect would print "frames", so its absence shows that the line after a failed one was
        // not run.
        EXPECT_EQ(out.str().find("frames"), std::string::npos);
    }
}

TEST_F(ScriptTest, AWaitRefusedLeavesLaterWaitsExact)
{
    // The refused wait must not leave time owed behind: the next wait runs just its own frames.
    EXPECT_EQ(run("scene Bench\nwait 1e9\n"), 2);
    out.str("");
    // No scene line is needed: Bench is still loaded from the run before, with its counter at 0
    // because the refused wait ran no frames.
    EXPECT_EQ(run("wait 0.5\ninspect Gauge\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "frames: 30\n");
    // The runner checks the range itself too, so code that calls it without a script gets an
    // exception at either end.
    EXPECT_THROW(runner.advance(runner.maxAdvance() * 2), std::out_of_range);
    EXPECT_THROW(runner.advance(-1), std::out_of_range);
}

TEST_F(ScriptTest, ALineAtTheLimitIsStillALine)
{
    // The # and limit - 1 further characters make exactly the longest line allowed. The last
    // command has no line break after it and must still run.
    std::string comment = "#" + std::string(Engine::ScriptDriver::kMaxLineLength - 1, 'c');
    EXPECT_EQ(run("scene Bench\n" + comment + "\nwait 0.5\ninspect Gauge"), 0) << err.str();
    EXPECT_EQ(out.str(), "frames: 30\n");
}

TEST(ScriptNumbers, OnlyPlainNumbersWithinTheCommandsRangePass)
{
    using Engine::ScriptDriver;
    // What the parsers take; nothing else reaches a command.
    struct Parsed {
        // Each text is tried by both parsers. 1e3 is a number but not a whole one, since whole
        // numbers take digits alone. 9223372036854775808 is one more than a long long holds, so it
        // passes just as a double.
        char const* text;
        std::optional<double> number;
        std::optional<long long> whole;
    } const parsed[] = {
        { "7", 7, 7 },
        { "-1", -1, -1 },
        { "0.5", 0.5, std::nullopt },
        { "1e3", 1000, std::nullopt },
        { "1.5", 1.5, std::nullopt },
        { "1e308", 1e308, std::nullopt },
        { "1e400", std::nullopt, std::nullopt },
        { "9223372036854775808", 9223372036854775808.0, std::nullopt },
        { "inf", std::nullopt, std::nullopt },
        { "nan", std::nullopt, std::nullopt },
        { "0x10", std::nullopt, std::nullopt },
        { "+3", std::nullopt, std::nullopt },
        { "3m", std::nullopt, std::nullopt },
        { " 3", std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt },
    };
    for (auto const& p : parsed) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(ScriptDriver::toNumber(p.text), p.number);
        EXPECT_EQ(ScriptDriver::toWholeNumber(p.text), p.whole);
    }

    // The range and the kind of number are the command's; a refusal names both.
    struct Checked {
        // The rows stand on both ends of the range and one step outside each. Text that is no
        // whole number, such as 1.5, gets the same message as one out of range.
        char const* text;
        long long low, high;
        char const* error; // empty: taken
    } const checked[] = {
        { "4294967295", 0, 4294967295LL, "" },
        { "0", 0, 4294967295LL, "" },
        { "4294967296", 0, 4294967295LL, "seed: N must be a whole number from 0 to 4294967295, not '4294967296'" },
        { "-1", 0, 4294967295LL, "seed: N must be a whole number from 0 to 4294967295, not '-1'" },
        { "1.5", 0, 4294967295LL, "seed: N must be a whole number from 0 to 4294967295, not '1.5'" },
        { "1e308", 0, 4294967295LL, "seed: N must be a whole number from 0 to 4294967295, not '1e308'" },
    };
    for (auto const& c : checked) {
        SCOPED_TRACE(c.text);
        if (*c.error == '\0') {
            // The dereference is sound because the rows without an error hold plain whole numbers.
            EXPECT_EQ(ScriptDriver::wholeNumber(c.text, c.low, c.high, "seed: N"), *ScriptDriver::toWholeNumber(c.text));
        } else {
            try {
                ScriptDriver::wholeNumber(c.text, c.low, c.high, "seed: N");
                // Reached when no exception was thrown; without it a value wrongly accepted would
                // pass unnoticed.
                ADD_FAILURE() << "taken";
            } catch (Engine::ScriptError const& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
    }
    EXPECT_EQ(ScriptDriver::number("-2.5", -10, 10, "drag: DX"), -2.5);
    try {
        ScriptDriver::number("1e308", -1000000, 1000000, "drag: DX");
        ADD_FAILURE() << "taken";
    } catch (Engine::ScriptError const& e) {
        EXPECT_STREQ(e.what(), "drag: DX must be a number from -1000000 to 1000000, not '1e308'");
    }
}

TEST_F(ScriptTest, QuotedWordsKeepTheirBlanks)
{
    // The quotes group the words and are themselves dropped.
    EXPECT_EQ(Engine::ScriptDriver::split("press \"Key ENT\" 3"), (std::vector<std::string> { "press", "Key ENT", "3" }));
}

}
