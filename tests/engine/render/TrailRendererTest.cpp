/*
 * Checks how a trail turns age into looks, with colour, alpha and width as functions of a piece's
 * life, and how pieces are laid and dropped while an object moves. The first test asks a bare
 * component; the second runs 0.1 s frames and moves the boat before a step, so that the step sees
 * the new position. Its phases share one trail, so each count builds on the steps before it.
 */
#include "engine/render/TrailRenderer.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(TrailRenderer, GradientBlendsBetweenKeysAndHoldsTheEnds)
{
    Engine::TrailRenderer trail;
    // Colour and alpha keys stand at different times and blend separately. At 0.4 the colour is
    // halfway between 0.2 and 0.6, giving (0.5, 0, 0.5), while alpha is four fifths of the way
    // from 0.8 to 0.2, giving 0.32.
    trail.colorKeys = { { glm::vec4(1, 0, 0, 1), 0.2f }, { glm::vec4(0, 0, 1, 1), 0.6f } };
    trail.alphaKeys = { { 0.8f, 0 }, { 0.2f, 0.5f }, { 0, 1 } };
    struct Case {
        float life;
        glm::vec4 expected;
    } const cases[] = {
        { 0.0f, { 1, 0, 0, 0.8f } }, // before the first colour key: its colour
        { 0.4f, { 0.5f, 0, 0.5f, 0.32f } },
        { 0.5f, { 0.25f, 0, 0.75f, 0.2f } },
        { 0.75f, { 0, 0, 1, 0.1f } },
        { 1.0f, { 0, 0, 1, 0 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.life);
        glm::vec4 got = trail.evaluate(c.life);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-5f);
    }
    trail.startWidth = 2;
    trail.endWidth = 6;
    // A quarter of the way from 2 to 6: 2 + 0.25 * 4 = 3.
    EXPECT_FLOAT_EQ(trail.widthAt(0.25f), 3);
    EXPECT_FLOAT_EQ(trail.widthAt(2), 6) << "a piece past its life is as wide as the end";
}

// A point moving at 10 m/s lays a piece every metre while it emits; pieces die at their lifetime
// (0.95 s here, clear of the 0.1 s frames),
// and switching emission off leaves the laid ones to fade instead of cutting them.
TEST(TrailRenderer, LaysPiecesWhileEmittingAndDropsThemAtTheirLifetime)
{
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime, 0.1);
    auto& boat = runtime.createObject("Boat");
    auto& trail = boat.addComponent<Engine::TrailRenderer>();
    trail.time = 0.95f;
    trail.minVertexDistance = 1.0f;
    // This step lays a piece where the boat starts, so the five moves below end with six.
    runner.step();
    for (int i = 0; i < 5; ++i) {
        boat.transform().translate({ 0, 0, 1 });
        runner.step();
    }
    ASSERT_EQ(trail.points().size(), 6u);
    EXPECT_FLOAT_EQ(trail.points().back().position.z, 5);
    EXPECT_NEAR(trail.lifeOf(trail.points().front()), 0.5f / 0.95f, 1e-4f);

    trail.emitting = false;
    boat.transform().translate({ 0, 0, 1 });
    runner.step();
    EXPECT_EQ(trail.points().size(), 6u) << "no new piece";
    // The oldest piece is 0.6 s old here and 0.9 s after these frames, still under 0.95; the step
    // after them makes it 1.0.
    runner.runFrames(3);
    EXPECT_EQ(trail.points().size(), 6u);
    runner.step();
    EXPECT_EQ(trail.points().size(), 5u) << "the oldest gone at its lifetime";
    // The newest piece is 0.5 s old by now, so five more frames take it past its lifetime too.
    runner.runFrames(5);
    EXPECT_TRUE(trail.points().empty());

    trail.emitting = true;
    runner.step();
    boat.transform().translate({ 0, 0, 0.5f });
    runner.step();
    EXPECT_EQ(trail.points().size(), 1u) << "half a metre is short of the next piece";
    trail.setEnabled(false);
    EXPECT_TRUE(trail.points().empty()) << "a disabled trail shows nothing";
}

}
