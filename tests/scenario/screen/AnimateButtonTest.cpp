/*
 * Checks the colour pulse that draws the eye to a help button. The blend curve is tested alone as
 * a function of time, then the component runs on a button in a headless runtime, where the fixture
 * counts 1/60 s frames from the button's start. Setting wasClicked silences the pulse, and
 * clearing it starts a new rest.
 */
#include "scenario/AnimateButton.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

class StepHelpPulse : public ::testing::Test {
protected:
    StepHelpPulse()
        : runner(runtime)
    {
        auto& button = runtime.createObject("StepHelpButton");
        image = &button.addComponent<Engine::Image>();
        pulse = &button.addComponent<AnimateButton>();
        runner.step();
    }
    // Runs frames of 1/60 s up to that many seconds since the button started.
    void until(double seconds)
    {
        // The small margin absorbs rounding in the summed 1/60 s steps, which could otherwise add
        // a frame.
        while (elapsed + 1e-9 < seconds) {
            runner.step();
            elapsed += 1.0 / 60.0;
        }
    }

    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::Image* image { nullptr };
    AnimateButton* pulse { nullptr };
    double elapsed { 0 };
};

}

TEST(AnimateButton, PulseRunsFromWhiteToEightyPercentDarkerAndBack)
{
    struct Case {
        double t;
        // The blend climbs to 0.8 at 0.8 s and falls back: at 1.2 s it is 0.8 - 0.4 = 0.4.
        float blend;
    } const cases[] = { { 0.0, 0.0f }, { 0.4, 0.4f }, { 0.8, 0.8f }, { 1.2, 0.4f }, { 1.6, 0.0f }, { 2.0, 0.4f } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(AnimateButton::pulseBlend(c.t), c.blend, 1e-5f);
    }
}

TEST_F(StepHelpPulse, RestsTenSecondsPulsesTenAndStopsAtOnceWhenPressed)
{
    until(9.9);
    EXPECT_FALSE(pulse->pulsing());
    EXPECT_EQ(image->color, Engine::Colors::white);
    until(10.5);
    EXPECT_TRUE(pulse->pulsing());
    until(13.0);
    EXPECT_LT(image->color.r, 1.0f);
    // The darkest point is 1 - 0.8 = 0.2.
    EXPECT_GE(image->color.r, 0.2f - 1e-4f);
    until(20.2);
    EXPECT_FALSE(pulse->pulsing()) << "the pulse lasts 10 s";
    EXPECT_EQ(image->color, Engine::Colors::white);
    until(30.5);
    EXPECT_TRUE(pulse->pulsing()) << "and comes back after 10 s of rest";
    pulse->wasClicked = true;
    until(30.6);
    EXPECT_FALSE(pulse->pulsing());
    EXPECT_EQ(image->color, Engine::Colors::white);
    until(55);
    EXPECT_FALSE(pulse->pulsing()) << "a pressed button rests until it is re-armed";
    pulse->wasClicked = false;
    // Re-armed at 55 s, it rests until about 65 s and is pulsing at 70.5 s.
    until(70.5);
    EXPECT_TRUE(pulse->pulsing());
}
