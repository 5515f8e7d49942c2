#include "app/FPSDisplay.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

TEST(FPSDisplay, ShowsTheSmoothedFrameRateEverySecond)
{
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime, 1.0 / 50.0);
    auto& object = runtime.createObject("FPS");
    auto& text = object.addComponent<Engine::Text>();
    text.setText(std::string(1, '-')); // (an assignment from a literal trips a GCC 12 -O3 false warning)
    auto& fps = object.addComponent<FPSDisplay>();
    runner.step();
    if (!Engine::Application::isDebugBuild()) {
        EXPECT_FALSE(fps.enabled());
        EXPECT_EQ(text.text, "-");
        return;
    }
    // Written at once, before any frame time is known.
    EXPECT_EQ(text.text, "0");
    runner.advance(0.5);
    EXPECT_EQ(text.text, "0") << "the text changes only once a second";
    runner.advance(5.0);
    EXPECT_EQ(text.text, "50");
    EXPECT_NEAR(fps.milliseconds(), 20.0, 0.1);

    // A slower machine: the smoothing follows it within a few dozen frames.
    runner.setFrameDelta(1.0 / 25.0);
    runner.advance(5.0);
    EXPECT_EQ(text.text, "25");
}
