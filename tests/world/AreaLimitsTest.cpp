/*
 * Tests of what happens when a ship reaches the coast or leaves the sailing area in the simulation
 * scene. A test places a ship at a chosen position and heading, runs a few frames, and reads the
 * result from the boundary that took the ship over and from the warning shown. A boundary reports
 * blocking while it turns a ship, so the tests run frames until that ends and then check things
 * such as heading, wake and throttle. In these positions z grows northward, and heading 180 is
 * south.
 */
#include "SimulationSceneFixture.h"

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "world/BoundaryBehaviour.h"
#include "world/WarningBehaviour.h"

#include <cmath>

namespace {

using Simulation::BoundaryBehaviour;
using Simulation::WarningBehaviour;

class AreaLimitsTest : public SimulationSceneFixture {
protected:
    WarningBehaviour& landWarning() { return *object("CoastWarning").getComponent<WarningBehaviour>(); }
    WarningBehaviour& areaWarning() { return *object("AreaWarning").getComponent<WarningBehaviour>(); }
    BoundaryBehaviour& coast() { return *object("Coast").getComponent<BoundaryBehaviour>(); }
    BoundaryBehaviour& area() { return *object("AreaLimit").getComponent<BoundaryBehaviour>(); }
    float yaw() { return yacht().transform().eulerAngles().y; }
    // Frames of 1/60 s (the turns and the blink go by frames).
    void frames(int n)
    {
        runner.setFrameDelta(1.0 / 60.0);
        runner.runFrames(n);
    }
    void place(glm::vec3 at, float heading)
    {
        yacht().transform().setPosition(at);
        yacht().transform().setEulerAngles({ 0, heading, 0 });
    }
    static float difference(float a, float b)
    {
        // The shorter way round between two headings, from 0 to 180: for 350 and 10 the plain gap
        // is 340, and 360 - 340 gives 20.
        float d = std::fmod(std::abs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }
};

TEST_F(AreaLimitsTest, TheWarningBlinksByAHundredthOfAlphaAFrame)
{
    auto& w = areaWarning();
    w.activateWarning();
    EXPECT_TRUE(w.warningShown());
    EXPECT_EQ(w.alpha(), 0);
    frames(50);
    EXPECT_NEAR(w.alpha(), 0.5f, 1e-4f);
    // A hundred hundredths add up to a hair under 1 in single precision: the top is reached at the
    // 101st frame, then the alpha goes back down.
    frames(51);
    // Compared exactly: the alpha stops at 1 and doesn't carry the step past it.
    EXPECT_EQ(w.alpha(), 1.0f);
    frames(30);
    EXPECT_NEAR(w.alpha(), 0.7f, 1e-4f) << "and back down";
    auto* text = object("AreaWarningImage").findChild("Text")->getComponent<Engine::Text>();
    EXPECT_NEAR(text->color.a, w.alpha(), 1e-6f) << "the label blinks with the image";
    w.activateWarning();
    EXPECT_EQ(w.routineCount("animateWarning"), 1) << "two activations leave one blink";
    w.deactivateWarning();
    EXPECT_FALSE(w.warningShown());
    EXPECT_EQ(w.routineCount("animateWarning"), 0);
}

TEST_F(AreaLimitsTest, LeavingTheAreaWarnsAndTurnsTheYachtTowardItsMiddle)
{
    auto& nav = navigation();
    slider().setValue(1.0f);
    place({ 0, 0, -5700 }, 180); // heading south, past the warning line, 300 m inside the limit
    steps(1);
    EXPECT_TRUE(areaWarning().warningShown());
    EXPECT_FALSE(area().isBlocking());
    // The limit is at z -6000, 300 m south of the first position, so this is 50 m outside.
    place({ 0, 0, -6050 }, 180);
    nav.currentSpeed = 25;
    frames(10);
    ASSERT_TRUE(area().isBlocking()) << "out of the area: the yacht is taken over";
    EXPECT_EQ(area().turningObject(), &yacht());
    EXPECT_FALSE(yacht().getComponent<Simulation::TrailsControllerPlayer>()->trailsEmitting());
    // At most 600 frames, 10 s, so a turn that never ends fails the assertion below and doesn't
    // hang the test.
    for (int i = 0; i < 600 && area().isBlocking(); ++i)
        frames(1);
    ASSERT_FALSE(area().isBlocking());
    glm::vec3 toMiddle = glm::vec3(0, 1, -1700) - yacht().transform().position();
    EXPECT_LE(difference(yaw(), Engine::Rotation::headingOf(toMiddle)), 10.5f) << "within 10 degrees of the way back";
    EXPECT_TRUE(yacht().getComponent<Simulation::TrailsControllerPlayer>()->trailsEmitting());
    EXPECT_FLOAT_EQ(nav.targetSpeed, 25) << "going ahead, the throttle is left as it was";
    // Back inside, the warning goes.
    place({ 0, 0, -1000 }, 0);
    steps(1);
    EXPECT_FALSE(areaWarning().warningShown());
}

TEST_F(AreaLimitsTest, AYachtGoingAsternIsPutAheadAtTenKnotsWhenTheTurnEnds)
{
    auto& nav = navigation();
    slider().setValue(0.0f); // full astern
    place({ 0, 0, 1250 }, 150); // backing north onto the coast south of the headland
    // Astern on heading 150 the yacht moves toward 330, roughly north, so it nears the land stern
    // first.
    nav.currentSpeed = -6;
    steps(1);
    EXPECT_TRUE(landWarning().warningShown());
    place({ 0, 0, 1440 }, 150);
    frames(2);
    ASSERT_TRUE(coast().isBlocking());
    for (int i = 0; i < 600 && coast().isBlocking(); ++i)
        frames(1);
    // Slider, lever and target speed show one throttle setting, so all three must have left full
    // astern together.
    EXPECT_FLOAT_EQ(slider().value(), 0.7f);
    EXPECT_FLOAT_EQ(lever().currentRotation(), 35);
    EXPECT_NEAR(nav.targetSpeed, 10, 1e-4f);
}

TEST_F(AreaLimitsTest, LandTurnsAnyShipAwayAndTheYachtAlreadyFacingAwayIsNotTurned)
{
    // Facing south (away from the land's middle) at the coast: the wake goes off and on at once.
    place({ 0, 0, 1440 }, 180);
    frames(2);
    EXPECT_FALSE(coast().isBlocking());
    EXPECT_NEAR(yaw(), 180, 1e-3f);
    EXPECT_TRUE(landWarning().warningShown());
    place({ 0, 0, 0 }, 0);
    steps(1);
    EXPECT_FALSE(landWarning().warningShown()) << "leaving the land zone hides the warning";

    // Another ship running onto the land is turned away too, with no wake or throttle change.
    auto& ship = object("Albatros");
    // With its own navigation off, the ship doesn't steer itself, and the change of heading comes
    // from the boundary.
    ship.getComponent<Simulation::NPCNavigation>()->setEnabled(false);
    ship.transform().setPosition({ -3000, 0, 2150 });
    ship.transform().setEulerAngles({ 0, 0, 0 });
    float slider0 = slider().value();
    frames(2);
    ASSERT_TRUE(coast().isBlocking());
    EXPECT_EQ(coast().turningObject(), &ship);
    EXPECT_TRUE(ship.getComponent<Simulation::TrailsController>()->trailsEmitting());
    for (int i = 0; i < 600 && coast().isBlocking(); ++i)
        frames(1);
    // This runs from the land's middle to the ship, the opposite sense to the area test, since
    // land turns ships outward.
    glm::vec3 away = ship.transform().position() - glm::vec3(0, 1, 4500);
    EXPECT_LE(difference(ship.transform().eulerAngles().y, Engine::Rotation::headingOf(away)), 10.5f);
    EXPECT_EQ(slider().value(), slider0);
    EXPECT_FALSE(landWarning().warningShown()) << "only the yacht raises the warning";
}

TEST_F(AreaLimitsTest, ATurnTakesOneShipAtATimeAndAMissingThrottleSliderIsNoCrash)
{
    // The slider stays in the scene but can no longer be found by its tag, which leads to the log
    // line checked at the end.
    object("ThrottleSlider").setTag("Untagged");
    // Going astern is what makes the end of a turn reach for the slider; zero acceleration keeps
    // the speed from climbing out of astern first.
    navigation().currentSpeed = -3;
    navigation().acceleration = 0;
    place({ 0, 0, 1440 }, 0);
    frames(2);
    ASSERT_TRUE(coast().isBlocking());
    auto& other = object("Sirena");
    other.getComponent<Simulation::NPCNavigation>()->setEnabled(false);
    other.transform().setPosition({ -200, 0, 1450 });
    frames(2);
    EXPECT_EQ(coast().turningObject(), &yacht()) << "the second ship is ignored during the turn";
    for (int i = 0; i < 600 && coast().isBlocking(); ++i)
        frames(1);
    EXPECT_FALSE(coast().isBlocking());
    EXPECT_TRUE(loggedContaining("no throttle slider"));
}

}
