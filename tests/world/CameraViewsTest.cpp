/*
 * Tests of the camera views, the ways to move between them and the navigation panel's read-outs.
 * View numbers run through the tests: 0 is the bridge, 1 the plotter, 2 the radio and 3 the chase
 * view the scene starts in. The return button and double taps both change the view controller's
 * current view, which is then checked. Timed checks count steps of 0.02 s, so 50 steps are one
 * second. Static conversions are tested without a scene.
 */
#include "SimulationSceneFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/ui/Text.h"
#include "world/CameraViewController.h"
#include "world/DoublePress.h"
#include "world/NavInfoDisplay.h"
#include "world/RadioStations.h"
#include "world/ReturnButton.h"

namespace {

using Simulation::NavInfoDisplay;

class CameraViewsTest : public SimulationSceneFixture {
protected:
    CameraViewController& views() { return *object("CameraViews").getComponent<CameraViewController>(); }
    Engine::Camera& camera(std::string const& name) { return *object(name).getComponent<Engine::Camera>(); }
    // This is the object's own flag only; a hidden parent doesn't make it false.
    bool shown(std::string const& name) { return object(name).activeSelf(); }
    float volume(std::string const& name) { return object(name).getComponent<Engine::AudioSource>()->volume(); }
    NavInfoDisplay& navInfo() { return *object("NavInfoPanel").getComponent<NavInfoDisplay>(); }
    std::string navText(std::string const& label) { return object(label).getComponent<Engine::Text>()->text; }
    void tap(std::string const& model)
    {
        // The model on the yacht, not the device panel of the same name.
        for (auto* press : runtime.findObjectsOfType<DoublePress>())
            if (press->gameObject().name() == model) {
                // Down and up carry the same pointer number and object, so the pair counts as one
                // press.
                auto& events = Engine::EventSystem::of(runtime);
                events.pointerDownOn(7, press->gameObject(), { -1, -1 });
                events.pointerUpOn(7, press->gameObject(), { -1, -1 });
                return;
            }
        FAIL() << "no model " << model;
    }
};

TEST(CameraViewController, TheRadioViewsFieldOfViewFollowsTheScreensShape)
{
    // The angle goes by bands of the aspect and doesn't grow steadily as the screen gets squarer:
    // 1.28 and 1.25 give 87, but 1.2 drops back to 84, the same as 1.33.
    struct Case {
        float aspect;
        float fov;
    } const cases[] = { { 1.78f, 68 }, { 1.7f, 68 }, { 1.6f, 75 }, { 1.5f, 75 }, { 1.33f, 84 }, { 1.28f, 87 }, { 1.25f, 87 }, { 1.2f, 84 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.aspect);
        EXPECT_EQ(CameraViewController::fieldOfViewForAspect(c.aspect), c.fov);
    }
}

TEST_F(CameraViewsTest, EachViewSwitchesCamerasPanelsAnimatorsAndSounds)
{
    // Each row gives the full expected state, so something left over from the view before makes
    // the row fail. The plotter view alone hides the navigation panel, and the chase view has no
    // point to compare positions with.
    struct Case {
        int view;
        bool navInfo, controls, returnButton, chase, lookout, bridge;
        float yachtVolume, seaVolume;
        char const* point;
    } const cases[] = {
        { 0, true, false, true, false, true, true, 0.05f, 0.01f, "BridgePoint" },
        { 1, false, false, true, false, false, true, 0.05f, 0.01f, "PlotterPoint" },
        { 2, true, false, true, false, false, true, 0.05f, 0.01f, "RadioPoint" },
        { 3, true, true, false, true, false, false, 0.1f, 0.05f, nullptr },
    };
    EXPECT_EQ(views().CurrentView(), 3) << "the chase view at start";
    for (auto const& c : cases) {
        SCOPED_TRACE(c.view);
        views().ChangePosition(c.view);
        EXPECT_EQ(views().CurrentView(), c.view);
        EXPECT_EQ(views().navInfoShown(), c.navInfo);
        EXPECT_EQ(object("ViewFrontButton").activeSelf(), c.navInfo) << "the screen hides the panel's buttons";
        EXPECT_EQ(object("InfoPanel").activeSelf(), c.navInfo) << "and the panel with them, not a blank block";
        EXPECT_EQ(views().navInfoOnScreen(), c.navInfo ? "shown" : "hidden");
        EXPECT_EQ(shown("ControlPanel"), c.controls);
        EXPECT_EQ(shown("ReturnButton"), c.returnButton);
        EXPECT_EQ(camera("ChaseCamera").enabled(), c.chase);
        EXPECT_EQ(camera("LookoutCamera").enabled(), c.lookout);
        EXPECT_EQ(camera("Main Camera").enabled(), c.bridge);
        EXPECT_FLOAT_EQ(volume("EngineSound"), c.yachtVolume);
        EXPECT_FLOAT_EQ(volume("SeaSound"), c.seaVolume);
        if (c.point) {
            // Both cameras aboard and the listener go to the view's point, even when the lookout
            // camera is switched off, as in views 1 and 2.
            glm::vec3 at = object(c.point).transform().position();
            EXPECT_LT(glm::distance(object("Main Camera").transform().position(), at), 1e-4f);
            EXPECT_LT(glm::distance(object("LookoutCamera").transform().position(), at), 1e-4f);
            EXPECT_LT(glm::distance(object("AudioListener").transform().position(), at), 1e-4f) << "the listener goes aboard";
        }
    }
    EXPECT_TRUE(object("ChaseCamera").activeSelf()) << "only the chase camera's camera is switched";
}

TEST_F(CameraViewsTest, OnlyTheRadioViewNarrowsTheBridgeCamera)
{
    float start = views().currentFOV();
    EXPECT_EQ(start, 62);
    // 1280 / 800 is an aspect of 1.6, which gives 75 in the table above.
    EXPECT_EQ(views().vhfFieldOfView(), 75) << "the headless screen is the window's 1280 x 800";
    views().ChangePosition(2);
    EXPECT_EQ(camera("Main Camera").fieldOfView, 75);
    EXPECT_TRUE(loggedContaining("VHF FOV 75"));
    // 99 matches no view: the number stays 2, yet the field of view still goes back to 62.
    views().ChangePosition(99);
    EXPECT_EQ(views().CurrentView(), 2) << "an unknown view changes nothing else";
    EXPECT_EQ(camera("Main Camera").fieldOfView, start);
    views().ChangePosition(1);
    EXPECT_EQ(camera("Main Camera").fieldOfView, start);
}

// The radio view's field of view is read from the screen when the views are created.
struct SquarerScreen {
    SquarerScreen() { Engine::Screen::setCurrentSize(1024, 768); }
    ~SquarerScreen() { Engine::Screen::reset(); }
};
// Bases are built in the order listed, so the screen size is set before the scene fixture exists;
// they are destroyed in reverse, so it is reset after the fixture has gone. 1024 / 768 is 1.33.
class SquarerScreenViewsTest : public SquarerScreen, public CameraViewsTest {
};

TEST_F(SquarerScreenViewsTest, AFourByThreeScreenUsesEightyFour)
{
    views().ChangePosition(2);
    EXPECT_EQ(camera("Main Camera").fieldOfView, 84);
}

struct WideScreen {
    WideScreen() { Engine::Screen::setCurrentSize(1280, 720); }
    ~WideScreen() { Engine::Screen::reset(); }
};
// The screen comes first here too, for the same order; 1280 / 720 is 1.78.
class WideScreenViewsTest : public WideScreen, public CameraViewsTest {
};

TEST_F(WideScreenViewsTest, ASixteenByNineScreenUsesSixtyEight)
{
    views().ChangePosition(2);
    EXPECT_EQ(camera("Main Camera").fieldOfView, 68);
}

TEST_F(CameraViewsTest, ReturnAndDoubleTapsMoveBetweenViews)
{
    auto& back = *object("ReturnButton").getComponent<ReturnButton>();
    views().ChangePosition(2);
    back.previousView();
    EXPECT_EQ(views().CurrentView(), 0) << "radio to bridge";
    back.previousView();
    EXPECT_EQ(views().CurrentView(), 3) << "bridge to chase";
    back.previousView();
    EXPECT_EQ(views().CurrentView(), 3) << "nothing before the chase view";
    views().ChangePosition(1);
    back.previousView();
    EXPECT_EQ(views().CurrentView(), 0) << "plotter to bridge";

    tap("VHF");
    EXPECT_EQ(views().CurrentView(), 0) << "a single tap does nothing";
    // 10 steps are 0.2 s, inside the 0.35 s limit.
    steps(10);
    tap("VHF");
    EXPECT_EQ(views().CurrentView(), 2) << "two taps within 0.35 s go to the radio";
    tap("GPS");
    steps(20);
    tap("GPS");
    EXPECT_EQ(views().CurrentView(), 2) << "0.4 s apart is two single taps";
    // The tap before this one came too late for a pair but starts a new one, so this tap completes
    // it at once.
    tap("GPS");
    EXPECT_EQ(views().CurrentView(), 1);
    tap("Yacht:1");
    tap("Yacht:1");
    EXPECT_EQ(views().CurrentView(), 0);
    // A name with no view gives 99, the number ChangePosition doesn't know.
    EXPECT_EQ(DoublePress::viewForName("Deck"), 99);
}

TEST_F(CameraViewsTest, TheChaseCameraEasesAfterItsTargetLevelWithTheHorizon)
{
    auto& chase = object("ChaseCamera").transform();
    auto& target = object("ChaseTarget").transform();
    EXPECT_LT(glm::distance(chase.position(), target.position()), 0.05f) << "placed at the target when created";
    yacht().transform().setPosition({ 10, 0, 0 });
    yacht().transform().setEulerAngles({ 0, 0, 20 }); // heeled: the chase view must not roll
    // Both positions are read before the step, because the camera is expected to cover a share of
    // the gap as it stood then: 3 x 0.02 s = 0.06 of it.
    glm::vec3 before = chase.position();
    glm::vec3 goal = target.position();
    steps(1);
    glm::vec3 expected = before + (goal - before) * 0.06f;
    EXPECT_LT(glm::distance(chase.position(), expected), 1e-3f) << "a twentieth of a second's step × 3";
    // With 0.06 of the gap closed a step, 300 steps leave less than a millionth of it, so the
    // camera has settled.
    steps(300);
    EXPECT_NEAR(chase.eulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(chase.eulerAngles().x, target.eulerAngles().x, 0.05f);
}

TEST(NavInfoDisplay, ReadOuts)
{
    // The sign is dropped and the speed rounded to whole knots with two digits: -3.2 gives 03, and
    // 12.5 goes up to 13.
    struct Speed {
        float knots;
        char const* text;
    } const speeds[] = { { -3.2f, "03 kt" }, { 3.6f, "04 kt" }, { 0, "00 kt" }, { 12.5f, "13 kt" }, { 25, "25 kt" } };
    for (auto const& s : speeds)
        EXPECT_EQ(NavInfoDisplay::speedText(s.knots), s.text);
    EXPECT_EQ(NavInfoDisplay::headingText(5), "005º");
    // The heading is cut, not rounded; rounding 359.9 would show 360.
    EXPECT_EQ(NavInfoDisplay::headingText(359.9f), "359º");
    Engine::DateTime t { 2026, 12, 7, 9, 5, 3 };
    // For 7 December the day comes first with ES and the month first with EN.
    EXPECT_EQ(NavInfoDisplay::dateText(t, "ES"), "07/12/2026");
    EXPECT_EQ(NavInfoDisplay::dateText(t, "EN"), "12/07/2026");
    EXPECT_EQ(NavInfoDisplay::timeText(t), "09:05:03");
}

TEST_F(CameraViewsTest, TheNavigationPanelReadsTheTruePositionOnceASecond)
{
    int before = navInfo().refreshes();
    EXPECT_GE(before, 1) << "filled when the scene starts";
    // Astern at 3.2 kn, heading 5: the plotter is off, the panel reads the yacht itself.
    yacht().transform().setPosition({ 200, 0, 900 });
    yacht().transform().setEulerAngles({ 0, 5.4f, 0 });
    // Current and target speed are set alike so that the yacht doesn't ease toward another speed
    // while the steps run.
    navigation().currentSpeed = -3.2f;
    navigation().targetSpeed = -3.2f;
    // 49 steps are 0.98 s, just short of a second, so there is time for one refresh but not for
    // two.
    steps(49);
    EXPECT_EQ(navInfo().refreshes(), before + 1);
    auto& station = *yacht().getComponent<Simulation::StationBoat>();
    EXPECT_EQ(navText("LATValue"), station.position().latitudeToString());
    EXPECT_EQ(navText("LONValue"), station.position().longitudeToString());
    EXPECT_EQ(navText("SPDValue"), "03 kt");
    EXPECT_EQ(navText("HDGValue"), "005º");
    steps(100);
    EXPECT_EQ(navInfo().refreshes(), before + 3) << "one refresh a second";
    views().ChangePosition(1);
    steps(50);
    EXPECT_EQ(navInfo().refreshes(), before + 4) << "still refreshed while the plotter view hides it";
}

}
