#include "radio/unit/KnobDragController.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A 100-unit knob centred at (300, 300) on a screen canvas, reporting its levels.
class KnobDrag : public ::testing::Test {
protected:
    KnobDrag()
        : runner(runtime)
        , events(Engine::EventSystem::of(runtime))
    {
        Engine::Canvas::resetScreenSize();
        Engine::GameObject& canvasObject = runtime.createObject("Canvas");
        canvasObject.addComponent<Engine::Canvas>();
        canvasObject.addComponent<Engine::RectTransform>();
        // Mirrored, as on the panel, so that the knob turns the way the pointer goes round it.
        Engine::GameObject& mount = canvasObject.createChild("KnobSquelchMount");
        auto& mountRect = mount.addComponent<Engine::RectTransform>();
        mountRect.anchorMin = mountRect.anchorMax = glm::vec2(0.0f);
        mountRect.anchoredPosition = kCentre;
        mountRect.sizeDelta = { 100, 100 };
        mount.transform().setLocalScale({ -1, 1, 1 });
        Engine::GameObject& object = mount.createChild("KnobSquelch");
        auto& rect = object.addComponent<Engine::RectTransform>();
        rect.sizeDelta = { 100, 100 };
        object.addComponent<Engine::Image>();
        knob = &object.addComponent<KnobDragController>();
        knob->notifyDLG = [this](float level) { reports.push_back(level); };
        runner.step();
    }
    ~KnobDrag() override { Engine::Canvas::resetScreenSize(); }

    // A point `radius` from the centre at a screen angle (degrees counter-clockwise from the right).
    static glm::vec2 at(float degrees, float radius = 40)
    {
        float r = degrees / 57.29578f;
        return kCentre + radius * glm::vec2(std::cos(r), std::sin(r));
    }
    // Presses at the first angle and moves round the rim to each of the others, then releases.
    void turn(std::vector<float> const& angles)
    {
        events.pointerDown(1, at(angles.front()));
        for (std::size_t i = 1; i < angles.size(); ++i)
            events.pointerMove(1, at(angles[i]));
        events.pointerUp(1, at(angles.back()));
    }

    static constexpr glm::vec2 kCentre { 300, 300 };
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::EventSystem& events;
    KnobDragController* knob { nullptr };
    std::vector<float> reports;
};

TEST_F(KnobDrag, TurningClockwiseRaisesTheLevelByTheAngleSweptInWholeDegreesOver250)
{
    EXPECT_FLOAT_EQ(knob->rotation(), 5) << "the squelch knob starts at its low end";
    turn({ 200, 180, 150, 105 }); // 95 degrees clockwise
    EXPECT_NEAR(knob->rotation(), 100, 1e-3);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 100.0f / 250.0f);
    EXPECT_EQ(reports.back() * 10, 4.0f) << "squelch 4.0: still open at the threshold of 4";
    turn({ 105, 90, 104 }); // there and back: one degree on
    EXPECT_EQ(reports.back(), 101.0f / 250.0f);
    EXPECT_GT(reports.back() * 10, 4.0f);
    turn({ 104, 140 }); // anticlockwise lowers it
    EXPECT_NEAR(knob->rotation(), 65, 1e-3);
}

TEST_F(KnobDrag, ATurnPastEitherEndStopsAtThatEnd)
{
    turn({ 90, 80 }); // 5 -> 15
    turn({ 90, 120 }); // would go to -15
    EXPECT_NEAR(knob->rotation(), 5, 1e-3) << "stops at the low end";
    EXPECT_EQ(reports.back(), 5.0f / 250.0f);
    turn({ 170, 130, 90, 50 }); // 5 -> 125
    turn({ 170, 40 }); // 130 degrees more: would reach 255 exactly
    EXPECT_NEAR(knob->rotation(), 255, 1e-3);
    EXPECT_EQ(reports.back(), 255.0f / 250.0f);
    turn({ 90, 89 });
    EXPECT_NEAR(knob->rotation(), 255, 1e-3) << "one degree more leaves it at the end";
    turn({ 90, 130, 170 }); // back to 175
    turn({ 90, 5 }); // aimed at 260
    EXPECT_NEAR(knob->rotation(), 255, 1e-3) << "the last step is cut to the end, not dropped";
    EXPECT_EQ(knob->knobLevel(), 255.0f / 250.0f);
}

TEST_F(KnobDrag, ThePointerCrossingZeroDegreesDoesNotSlamTheKnobToAnEnd)
{
    turn({ 170, 130, 90, 50 }); // 5 -> 125
    turn({ 10, 350, 340 }); // 30 degrees clockwise, across 0: the crossing itself is left out
    EXPECT_NEAR(knob->rotation(), 135, 1e-3);
}

TEST_F(KnobDrag, ReleasingSnapsToAWholeDegree)
{
    events.pointerDown(1, at(100));
    events.pointerMove(1, at(79.6f));
    EXPECT_NEAR(knob->rotation(), 25.4, 1e-3);
    EXPECT_EQ(reports.back(), 25.0f / 250.0f) << "the level is taken to the nearest degree";
    events.pointerUp(1, at(79.6f));
    EXPECT_NEAR(knob->rotation(), 25, 1e-4);
}

TEST_F(KnobDrag, APressOnTheHubTakesHoldOfTheMarkerRatherThanJumping)
{
    // Straight up from the centre: a pointer angle of 90 degrees would turn the knob by 90 at the
    // first movement if the centre itself gave the angle (0).
    events.pointerDown(1, kCentre);
    events.pointerMove(1, kCentre + glm::vec2(0, 6));
    events.pointerUp(1, kCentre + glm::vec2(0, 6));
    EXPECT_NEAR(knob->rotation(), 5, 2) << "a nudge of the marker, not a jump";
    // Held by the marker (below the centre at 0 degrees, so at 270 - rotation on the screen), a pull
    // to where the marker stands at 100 degrees turns the knob there.
    glm::vec2 from = at(270 - knob->rotation());
    glm::vec2 to = at(170);
    events.pointerDown(1, kCentre);
    events.pointerMove(1, kCentre + (to - from));
    events.pointerUp(1, kCentre + (to - from));
    EXPECT_NEAR(knob->rotation(), 100, 0.5) << "the hub press rides on the marker";
}

TEST_F(KnobDrag, SetKnobTurnsWithoutAReportAndTheLevelFollows)
{
    EXPECT_EQ(knob->knobLevel(), 5.0f / 250.0f) << "the level of its rotation from the start";
    knob->setKnob(0.5f);
    EXPECT_NEAR(knob->rotation(), 125, 1e-3);
    EXPECT_EQ(knob->knobLevel(), 0.5f);
    EXPECT_TRUE(reports.empty());
}

}
