/*
 * Checks how the yacht is steered and driven in the shipped scene, from the controls down to the
 * hull. Lever, slider and wheels set a wanted speed and steer on the navigation object; each
 * physics step then eases the current values toward them and moves the hull. Control tests read
 * the wanted values at once, while motion tests run steps and often set the current values
 * directly to skip the easing. The wake, the engine sound and the chart icon are checked as
 * followers of that motion, and contact with another ship as something that overrides the
 * controls.
 */
#include "SimulationSceneFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

using Simulation::Navigation;

class OwnShipTest : public SimulationSceneFixture {
};

TEST_F(OwnShipTest, TheLeverSetsTheWantedSpeedFromFullAsternToFullAhead)
{
    // The level is (degrees - 25) / 25, and the two sides scale differently: 40 degrees gives 0.6
    // * 25 = 15 kn ahead, 10 degrees gives -0.6 * 6 = -3.6 kn astern.
    struct Case {
        float degrees;
        float level;
        float target;
    } cases[] = { { 50, 1, 25 }, { 0, -1, -6 }, { 25, 0, 0 }, { 40, 0.6f, 15 }, { 10, -0.6f, -3.6f } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.degrees);
        // The lever multiplies the amount by its own speed, so dividing by it first makes the turn
        // end on the wanted angle from wherever the last case left it.
        lever().rotate((c.degrees - lever().currentRotation()) / lever().speed, false);
        EXPECT_FLOAT_EQ(lever().currentRotation(), c.degrees);
        EXPECT_NEAR(lever().level(), c.level, 1e-5f);
        EXPECT_NEAR(navigation().targetSpeed, c.target, 1e-4f);
    }
    // A turn past the end is cut to the limit, unlike the wheel's, which is refused whole.
    lever().rotate(1000, false);
    EXPECT_EQ(lever().currentRotation(), 50) << "the lever stops at full ahead";
    lever().rotate(-1000, false);
    EXPECT_EQ(lever().currentRotation(), 0) << "and at full astern";
}

TEST_F(OwnShipTest, TheLeverAndTheSliderMoveTogether)
{
    lever().mouseDown({ 900, 100 });
    lever().mouseDrag({ 900, 101 });
    EXPECT_NEAR(slider().value(), 0.506f, 1e-6f) << "one pixel of lever is 0.006 of slider";
    // The lever's angle is the slider's value times 50: 0.506 * 50 = 25.3 degrees.
    EXPECT_NEAR(lever().currentRotation(), 25.3f, 1e-5f);
    // The same pointer position again: a drag counts from the last position, not from where the
    // button went down.
    lever().mouseDrag({ 900, 101 });
    EXPECT_NEAR(slider().value(), 0.506f, 1e-6f) << "no movement, no change";

    lever().reset();
    // The middle of the slider is 25 degrees of lever, which asks for no speed.
    EXPECT_FLOAT_EQ(slider().value(), 0.5f);
    slider().setValue(1.0f);
    EXPECT_FLOAT_EQ(lever().currentRotation(), 50);
    EXPECT_FLOAT_EQ(navigation().targetSpeed, 25);
    // A later slider move continues from where the slider stands.
    slider().setValue(0.75f);
    EXPECT_NEAR(lever().currentRotation(), 37.5f, 1e-4f);
}

TEST_F(OwnShipTest, TheWheelTurnsToItsLimitsAndNoFurther)
{
    auto& w = wheel();
    w.rotate(345);
    EXPECT_EQ(w.currentRotation(), 345) << "a turn ending exactly at the limit is taken";
    EXPECT_FLOAT_EQ(navigation().targetSteer, 25);
    w.rotate(0.5f);
    EXPECT_EQ(w.currentRotation(), 345) << "one passing it is refused whole";
    EXPECT_FLOAT_EQ(navigation().targetSteer, 25) << "and the level is reported again";
    // Exactly from one limit to the other, 345 - 690 = -345, so this turn is still accepted.
    w.rotate(-690);
    EXPECT_EQ(w.currentRotation(), -345);
    EXPECT_FLOAT_EQ(navigation().targetSteer, -25);
    w.rotate(172.5f);
    EXPECT_FLOAT_EQ(navigation().targetSteer, -12.5f) << "level = rotation / 345";

    w.isResponding = false;
    w.rotate(172.5f);
    EXPECT_FLOAT_EQ(w.currentRotation(), 0);
    EXPECT_FLOAT_EQ(navigation().targetSteer, -12.5f) << "a wheel not responding turns but reports nothing";
}

TEST_F(OwnShipTest, DraggingEitherWheelTurnsBothAndADoubleTapCentresThem)
{
    auto& panel = wheelImage();
    auto& rect = *panel.gameObject().getComponent<Engine::RectTransform>();
    glm::vec2 centre = rect.screenPosition();
    // A quarter turn clockwise on the screen wheel: from above its centre round to its right.
    panel.mouseDown(centre + glm::vec2(0, 60));
    // Nine drags of 10 degrees each, from 80 down to 0, since the wheel adds up the change between
    // one pointer position and the next.
    for (int i = 1; i <= 9; ++i) {
        float a = glm::radians(90.0f - 10.0f * i);
        panel.mouseDrag(centre + 60.0f * glm::vec2(std::cos(a), std::sin(a)));
    }
    EXPECT_NEAR(wheel().currentRotation(), 90, 1e-3f) << "the 3D wheel turns to starboard";
    // The two wheels count in opposite directions: clockwise is negative on the screen wheel and
    // positive on the 3D one.
    EXPECT_NEAR(panel.currentRotation(), -90, 1e-3f);
    EXPECT_NEAR(navigation().targetSteer, 25 * 90 / 345.0f, 1e-4f);

    // Across the left side of the wheel, where the pointer's angle jumps from 180 to -180:
    // 10 degrees counter-clockwise on the screen, back toward port.
    runner.clock().advance(1.0);
    panel.mouseDown(centre + 60.0f * glm::vec2(std::cos(glm::radians(175.0f)), std::sin(glm::radians(175.0f))));
    // From 175 to -175 degrees the plain difference is -350, but the drag is 10 degrees
    // counter-clockwise, which takes the 3D wheel from 90 to 80.
    panel.mouseDrag(centre + 60.0f * glm::vec2(std::cos(glm::radians(-175.0f)), std::sin(glm::radians(-175.0f))));
    EXPECT_NEAR(wheel().currentRotation(), 80, 1e-3f) << "the small angle actually dragged, not a whole turn";

    // The second tap within 0.35 s centres both and reports level 0.
    runner.clock().advance(0.2);
    panel.mouseDown(centre);
    EXPECT_EQ(wheel().currentRotation(), 0);
    EXPECT_EQ(panel.currentRotation(), 0);
    EXPECT_EQ(navigation().targetSteer, 0);

    runner.clock().advance(1.0);
    wheel().rotate(30);
    wheel().reset();
    EXPECT_EQ(panel.currentRotation(), 0);
    panel.mouseDown(centre);
    runner.clock().advance(0.1);
    panel.mouseDown(centre);
    EXPECT_EQ(wheel().currentRotation(), 0) << "after a reset a double tap leaves both centred";

    // Taken from the trainee, as a scenario does: a drag turns neither wheel nor the rudder needle.
    runner.clock().advance(1.0);
    wheel().isResponding = false;
    panel.isResponding = false;
    panel.mouseDown(centre + glm::vec2(0, 60));
    // The same quarter turn that moved both wheels above, here done in one drag.
    panel.mouseDrag(centre + glm::vec2(60, 0));
    EXPECT_EQ(wheel().currentRotation(), 0);
    EXPECT_EQ(panel.currentRotation(), 0) << "the screen wheel does not turn while disabled";
}

TEST_F(OwnShipTest, SpeedBandsFollowTheNearestWholeKnot)
{
    // Halves show the rounding: 14.5 kn counts as 14 and stays Fast, where 15 is already Top.
    struct Case {
        float knots;
        Navigation::Velocity band;
    } cases[] = {
        { 0.5f, Navigation::Velocity::Stopped },
        { 1.5f, Navigation::Velocity::Slow },
        { 7.5f, Navigation::Velocity::Fast },
        { 14.5f, Navigation::Velocity::Fast },
        { 15, Navigation::Velocity::Top },
        { 25, Navigation::Velocity::Top },
        { -1.4f, Navigation::Velocity::Stopped },
        { -2.5f, Navigation::Velocity::Reverse },
        { -6, Navigation::Velocity::Reverse },
    };
    auto* wake = yacht().getComponent<Simulation::TrailsControllerPlayer>();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.knots);
        navigation().setSpeed(c.knots);
        EXPECT_EQ(navigation().currentVelocity(), c.band);
        // The wake must have taken over the band by the time setSpeed returns, as no step runs
        // here.
        EXPECT_EQ(wake->appliedBand(), c.band);
    }
    // The last case left the band at Reverse, so 26 kn would show as a change to Top if it were
    // not ignored, and -5 kn is Reverse once more.
    int changes = wake->bandChanges();
    navigation().setSpeed(-7);
    navigation().setSpeed(26);
    EXPECT_EQ(navigation().currentVelocity(), Navigation::Velocity::Reverse) << "outside -6..25 the band stays";
    navigation().setSpeed(-5);
    EXPECT_EQ(wake->bandChanges(), changes) << "the same band again applies nothing";
}

TEST_F(OwnShipTest, TheHullEasesToSpeedMovesAndTurnsAtTheRatesOfTheWheelAndLever)
{
    auto& nav = navigation();
    auto& t = yacht().transform();
    nav.targetSpeed = 25;
    nav.currentSpeed = 0;
    steps(1);
    EXPECT_NEAR(nav.currentSpeed, 0.1f, 1e-6f) << "0.1 kn a physics step";
    steps(249);
    // 250 steps of 0.1 kn make 25; the margin is a little over one step because the sum of floats
    // may arrive a step late.
    ASSERT_NEAR(nav.currentSpeed, 25, 0.11f);
    // At 25 kn the hull makes 12.8611 m a second.
    nav.currentSpeed = 25;
    // With no acceleration the speed stays put instead of stepping around its target, so fifty
    // steps of 0.02 s cover exactly one second's distance.
    nav.acceleration = 0;
    glm::vec3 before = t.position();
    steps(50);
    EXPECT_NEAR(glm::length(t.position() - before), 12.8611f, 2e-3f);

    // Full wheel at top speed: 25 degrees a second to starboard.
    nav.currentSteer = nav.targetSteer = 25;
    nav.steerFactor = 0;
    float heading = t.eulerAngles().y;
    steps(50);
    // Adding 360 before the remainder keeps a turn through north positive: from 350 to 15 degrees
    // gives -335 + 360 = 25.
    EXPECT_NEAR(std::fmod(t.eulerAngles().y - heading + 360.0f, 360.0f), 25.0f, 0.01f);

    // Astern the same wheel turns the hull the other way, at speed / 25 of the rate.
    nav.currentSpeed = nav.targetSpeed = -5;
    heading = t.eulerAngles().y;
    steps(50);
    // Old heading minus new, because the hull now turns to port: 25 * 5 / 25 = 5 degrees in the
    // second.
    EXPECT_NEAR(std::fmod(heading - t.eulerAngles().y + 360.0f, 360.0f), 5.0f, 0.01f);
}

TEST_F(OwnShipTest, SpeedAndSteerSettleByTheirOwnRules)
{
    struct Case {
        float current, target, step, window, expected;
    } cases[] = {
        { 0, 0, 0.1f, 0.1f, 0.1f }, // at target the added step is not below the window: 0.1 ...
        { 0.1f, 0, 0.1f, 0.1f, 0 }, // ... then back: a speed at rest alternates with 0.1
        { 24.95f, 25, 0.1f, 0.1f, 25 },
        { 0, 0, 0.15f, 0.05f, 0.15f }, // the steer steps across its target
        { 0.15f, 0, 0.15f, 0.05f, 0 },
        { 10, 4, 0.1f, 0.1f, 9.9f },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        // The step is taken first, and the target replaces the result if that lies within the
        // window: 24.95 + 0.1 = 25.05 is 0.05 from 25, so 25 comes back, while 10 toward 4 just
        // gives 9.9.
        EXPECT_NEAR(Simulation::easeToward(c.current, c.target, c.step, c.window), c.expected, 1e-5f);
    }
}

TEST_F(OwnShipTest, TouchingAShipStopsTheYachtDeadAndMovingClearResumes)
{
    auto& nav = navigation();
    // 0.9 of the slider is 45 degrees of lever, level 0.8, and 0.8 * 25 = 20.
    slider().setValue(0.9f); // 20 kn ahead
    wheel().rotate(69); // 5 of steer
    // Twenty steps of 0.1 kn bring about 2 kn, enough to show that the yacht is under way before
    // the contact.
    steps(20);
    ASSERT_GT(nav.currentSpeed, 1.0f);
    auto* wake = yacht().getComponent<Simulation::TrailsControllerPlayer>();

    auto& ship = runtime.createObject("Drifter");
    ship.setTag("NPC");
    ship.addComponent<Engine::BoxCollider>().size = { 6, 6, 20 };
    // The box is 6 m wide and centred 3 m to the side, so its edge reaches the yacht's own
    // position and the two overlap.
    ship.transform().setPosition(yacht().transform().position() + glm::vec3(3, 0, 0));
    steps(1);
    EXPECT_EQ(nav.targetSpeed, 0);
    EXPECT_EQ(nav.currentSpeed, 0);
    EXPECT_EQ(nav.targetSteer, 0);
    EXPECT_EQ(nav.currentSteer, 0);
    EXPECT_FALSE(wake->trailsEmitting());

    ship.transform().setPosition({ 500, 0, 500 });
    steps(1);
    EXPECT_FLOAT_EQ(nav.targetSpeed, 20) << "the lever's speed comes back";
    EXPECT_FLOAT_EQ(nav.targetSteer, 5);
    EXPECT_TRUE(wake->trailsEmitting());

    // A control moved during the contact wins over the saved one.
    ship.transform().setPosition(yacht().transform().position() + glm::vec3(3, 0, 0));
    steps(1);
    // 0.6 of the slider is 30 degrees, level 0.2, so 5 kn. The wheel is not touched, so its saved
    // steer of 5 should return beside the new speed.
    slider().setValue(0.6f);
    runtime.destroy(ship);
    steps(1);
    EXPECT_FLOAT_EQ(nav.targetSpeed, 5) << "destroying the other ship ends the contact too";
    EXPECT_FLOAT_EQ(nav.targetSteer, 5);
}

TEST_F(OwnShipTest, TheEnginePitchFollowsTheSpeedAndTheChartIconTheHull)
{
    object("GPSChartCamera").setActive(true); // the chart drawn, as with the plotter on
    auto& nav = navigation();
    auto* audio = object("EngineSound").getComponent<Engine::AudioSource>();
    nav.currentSpeed = nav.targetSpeed = 25;
    nav.acceleration = 0;
    // Twenty seconds of steps, as the pitch approaches its value gradually; with no acceleration
    // the speed holds meanwhile.
    steps(1000);
    EXPECT_NEAR(audio->pitch, 1.2f, 1e-3f);
    nav.currentSpeed = nav.targetSpeed = -6;
    steps(1000);
    EXPECT_NEAR(audio->pitch, 1.2f * 0.7f, 1e-3f) << "astern at full back: 70 % of the top pitch";
    nav.currentSpeed = nav.targetSpeed = 0;
    steps(1000);
    EXPECT_NEAR(audio->pitch, 0.4f, 1e-3f) << "idling";

    auto& icon = object("YachtIcon");
    // The yacht lies still by now, so the icon has no step of movement to lag behind.
    glm::vec3 p = yacht().transform().position();
    EXPECT_NEAR(icon.transform().position().x, p.x, 1e-2f);
    EXPECT_NEAR(icon.transform().position().z, p.z, 1e-2f);
    EXPECT_NEAR(icon.transform().position().y, object("ChartIcons").transform().position().y, 1e-3f) << "the icon keeps its own height";
    EXPECT_NEAR(icon.transform().eulerAngles().x, 90, 1e-2f);
}

TEST_F(OwnShipTest, AChartIconUnderAParentScaledToNothingIsLeftAloneWithoutNaN)
{
    auto& chart = object("ChartIcons");
    // Turning a world position into a local one divides by the parent's scale, which at zero would
    // give NaN or infinity.
    chart.transform().setLocalScale(glm::vec3(0.0f));
    // Chart marks are moved only while the chart is drawn, so without this the icon would never
    // reach the case under test.
    object("GPSChartCamera").setActive(true);
    auto& icon = object("YachtIcon");
    navigation().targetSpeed = 10;
    steps(5);
    glm::vec3 p = icon.transform().localPosition();
    EXPECT_FALSE(glm::any(glm::isnan(p)));
    EXPECT_TRUE(loggedContaining("scaled to nothing"));
    steps(5);
    // Ten steps have met the zero scale by now, yet the message must appear a single time rather
    // than once a step.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [](auto const& l) { return l.find("scaled to nothing") != std::string::npos; }), 1)
        << "logged once";
}

}
