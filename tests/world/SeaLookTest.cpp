/*
 * Checks how wake trails, sky, light and water respond to speed band, quality setting and time of
 * day. The wake tests build a small yacht by hand, so that trail easing can be followed frame by
 * frame, while the look tests read the shipped scene. Easing runs as a routine over several
 * frames: a band change starts it, and the clock must then be advanced before a trail's lifetime
 * can be checked. Emission, colours and presets are checked right after the call that sets them.
 * The water quality test needs neither fixture and makes its own runtime.
 */
#include "SimulationSceneFixture.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"
#include "world/ChangeSkybox.h"
#include "world/InstantiateContainer.h"
#include "world/WaterQualityController.h"

#include <map>

namespace {

using Engine::TrailRenderer;
using Simulation::Navigation;
using Simulation::TrailsControllerPlayer;
using V = Navigation::Velocity;

// A yacht with the three named wake trails, built by hand on a manual clock at 0.05 s a frame.
class WakeFixture : public ::testing::Test {
protected:
    WakeFixture()
        : runner(runtime, 0.05)
    {
        // The trails are made and listed between beginBuild and endBuild, so the controller has
        // its full list by the time the first step runs.
        runtime.beginBuild();
        auto& yacht = runtime.createObject("Yacht");
        for (char const* name : { "WaterTrailFrontOuter", "WaterTrailFrontInner", "WaterTrailBack" }) {
            auto& t = yacht.createChild(name);
            // The height and distance are starting values that later checks rely on: a band moves
            // a trail along z and must leave y at 0.2.
            t.transform().setLocalPosition({ 0, 0.2f, 3 });
            trails[name] = &t.addComponent<TrailRenderer>();
        }
        controller = &yacht.addComponent<TrailsControllerPlayer>();
        // The map is walked in name order, so the controller gets Back, FrontInner, FrontOuter.
        // The lists expected after thinning follow that order.
        for (auto& [name, trail] : trails)
            controller->waterTrails.push_back(trail->refAs<TrailRenderer>());
        runtime.endBuild();
        runner.step();
    }
    TrailRenderer& trail(std::string const& name) { return *trails.at(name); }
    // Reads the names from the controller's own list. Trails it has dropped stay in the fixture's
    // map, which is how the tests can still look at them.
    std::vector<std::string> listed() const
    {
        std::vector<std::string> names;
        for (auto const& t : controller->waterTrails)
            names.push_back(t->gameObject().name());
        return names;
    }

    // Declared before the runner, which is constructed from it; members are initialised in
    // declaration order.
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    std::map<std::string, TrailRenderer*> trails;
    TrailsControllerPlayer* controller { nullptr };
};

TEST_F(WakeFixture, QualityThinsTheTrailsAndLeavesTheDroppedOnesAlone)
{
    EXPECT_EQ(listed().size(), 3u) << "without the trainer's state every trail is kept";

    controller->setTrailsQuality(TrailsQuality::Medium);
    EXPECT_EQ(listed(), (std::vector<std::string> { "WaterTrailBack", "WaterTrailFrontOuter" }));
    EXPECT_FALSE(trail("WaterTrailFrontInner").enabled());

    controller->setTrailsQuality(TrailsQuality::Low);
    EXPECT_EQ(listed(), (std::vector<std::string> { "WaterTrailBack" }));
    EXPECT_FALSE(trail("WaterTrailFrontOuter").enabled());
    EXPECT_TRUE(trail("WaterTrailBack").enabled());

    // Low keeps only the stern wake: it alone emits in the bands that have one, and still eases.
    struct Case {
        V band;
        bool back;
    } const cases[] = { { V::Slow, true }, { V::Fast, true }, { V::Top, true }, { V::Stopped, false }, { V::Reverse, false } };
    for (auto const& c : cases) {
        SCOPED_TRACE(Navigation::velocityName(c.band));
        // Clears the flags first, so a true afterwards can only come from this band's call and not
        // from the case before.
        for (auto& [name, t] : trails)
            t->emitting = false;
        controller->setTrailsBehaviour(c.band);
        EXPECT_EQ(trail("WaterTrailBack").emitting, c.back);
        EXPECT_FALSE(trail("WaterTrailFrontOuter").emitting);
        EXPECT_FALSE(trail("WaterTrailFrontInner").emitting);
    }
    controller->setTrailsBehaviour(V::Slow);
    runner.advance(3);
    // The way from 5 to 7 is cut into tenths of 0.2, one each quarter second. Nine are written,
    // giving 5 + 9 * 0.2 = 6.8 after 2.25 s, well inside the three seconds advanced.
    EXPECT_NEAR(trail("WaterTrailBack").time, 6.8f, 1e-3f) << "eased from 5 toward the slow band's 7";
    controller->setTrailsColor({ glm::vec4(0.25f, 0.25f, 0.25f, 1), 0 });
    EXPECT_EQ(trail("WaterTrailFrontOuter").colorKeys.front().color, glm::vec4(1)) << "a dropped trail keeps its foam";
}

TEST_F(WakeFixture, ALifetimeEasingWritesTenthsOfTheWayEveryQuarterSecond)
{
    auto& back = trail("WaterTrailBack");
    back.time = 5;
    controller->startRoutine(TrailsControllerPlayer::changeLifeTime(back.refAs<TrailRenderer>(), 10));
    // The list opens with the starting value, so nine writes make ten entries.
    std::vector<std::pair<double, float>> written { { 0.0, back.time } };
    // Sixty frames of 0.05 s are three seconds, beyond the last write at 2.25 s, so an extra tenth
    // that reached the target would be caught.
    for (int frame = 1; frame <= 60; ++frame) {
        runner.step();
        // Records changes only. A write that repeated the same value would go unseen, but every
        // step here moves the lifetime by half a second.
        if (back.time != written.back().second)
            written.emplace_back(frame * 0.05, back.time);
    }
    ASSERT_EQ(written.size(), 10u);
    for (std::size_t k = 0; k < written.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(written[k].first, 0.25 * static_cast<double>(k), 1e-6);
        EXPECT_FLOAT_EQ(written[k].second, 5.0f + 0.5f * static_cast<float>(k));
    }
    EXPECT_EQ(back.time, 9.5f) << "the last value written is the last one short of the target";

    // No way to go: nothing is written.
    back.time = 4;
    controller->startRoutine(TrailsControllerPlayer::changeLifeTime(back.refAs<TrailRenderer>(), 4));
    runner.advance(1);
    EXPECT_EQ(back.time, 4);
}

TEST_F(WakeFixture, ABandChangeStopsTheTrailsEasingBeforeTheNextStarts)
{
    auto& inner = trail("WaterTrailFrontInner");
    controller->setTrailsBehaviour(V::Fast);
    runner.advance(1); // 5 eases toward 2.75 by 0.225 a step
    // Keeps a handle to the first easing, because the controller's own field refers to the new one
    // after the next band change.
    Engine::RoutineHandle first = controller->currentRoutineInner;
    ASSERT_TRUE(first.running());
    // The stopping point is read rather than assumed. With four steps of 0.225 done it would be
    // 4.1; the second easing then moves by -0.16 a step and ends one step short of 2.5, at 2.66.
    // Had the first easing gone on as well, the two would write over each other.
    float reached = inner.time;
    controller->setTrailsBehaviour(V::Slow);
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(controller->currentRoutineInner.running());
    runner.advance(3);
    float pace = (2.5f - reached) / 10;
    EXPECT_NEAR(inner.time, 2.5f - pace, 1e-4f) << "one easing only, from where the first stopped to 2.5";
    EXPECT_FLOAT_EQ(inner.gameObject().transform().localPosition().z, 13.34f);

    controller->setTrailsBehaviour(V::Reverse);
    EXPECT_FLOAT_EQ(inner.gameObject().transform().localPosition().z, -6) << "the inner wave moves astern";
    EXPECT_FLOAT_EQ(inner.gameObject().transform().localPosition().y, 0.2f);
    EXPECT_TRUE(inner.emitting);
    EXPECT_FALSE(trail("WaterTrailBack").emitting);
}

// These helpers dereference what they look up without a check, so the named objects and their
// components must be in the scene.
class SeaLookTest : public SimulationSceneFixture {
protected:
    Simulation::ChangeSkybox& sky() { return *object("Sky").getComponent<Simulation::ChangeSkybox>(); }
    Engine::Environment& environment() { return *object("Environment").getComponent<Engine::Environment>(); }
    Engine::Light& sun() { return *object("Sun").getComponent<Engine::Light>(); }
    Engine::WaterSurface& water() { return *object("Sea").getComponent<Engine::WaterSurface>(); }
    Engine::Material& waterMaterial() { return *object("Sea").getComponent<Engine::MeshRenderer>()->material; }
    // Takes the first colour key of the stern wake as a sample of the foam colour that day and
    // night set.
    glm::vec4 wakeFoam() { return object("WaterTrailBack").getComponent<TrailRenderer>()->colorKeys.front().color; }
};

TEST_F(SeaLookTest, TheYachtsPresetsByBand)
{
    auto* controller = yacht().getComponent<TrailsControllerPlayer>();
    auto& outer = *object("WaterTrailFrontOuter").getComponent<TrailRenderer>();
    auto& back = *object("WaterTrailBack").getComponent<TrailRenderer>();
    controller->setTrailsBehaviour(V::Top);
    // Asserted because the keys are then read by index, up to the last one.
    ASSERT_EQ(outer.alphaKeys.size(), 4u);
    EXPECT_FLOAT_EQ(outer.alphaKeys[3].time, 0.7f);
    EXPECT_FLOAT_EQ(outer.alphaKeys[0].alpha, 0.87f);
    ASSERT_EQ(back.alphaKeys.size(), 3u);
    EXPECT_FLOAT_EQ(back.alphaKeys[0].alpha, 0.8f);
    // Four seconds, enough for the nine steps of 0.25 s. The outer trail gains 0.7 a step: 5 + 9 *
    // 0.7 = 11.3.
    steps(200);
    EXPECT_NEAR(outer.time, 11.3f, 1e-3f) << "5 eased toward 12";
    EXPECT_NEAR(back.time, 5.0f, 1e-3f) << "5 is already the target: nothing to ease";
    controller->setTrailsBehaviour(V::Stopped);
    EXPECT_FALSE(controller->trailsEmitting());
}

TEST_F(SeaLookTest, DayLooksCycleFromTheSecondAndNightKeepsTheIndex)
{
    EXPECT_EQ(sky().dayIndex(), 1) << "the first look shown is preset 1";
    // Starting from preset 1, six changes run through the rest, wrap from 5 to 0 and come back to
    // 1.
    int const expected[] = { 2, 3, 4, 5, 0, 1 };
    for (int index : expected) {
        SCOPED_TRACE(index);
        sky().ChangeSky(false);
        ASSERT_EQ(sky().dayIndex(), index);
        auto const& look = Simulation::ChangeSkybox::dayLook(index);
        EXPECT_EQ(environment().ambientColor, glm::vec3(look.ambientGrey));
        EXPECT_FLOAT_EQ(environment().ambientIntensity, look.ambientIntensity);
        EXPECT_EQ(sun().color, look.sunColor);
        EXPECT_FLOAT_EQ(sun().intensity, look.sunIntensity);
        EXPECT_EQ(glm::vec3(waterMaterial().getColor("_HorizonColor")), look.horizonColor);
        ASSERT_TRUE(environment().sky);
        EXPECT_EQ(environment().sky, sky().daySkyboxes.at(static_cast<std::size_t>(index)));
    }
    // The loop compares the scene with the preset table itself, so a wrong entry would agree with
    // itself. These literals pin two entries independently.
    EXPECT_FLOAT_EQ(Simulation::ChangeSkybox::dayLook(2).sunAngles.x, 0.08203125f);
    EXPECT_EQ(Simulation::ChangeSkybox::dayLook(4).sunColor, glm::vec3(0.98828125f, 0.7890625f, 0.24609375f));

    // Remembered rather than written out, because the daytime mode depends on the quality in
    // force.
    auto dayMode = water().waterMode;
    sky().ChangeSky(true);
    EXPECT_EQ(environment().ambientColor, glm::vec3(0.453125f));
    EXPECT_FLOAT_EQ(environment().ambientIntensity, 0.4f);
    EXPECT_EQ(sun().color, glm::vec3(0.24609375f));
    EXPECT_FLOAT_EQ(sun().intensity, 0.4f);
    glm::vec3 angles = sun().gameObject().transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 30, 1e-3f);
    EXPECT_NEAR(angles.y, 55, 1e-3f);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
    EXPECT_EQ(water().waterMode, Engine::WaterSurface::WaterMode::Simple);
    EXPECT_EQ(wakeFoam(), glm::vec4(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(glm::vec3(waterMaterial().getColor("_HorizonColor")), glm::vec3(0));
    EXPECT_EQ(environment().sky, sky().nightSkybox);
    // Night must not advance the cycle: the index stays at 1, so the next day shows preset 2 and
    // none is skipped.
    EXPECT_EQ(sky().dayIndex(), 1);

    sky().ChangeSky(false);
    EXPECT_EQ(sky().dayIndex(), 2) << "the cycle goes on after the night";
    EXPECT_EQ(water().waterMode, dayMode) << "the water's mode chosen by quality comes back";
    EXPECT_EQ(wakeFoam(), glm::vec4(1));
    EXPECT_EQ(sun().color, glm::vec3(1));
}

TEST(WaterQualityController, ModeAndPictureSizeByQuality)
{
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    auto& sea = runtime.createObject("Sea");
    auto& water = sea.addComponent<Engine::WaterSurface>();
    auto& quality = sea.addComponent<WaterQualityController>();
    // No frame has been run yet, so the controller must find the water surface on its own object,
    // and apply a quality, as soon as it is added.
    EXPECT_EQ(quality.Water(), &water);
    EXPECT_EQ(water.waterMode, Engine::WaterSurface::WaterMode::Refractive) << "High without the trainer's state";
    // Medium and High share a picture size and differ in mode alone, so both values are checked
    // for each quality.
    struct Case {
        WaterQuality quality;
        Engine::WaterSurface::WaterMode mode;
        int size;
    } const cases[] = {
        { WaterQuality::Low, Engine::WaterSurface::WaterMode::Simple, 8 },
        { WaterQuality::Medium, Engine::WaterSurface::WaterMode::Reflective, 512 },
        { WaterQuality::High, Engine::WaterSurface::WaterMode::Refractive, 512 },
    };
    for (auto const& c : cases) {
        quality.setQuality(c.quality);
        EXPECT_EQ(water.waterMode, c.mode);
        EXPECT_EQ(water.textureSize, c.size);
    }
}

TEST_F(SeaLookTest, AContainerIsPlacedWhereAsked)
{
    auto& placer = runtime.createObject("Placer").addComponent<InstantiateContainer>();
    EXPECT_EQ(placer.SpawnPosition, glm::vec3(3040, -1, -3400));
    Engine::GameObject* box = placer.AddContainer(placer.SpawnPosition);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tag(), "Container") << "the yacht stops dead against it";
    EXPECT_EQ(box->transform().position(), placer.SpawnPosition);

    // With a prefab that cannot be loaded, the caller gets null and a log entry instead of an
    // exception, so results of AddContainer need a null check.
    placer.container = "prefabs/world/NoSuchThing.xml";
    EXPECT_EQ(placer.AddContainer({ 0, 0, 0 }), nullptr);
    EXPECT_TRUE(loggedContaining("container not placed"));
}

}
