// The mascot plays its animation once it has risen above its height of the screen, with its cues.

#include "app/AnimateVHFCin.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Looks up one entry of the mascot's own description, which is how the test reads the last cue. An
// absent key gives an empty string, so a comparison with a cue name then fails.
std::string describe(AnimateVHFCin const& mascot, std::string const& key)
{
    Engine::Description lines;
    mascot.describe(lines);
    for (auto const& [k, v] : lines)
        if (k == key)
            return v;
    return {};
}

}

TEST(AnimateVHFCin, PlaysItsAnimationOnceAboveItsHeightWithTheSoundsOfItsCues)
{
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    auto& canvas = runtime.createObject("Canvas");
    canvas.addComponent<Engine::Canvas>();
    canvas.addComponent<Engine::RectTransform>().stretch();
    auto& object = canvas.createChild("Mascot");
    auto& rect = object.addComponent<Engine::RectTransform>();
    // Anchored to the middle of the canvas's bottom edge, so the y of `anchoredPosition` counts
    // upwards from the bottom of the screen.
    rect.anchorMin = rect.anchorMax = glm::vec2(0.5f, 0.0f);
    rect.anchoredPosition = { 0.0f, 40.0f }; // below a tenth of the 800-unit screen
    auto& audio = object.addComponent<Engine::AudioSource>();
    auto& animator = object.addComponent<Engine::Animator>();
    animator.states = { "Idle", "Point", "Show" };
    auto& mascot = object.addComponent<AnimateVHFCin>();
    mascot.condition = AnimateVHFCin::Conditions::Point;
    // Ten percent of 800 units is 80: the starting height of 40 lies below it, and the 120 set
    // later lies above.
    mascot.initPlayScreenPercent = 10;
    // The two cues get separate clips, so the clip left on the audio source tells which cue played
    // last. At 8000 samples a second, 80 samples last only 10 ms.
    mascot.pointSound = Engine::AudioClip::fromSamples("Point", std::vector<float>(80, 0.1f), 1, 8000);
    mascot.blinkSound = Engine::AudioClip::fromSamples("Blink", std::vector<float>(80, 0.1f), 1, 8000);

    // A full second below the threshold must start nothing, which shows that height and not
    // elapsed time sets the animation off.
    runner.advance(1.0);
    EXPECT_FALSE(mascot.started());
    EXPECT_EQ(animator.currentState(), "Idle");

    rect.anchoredPosition = { 0.0f, 120.0f }; // scrolled up into view
    // A single step must be enough for the mascot to notice its new height and change the
    // animator's state.
    runner.step();
    EXPECT_TRUE(mascot.started());
    EXPECT_EQ(animator.currentState(), "Point");
    runner.advance(0.5);
    EXPECT_EQ(describe(mascot, "lastCue"), "point");
    EXPECT_EQ(audio.clip, mascot.pointSound);
    // About 2.5 seconds after the start the blink cue must have followed the point cue and
    // replaced the clip on the same source.
    runner.advance(2.0);
    EXPECT_EQ(describe(mascot, "lastCue"), "blink");
    EXPECT_EQ(audio.clip, mascot.blinkSound);
    EXPECT_FLOAT_EQ(object.transform().localEulerAngles().z, 0.0f) << "the mascot ends as it stood";

    EXPECT_EQ(AnimateVHFCin::conditionName(AnimateVHFCin::Conditions::Knock), "Knock");
}
