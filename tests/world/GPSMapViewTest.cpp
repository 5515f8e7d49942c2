#include "SimulationSceneFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/NPCLabelFollowTarget.h"
#include "world/gps/GPSCameraController.h"
#include "world/gps/GPSDevice.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

using namespace Simulation;
using namespace Simulation::GPS;

namespace {

// The plotter's chart in the shipped scene, switched on.
class GPSMapView : public SimulationSceneFixture {
protected:
    GPSMapView()
    {
        gps = runtime.findObjectOfType<GPSDevice>(true);
        gps->powerOnOffClickDown();
        gps->powerOnOffClickUP();
        seconds(5.02);
    }
    void seconds(double s) { steps(static_cast<int>(std::lround(s / 0.02))); }
    Engine::GameObject& camera() { return object("GPSChartCamera"); }
    glm::vec3 chartCentre() { return camera().transform().position(); }
    float chartSize() { return camera().getComponent<Engine::Camera>()->orthographicSize; }
    std::string scaleShown() { return gps->scaleText->text; }
    float oceanTiling() { return object("Ocean").getComponent<Engine::MeshRenderer>()->material->textureScale.x; }
    // The size an object has in the world (its scale times every parent's).
    float worldScale(std::string const& name)
    {
        float s = 1;
        for (Engine::GameObject* o = &object(name); o; o = o->parent())
            s *= o->transform().localScale().x;
        return s;
    }

    GPSDevice* gps { nullptr };
};

// The shipped scene with the plotter still off.
class ChartMarks : public SimulationSceneFixture {
protected:
    static glm::vec2 seaPlace(Engine::GameObject& o) { return { o.transform().position().x, o.transform().position().z }; }
};

}

TEST_F(GPSMapView, OpensAtLevelTwoOverTheYachtWithIconsAndLabelsSizedForIt)
{
    ASSERT_EQ(std::string(gps->currentState()->className()), "GPSPowerOnState");
    EXPECT_EQ(gps->zoomLevel(), 2);
    EXPECT_FLOAT_EQ(chartSize(), 5000);
    EXPECT_FLOAT_EQ(oceanTiling(), 15.945f);
    EXPECT_EQ(scaleShown(), "1 nm");
    // Where the yacht lay when the scene started.
    EXPECT_FLOAT_EQ(chartCentre().x, 0);
    EXPECT_FLOAT_EQ(chartCentre().z, 0);
    for (char const* icon : { "YachtIcon", "SirenaIcon", "NordicStarIcon", "AlbatrosIcon" })
        EXPECT_NEAR(worldScale(icon), 245.2f, 0.01f) << icon;
    for (char const* label : { "SirenaLabel", "NordicStarLabel", "AlbatrosLabel" }) {
        EXPECT_NEAR(worldScale(label), 196.0f, 0.01f) << label;
        EXPECT_FLOAT_EQ(object(label).getComponent<NPCLabelFollowTarget>()->offset.z, -515.0f) << label;
    }
}

TEST_F(GPSMapView, ZoomStepsThroughTheNineLevelsAndStopsAtEitherEnd)
{
    struct Level {
        int level;
        float size, tiling;
        char const* scale;
    };
    Level const table[] = {
        { 3, 4200, 15.945f, "1 nm" },
        { 4, 3400, 17.55f, "1683 m" },
        { 5, 2600, 26.4f, "1122 m" },
        { 6, 1800, 39.75f, "748 m" },
        { 7, 1000, 79.5f, "374 m" },
        { 8, 200, 159, "187 m" },
        // A seventh press at the closest level changes nothing.
        { 8, 200, 159, "187 m" },
    };
    for (Level const& expected : table) {
        SCOPED_TRACE(expected.level);
        gps->ZoomInClickDown();
        gps->ZoomInClickUp();
        EXPECT_EQ(gps->zoomLevel(), expected.level);
        EXPECT_FLOAT_EQ(chartSize(), expected.size);
        EXPECT_FLOAT_EQ(oceanTiling(), expected.tiling);
        EXPECT_EQ(scaleShown(), expected.scale);
        EXPECT_NEAR(worldScale("SirenaIcon"), expected.size * 0.048f + 5.2f, 0.01f);
        EXPECT_NEAR(worldScale("SirenaLabel"), expected.size * 0.038f + 6.0f, 0.01f);
    }
    for (int i = 0; i < 8; ++i)
        gps->MoveCamera(GPSDevice::ATRAS);
    EXPECT_EQ(gps->zoomLevel(), 0);
    EXPECT_EQ(scaleShown(), "2 nm");
    gps->MoveCamera(GPSDevice::ATRAS);
    EXPECT_EQ(gps->zoomLevel(), 0);
    gps->MoveCamera(GPSDevice::ADELANTE);
    EXPECT_EQ(scaleShown(), "1.5 nm");
    gps->MoveCamera(99);
    EXPECT_EQ(gps->zoomLevel(), 1);
}

TEST_F(GPSMapView, AHeldArrowPansAtOnceThenTenStepsASecondAfterTheFirstSecond)
{
    glm::vec3 start = chartCentre();
    gps->UpClickDown();
    EXPECT_FLOAT_EQ(chartCentre().z, start.z + 150);
    seconds(0.98);
    EXPECT_FLOAT_EQ(chartCentre().z, start.z + 150);
    seconds(0.06); // 1.04 s
    EXPECT_FLOAT_EQ(chartCentre().z, start.z + 300);
    seconds(0.5); // 1.54 s: the steps at 1.1, 1.2, 1.3, 1.4 and 1.5 s
    EXPECT_FLOAT_EQ(chartCentre().z, start.z + 1050);
    gps->UpClickUp();
    seconds(1);
    EXPECT_FLOAT_EQ(chartCentre().z, start.z + 1050);
    EXPECT_FLOAT_EQ(chartCentre().x, start.x);
    EXPECT_FLOAT_EQ(chartCentre().y, start.y);

    // Each direction by the level's step: 110 m at level 4.
    gps->MoveCamera(GPSDevice::ADELANTE);
    gps->MoveCamera(GPSDevice::ADELANTE);
    glm::vec3 at = chartCentre();
    gps->LeftClickDown();
    gps->LeftClickUp();
    EXPECT_FLOAT_EQ(chartCentre().x, at.x - 110);
    gps->RightClickDown();
    gps->RightClickUp();
    gps->DownClickDown();
    gps->DownClickUp();
    EXPECT_FLOAT_EQ(chartCentre().x, at.x);
    EXPECT_FLOAT_EQ(chartCentre().z, at.z - 110);
}

TEST_F(GPSMapView, APanThatWouldLeaveTheBoundsIsRefusedAsAWhole)
{
    // The bounds reach 7000 m east of the middle: from 150 m west, 47 steps of 150 m go and the
    // 48th would pass.
    gps->MoveCamera(GPSDevice::IZQUIERDA); // not from the yacht's exact spot, so no step lands on the edge
    for (int i = 0; i < 60; ++i)
        gps->MoveCamera(GPSDevice::DERECHA);
    EXPECT_FLOAT_EQ(chartCentre().x, -150 + 47 * 150);
    EXPECT_LE(chartCentre().x, 7000);
    gps->MoveCamera(GPSDevice::IZQUIERDA);
    EXPECT_FLOAT_EQ(chartCentre().x, -150 + 46 * 150);
}

TEST_F(GPSMapView, FollowModeKeepsTheChartOverTheYachtArrowsDoNothingZoomStillWorks)
{
    gps->MoveCamera(GPSDevice::DERECHA);
    gps->FollowShipClick();
    ASSERT_TRUE(gps->followingShip);
    seconds(0.02);
    Engine::GameObject& yacht = object("Yacht");
    yacht.transform().setPosition({ 300, 0, 900 });
    seconds(0.04);
    EXPECT_FLOAT_EQ(chartCentre().x, yacht.transform().position().x);
    EXPECT_FLOAT_EQ(chartCentre().z, yacht.transform().position().z);
    glm::vec3 followed = chartCentre();
    gps->UpClickDown();
    gps->UpClickUp();
    gps->MoveCamera(GPSDevice::IZQUIERDA);
    EXPECT_EQ(chartCentre(), followed);
    gps->ZoomInClickDown();
    gps->ZoomInClickUp();
    EXPECT_EQ(gps->zoomLevel(), 3);

    // Off again, the chart stays where it was and pans once more.
    gps->FollowShipClick();
    yacht.transform().setPosition({ 0, 0, 0 });
    seconds(0.1);
    EXPECT_FLOAT_EQ(chartCentre().x, followed.x);
    gps->MoveCamera(GPSDevice::ARRIBA);
    EXPECT_FLOAT_EQ(chartCentre().z, followed.z + 130);
}

TEST_F(GPSMapView, SwitchingOffStopsAPanAndFollowModeButKeepsTheLevelAndPlace)
{
    gps->ZoomOutClickDown();
    gps->ZoomOutClickUp();
    gps->RightClickDown();
    seconds(1.5);
    gps->changeState(GPSEventsState::GPSOFFEVENT);
    glm::vec3 left = chartCentre();
    seconds(2);
    EXPECT_EQ(chartCentre(), left) << "the chart moved on a switched-off plotter";
    EXPECT_FALSE(camera().activeSelf());

    gps->FollowShipClick(); // ignored while off
    EXPECT_FALSE(gps->followingShip);
    gps->changeState(GPSEventsState::GPSONEVENT);
    EXPECT_TRUE(camera().activeSelf());
    EXPECT_EQ(gps->zoomLevel(), 1);
    EXPECT_FLOAT_EQ(chartSize(), 7500);
    EXPECT_EQ(scaleShown(), "1.5 nm");
    EXPECT_EQ(chartCentre(), left);

    gps->FollowShipClick();
    gps->changeState(GPSEventsState::GPSBROKEEVENT);
    EXPECT_FALSE(gps->followingShip);
    seconds(0.02);
    EXPECT_EQ(gps->routineCount("followShip"), 0);
}

TEST_F(GPSMapView, IconsKeepTheirSizeUnderAScaledParent)
{
    object("ChartIcons").transform().setLocalScale(glm::vec3(4));
    gps->MoveCamera(GPSDevice::ADELANTE);
    EXPECT_NEAR(worldScale("YachtIcon"), 4200 * 0.048f + 5.2f, 0.01f);
    EXPECT_NEAR(object("YachtIcon").transform().localScale().x, (4200 * 0.048f + 5.2f) / 4, 0.01f);
}

TEST_F(GPSMapView, ChartSymbolsShowOnlyOnTheChart)
{
    // The chart camera draws the chart's layer alone, and no other camera draws it: the icons
    // and labels are hundreds of metres across and would fill the sky over the sea.
    auto* chart = camera().getComponent<Engine::Camera>();
    EXPECT_EQ(chart->projection, Engine::Camera::Projection::Orthographic);
    EXPECT_EQ(chart->targetTexture, "GPSChart");
    EXPECT_TRUE(chart->seesLayer(1));
    EXPECT_FALSE(chart->seesLayer(0));
    for (Engine::Camera* other : runtime.findObjectsOfType<Engine::Camera>(true)) {
        if (other != chart) {
            EXPECT_FALSE(other->seesLayer(1)) << other->gameObject().name();
        }
    }
    for (char const* root : { "ChartIcons", "Chart", "ChartLabels" })
        for (Engine::MeshRenderer* r : object(root).getComponentsInChildren<Engine::MeshRenderer>(true))
            EXPECT_EQ(r->layer, 1) << r->gameObject().name();
    EXPECT_EQ(object("MiniMap").getComponent<Engine::Image>()->sprite, "GPSChart");
}

TEST_F(GPSMapView, BrightnessShowsOnTheScreenAndTheDataPage)
{
    auto screen = gps->displayMaterial();
    ASSERT_TRUE(screen);
    auto* page = gps->screens().gpsDataPanelGO.get();
    float screenBefore = screen->color.r;
    float pageBefore = page->color.b;
    gps->DimmerClick();
    seconds(0.02);
    EXPECT_GT(screen->color.r, screenBefore);
    EXPECT_GT(page->color.b, pageBefore);
    // A scenario that sets the brightness straight on the material is shown the same way.
    screen->setFloat("_EmissiveIntensity", 0.4f);
    seconds(0.02);
    EXPECT_NEAR(screen->color.r, 1.0f, 1e-3f);
}

namespace {

// What an object's picture covers of the chart seen from above: x east, y north, in metres. A
// ship's icon turns with it but draws within the circle of its card, so the card is taken unturned.
struct Footprint {
    glm::vec2 lo, hi;
};

Footprint footprintOf(Engine::GameObject& object)
{
    auto& mesh = *object.getComponent<Engine::MeshRenderer>()->mesh;
    float scale = 1;
    for (Engine::GameObject* o = &object; o; o = o->parent())
        scale *= o->transform().localScale().x;
    glm::vec2 half = glm::vec2(mesh.boundsMax() - mesh.boundsMin()) * 0.5f * scale;
    glm::vec3 at = object.transform().position();
    return { glm::vec2(at.x, at.z) - half, glm::vec2(at.x, at.z) + half };
}

bool meet(Footprint const& a, Footprint const& b)
{
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

char const* const kChartIcons[] = { "YachtIcon", "SirenaIcon", "NordicStarIcon", "CoastStationIcon", "AlbatrosIcon" };
char const* const kChartLabels[] = { "SirenaLabel", "NordicStarLabel", "AlbatrosLabel" };

}

// At the opening zoom the ships start close together round the yacht: a name drawn below its
// ship fell on the next ship's icon and under the yacht's. Over the first minute of their routes
// no label meets an icon or another label.
TEST_F(GPSMapView, NoLabelMeetsAnIconOrAnotherLabelWhileTheShipsSail)
{
    for (int second = 0; second <= 60; ++second) {
        SCOPED_TRACE(std::to_string(second) + " s");
        for (std::size_t i = 0; i < std::size(kChartLabels); ++i) {
            Footprint label = footprintOf(object(kChartLabels[i]));
            for (char const* icon : kChartIcons)
                EXPECT_FALSE(meet(label, footprintOf(object(icon)))) << kChartLabels[i] << " on " << icon;
            for (std::size_t j = i + 1; j < std::size(kChartLabels); ++j)
                EXPECT_FALSE(meet(label, footprintOf(object(kChartLabels[j])))) << kChartLabels[i] << " on " << kChartLabels[j];
        }
        seconds(1);
    }
}

// A ship just south of another stands where the other's name would: the name goes elsewhere, and
// keeps its new place while that stays clear rather than hopping back and forth.
TEST_F(GPSMapView, ALabelMovesForAnIconInItsPlaceAndKeepsItsNewPlaceWhileClear)
{
    auto inspectPlace = [this](char const* label) {
        Engine::Description d;
        camera().getComponent<GPSCameraController>()->describe(d);
        for (auto const& [key, value] : d)
            if (key == label)
                return value;
        return std::string("none");
    };
    glm::vec3 sirena = object("Sirena").transform().position();
    // Nordic Star 500 m south of Sirena, where Sirena's name would stand.
    object("NordicStar").transform().setPosition(sirena + glm::vec3(0, 0, -500));
    steps(2);
    EXPECT_NE(inspectPlace("SirenaLabel"), "below");
    EXPECT_FALSE(meet(footprintOf(object("SirenaLabel")), footprintOf(object("NordicStarIcon"))));
    // Far away again: the place it has stays while clear, so it does not hop back.
    std::string kept = inspectPlace("SirenaLabel");
    object("NordicStar").transform().setPosition(sirena + glm::vec3(4000, 0, 3000));
    steps(2);
    EXPECT_EQ(inspectPlace("SirenaLabel"), kept);
}

// While the chart is not drawn its marks are left where they are; as the plotter comes on, every
// ship's icon and name label stands over its ship before the chart's first picture, and from then
// on they follow.
TEST_F(ChartMarks, MarksMoveOnlyWhileTheChartIsDrawnAndStandOverTheirShipsAsItComesOn)
{
    navigation().currentSpeed = navigation().targetSpeed = 20;
    struct Mark {
        char const* ship;
        char const* icon;
        char const* label;
    } const marks[] = { { "Yacht", "YachtIcon", nullptr }, { "Sirena", "SirenaIcon", "SirenaLabel" },
        { "NordicStar", "NordicStarIcon", "NordicStarLabel" }, { "Albatros", "AlbatrosIcon", "AlbatrosLabel" } };
    std::vector<glm::vec2> left;
    for (auto const& m : marks)
        left.push_back(seaPlace(object(m.icon)));
    steps(300);
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        SCOPED_TRACE(marks[i].ship);
        EXPECT_EQ(seaPlace(object(marks[i].icon)), left[i]) << "nobody sees the chart: its icons stay";
        EXPECT_GT(glm::distance(seaPlace(object(marks[i].ship)), left[i]), 20.0f) << "while the ship sails on";
    }

    auto* gps = runtime.findObjectOfType<GPSDevice>(true);
    gps->powerOnOffClickDown();
    gps->powerOnOffClickUP();
    Engine::GameObject& chart = object("GPSChartCamera");
    int frames = 0;
    while (!chart.activeInHierarchy() && frames < 500) {
        runner.step();
        ++frames;
    }
    ASSERT_TRUE(chart.activeInHierarchy()) << "the plotter came on";
    for (int frame = 0; frame < 3; ++frame, runner.step()) {
        for (auto const& m : marks) {
            SCOPED_TRACE(std::string(m.ship) + " frame " + std::to_string(frame));
            Engine::GameObject& ship = object(m.ship);
            Engine::GameObject& icon = object(m.icon);
            // A ship's icon is placed before the ship's own move of the step: a fifth of a metre behind.
            EXPECT_LT(glm::distance(seaPlace(icon), seaPlace(ship)), 0.3f);
            EXPECT_NEAR(icon.transform().eulerAngles().x, 90, 1e-2f);
            if (m.label) {
                auto* follow = object(m.label).getComponent<NPCLabelFollowTarget>();
                EXPECT_LT(glm::distance(object(m.label).transform().position(), ship.transform().position() + follow->offset + follow->clearance), 1e-3f);
            }
        }
    }
}
