/*
 * Checks how other ships follow routes, turn, avoid obstacles, hide at a distance and carry their
 * labels. Most tests make their own route and ship at run time in the shipped scene, then run a
 * step so that the ship asks its hook for a route. Ships are often put back by hand or stopped
 * after that step, to isolate one behaviour from the ship's own movement. Tables of cases that
 * reuse one spot destroy each ship and run a step before the next, so that no ship becomes an
 * obstacle to its successor.
 */
#include "SimulationSceneFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "scenario/ScenarioManager.h"
#include "world/HideAtDistance.h"
#include "world/NPCLabelFollowTarget.h"
#include "world/Route.h"

#include <cmath>

namespace {

using Simulation::NPCNavigation;

// Other ships on routes made for the test, on a manual clock.
class TrafficTest : public SimulationSceneFixture {
protected:
    // Waypoints are numbered from 1 in their names but from 0 in the list, so index 2 is WP3. An
    // empty list of points gives a route with no waypoints.
    Engine::GameObject& route(std::string const& name, std::vector<glm::vec3> points)
    {
        auto& r = runtime.createObject(name);
        auto& component = r.addComponent<Route>();
        int i = 0;
        for (glm::vec3 p : points) {
            auto& w = r.createChild("WP" + std::to_string(++i));
            w.transform().setPosition(p);
            component.waypoints.push_back(w.ref());
        }
        return r;
    }
    NPCNavigation& ship(std::string const& name, glm::vec3 at, float heading, std::function<Engine::GameObject*()> hook)
    {
        auto& s = runtime.createObject(name);
        s.setTag("NPC");
        s.transform().setPosition(at);
        s.transform().setEulerAngles({ 0, heading, 0 });
        s.addComponent<Engine::BoxCollider>().size = { 6, 6, 24 };
        // A second, larger box that only detects. At 70 m long and 20 m wide it reaches 35 m ahead
        // and 10 m to each side, well beyond the solid hull, and the obstacle test places its
        // objects by these figures.
        auto& zone = s.addComponent<Engine::BoxCollider>();
        zone.isTrigger = true;
        zone.size = { 20, 14, 70 };
        auto& trail = s.createChild("WaterTrails").createChild("Trail").addComponent<Engine::TrailRenderer>();
        s.addComponent<Simulation::TrailsControllerNPC>().waterTrails.push_back(trail.refAs<Engine::TrailRenderer>());
        auto& nav = s.addComponent<NPCNavigation>();
        // The hook is in place before any step runs, so the ship's first request for a route
        // already goes through it.
        nav.onGetNewRoute = std::move(hook);
        return nav;
    }
    float heading(NPCNavigation& n) { return n.gameObject().transform().eulerAngles().y; }
};

TEST_F(TrafficTest, TheShippedShipsSailTheirRoutesAndTheLastRouteIsNeverServed)
{
    auto* bench = object("ScenarioManager").getComponent<Simulation::Scenario::ScenarioManager>();
    // A single draw would say little about a route that must never come up, so the hook is asked
    // many times.
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject* r = bench->onGetRoute();
        ASSERT_TRUE(r);
        EXPECT_NE(r->name(), "RouteNorthbound");
    }
    for (char const* name : { "Sirena", "NordicStar", "Albatros" }) {
        SCOPED_TRACE(name);
        auto* nav = object(name).getComponent<NPCNavigation>();
        ASSERT_TRUE(nav->currentWaypoint()) << "each ship found a route when the scene started";
        EXPECT_NEAR(nav->turnStep(), 5.0f, 1e-6f);
    }
}

TEST_F(TrafficTest, AShipJoinsARouteAtItsNearestWaypointAndTakesANewOneAtTheEnd)
{
    auto& east = route("East", { { 0, 0, 0 }, { 100, 0, 0 }, { 200, 0, 0 }, { 300, 0, 0 } });
    auto& single = route("Single", { { 1000, 0, 1000 } });
    std::vector<Engine::GameObject*> served { &east, &single, &east };
    // Counts the calls to the hook as well as choosing the route, so the final check shows that
    // exactly three routes were asked for and none was fetched needlessly.
    std::size_t next = 0;
    // From (190, 40) WP3 is about 41 m away and WP2 about 98 m, so the ship should join at WP3.
    auto& nav = ship("Trawler", { 190, 0, 40 }, 0, [&] { return served[next++ % served.size()]; });
    steps(1);
    EXPECT_EQ(nav.waypointIndex(), 2) << "nearest, not first";
    EXPECT_EQ(nav.currentWaypoint()->name(), "WP3");
    // At a waypoint it heads for the next; within 5 m of the last it asks for a new route at once.
    nav.gameObject().transform().setPosition({ 200, 0, 3 });
    steps(1);
    EXPECT_EQ(nav.currentWaypoint()->name(), "WP4");
    // Four metres short of WP4, which is inside the 5 m arrival distance.
    nav.gameObject().transform().setPosition({ 296, 0, 0 });
    steps(1);
    EXPECT_EQ(nav.currentWaypoint()->name(), "WP1");
    EXPECT_EQ(nav.currentWaypoint()->parent(), &single);
    // A route of one waypoint: on arrival the ship asks again at once.
    nav.gameObject().transform().setPosition({ 998, 0, 1000 });
    steps(1);
    EXPECT_EQ(nav.currentWaypoint()->parent(), &east);
    EXPECT_EQ(next, 3u);
}

TEST_F(TrafficTest, AShipTurnsAtItsFixedRateAndSailsAtItsSpeed)
{
    // The waypoint is 5 km off, so its bearing hardly shifts as the ship sails, and 90 degrees of
    // turn outlast the two seconds measured.
    auto& r = route("AbeamToStarboard", { { 5000, 0, -3000 } });
    auto& nav = ship("Coaster", { 0, 0, -3000 }, 0, [&] { return &r; });
    steps(1);
    float before = heading(nav);
    steps(50);
    EXPECT_NEAR(heading(nav) - before, 5.0f, 0.05f) << "5 degrees a second at 20 kn";
    glm::vec3 p = nav.gameObject().transform().position();
    steps(50);
    // 20 knots is 10.29 m/s. The ship is still turning, so the straight line between the two
    // points is about 3 mm shorter than the path sailed, which the tolerance allows.
    EXPECT_NEAR(glm::length(nav.gameObject().transform().position() - p), 20 * 0.514444f, 0.01f);
}

TEST_F(TrafficTest, AShipTurnsTheShortWayRoundByItsStepAndSettlesOnTheBearing)
{
    // Each ship is stopped once started, so the bearing of its waypoint stays put while it turns
    // at the rate its speed gave it: 0.1 degree a step at 20 kn.
    struct Case {
        char const* name;
        float speed, heading, bearing;
        float afterOne, afterHundred, afterThousand;
    } cases[] = {
        { "abeam to starboard", 20, 0, 90, 0.1f, 10, 90 },
        { "across north", 20, 359, 1, 359.1f, 1, 1 },
        { "across north to port", 20, 2, 358.5f, 1.9f, 358.5f, 358.5f },
        { "behind the beam to port", 20, 10, 200.5f, 9.9f, 0, 270 },
        { "behind the beam to starboard", 20, 200, 10.5f, 200.1f, 210, 300 },
        { "faster turns faster", 40, 90, 45, 89.8f, 70, 45 },
        { "within a step: onto it", 20, 123, 123.04f, 123.04f, 123.04f, 123.04f },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec3 at { 0, 0, -3000 };
        auto& r = route(std::string(c.name) + " route", { at + Engine::Rotation::directionOfHeading(c.bearing) * 2000.0f });
        auto& nav = ship(c.name, at, c.heading, [&] { return &r; });
        nav.speed = c.speed;
        // One step at the case's speed lets the ship take its route and fix its turning rate.
        // Stopping it earlier would leave no rate to test.
        steps(1);
        nav.speed = 0;
        // Undoes the movement and turn of that first step, so the counts below start from the
        // exact heading in the table.
        nav.gameObject().transform().setPosition(at);
        nav.gameObject().transform().setEulerAngles({ 0, c.heading, 0 });
        // Gives the signed difference between -180 and 180, so that headings of 359.999 and 0
        // count as 0.001 apart and not as nearly a full turn.
        auto off = [&](float want) { return std::remainder(heading(nav) - want, 360.0f); };
        steps(1);
        EXPECT_NEAR(off(c.afterOne), 0, 2e-3f) << heading(nav);
        steps(99);
        EXPECT_NEAR(off(c.afterHundred), 0, 2e-3f) << heading(nav);
        steps(900);
        EXPECT_NEAR(off(c.afterThousand), 0, 2e-3f) << heading(nav) << " " << nav.speed << " " << nav.backingOff();
        runtime.destroy(nav.gameObject());
        steps(1);
    }
}

TEST_F(TrafficTest, APitchedAndHeeledShipLevelsOffAtItsStepOnItsWayToTheBearing)
{
    glm::vec3 at { 0, 0, -3000 };
    auto& r = route("Ahead", { at + Engine::Rotation::directionOfHeading(40) * 2000.0f });
    auto& nav = ship("Rolled", at, 0, [&] { return &r; });
    steps(1);
    nav.speed = 0;
    auto& t = nav.gameObject().transform();
    t.setPosition(at);
    t.setEulerAngles({ 6, 30, -8 });
    glm::quat const level = Engine::Transform::fromEuler({ 0, 40, 0 });
    // One angle that takes in pitch, heel and heading error together. It is roughly 14 degrees
    // here, so at 0.1 a step the 200 steps below are enough to bring it to zero.
    float const before = Engine::Rotation::angle(t.rotation(), level);
    steps(1);
    EXPECT_NEAR(Engine::Rotation::angle(t.rotation(), level), before - 0.1f, 2e-3f) << "straight at the level rotation";
    steps(200);
    EXPECT_NEAR(Engine::Rotation::angle(t.rotation(), level), 0, 1e-3f);
    EXPECT_NEAR(t.up().y, 1, 1e-6f);
    EXPECT_NEAR(heading(nav), 40, 1e-3f);
}

TEST_F(TrafficTest, AShipWithNowhereToGoHoldsItsHeadingAndSaysSoOnce)
{
    auto& empty = route("Empty", {});
    struct Case {
        char const* name;
        std::function<Engine::GameObject*()> hook;
        char const* logged;
    } cases[] = {
        { "no hook", nullptr, "no route hook is set" },
        { "no route", [] { return static_cast<Engine::GameObject*>(nullptr); }, "the route hook gave no route" },
        { "empty route", [&] { return &empty; }, "its route has no waypoints" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops messages from the scene and from earlier cases, so the count below belongs to this
        // ship.
        logged.clear();
        auto& nav = ship(c.name, { 0, 0, -3000 }, 30, c.hook);
        steps(100);
        EXPECT_NEAR(heading(nav), 30, 1e-3f);
        EXPECT_FALSE(nav.currentWaypoint());
        // A hundred steps have passed, so a count of one shows that the complaint is not repeated
        // each step.
        EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [&](auto const& l) { return l.find(c.logged) != std::string::npos; }), 1);
        runtime.destroy(nav.gameObject());
        steps(1);
    }
}

TEST_F(TrafficTest, AShipOnItsWaypointHasNoDirectionToTurnToAndKeepsItsHeading)
{
    auto& r = route("Here", { { 0, 0, -3000 } });
    auto& nav = ship("Pilot", { 0, 0, -3000 }, 200, [&] { return &r; });
    steps(1);
    nav.speed = 0;
    // The first step may have moved the ship, so it is put back exactly on the waypoint. The
    // direction to it then has no length, and normalising such a vector would give NaN.
    nav.gameObject().transform().setPosition({ 0, 0, -3000 });
    float before = heading(nav);
    steps(10); // every step: arrived, the same one-waypoint route again, nowhere to turn to
    EXPECT_FALSE(std::isnan(heading(nav)));
    EXPECT_NEAR(heading(nav), before, 1e-3f);
    EXPECT_FALSE(std::isnan(nav.gameObject().transform().position().x));
}

TEST_F(TrafficTest, AnObstacleAheadMakesAShipBackOffThenTakeANewRouteAtTwentyKnots)
{
    auto& r = route("North", { { 0, 0, -1000 }, { 0, 0, 2000 } });
    auto& nav = ship("Ferry", { 0, 0, -2000 }, 0, [&] { return &r; });
    // Differs from the default of 20, so the check at the end can tell a reset to the default from
    // a return to the earlier speed.
    nav.speed = 12;
    steps(1);
    auto* wake = nav.gameObject().getComponent<Simulation::TrailsController>();
    auto& buoy = runtime.createObject("Buoy");
    buoy.addComponent<Engine::BoxCollider>().size = { 2, 2, 2 };
    // The ship heads north, along +z. Thirty metres ahead is inside the zone's 35 m reach but
    // clear of the hull, which ends 12 m from the centre.
    buoy.transform().setPosition(nav.gameObject().transform().position() + glm::vec3(0, 0, 30));
    steps(1);
    ASSERT_TRUE(nav.backingOff());
    EXPECT_FALSE(wake->trailsEmitting());
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) {
        // Read before stepping, so the first entry is the speed right after detection. Each 50
        // steps make one second and add 3 knots astern; after six seconds one more step ends the
        // manoeuvre.
        speeds.push_back(nav.speed);
        steps(50);
    }
    EXPECT_EQ(speeds, (std::vector<float> { -3, -6, -9, -12, -15, -18 }));
    steps(1);
    EXPECT_FALSE(nav.backingOff());
    EXPECT_EQ(nav.speed, 20) << "the default speed, whatever the scene had set";
    EXPECT_TRUE(wake->trailsEmitting());

    // Something coming in abeam with nothing ahead changes nothing.
    runtime.destroy(buoy);
    auto& passer = runtime.createObject("Passer");
    passer.addComponent<Engine::BoxCollider>().size = { 2, 2, 2 };
    // Eight metres to starboard and 20 m astern lies inside the zone, so it is the position
    // relative to the bow, not a lack of contact, that leaves the ship undisturbed.
    passer.transform().setPosition(nav.gameObject().transform().position() + glm::vec3(8, 0, -20));
    steps(1);
    EXPECT_FALSE(nav.backingOff());
}

TEST_F(TrafficTest, FarShipsHideTheirWakeThenThemselvesCheckedEveryTwoSeconds)
{
    auto& r = route("Far", { { 0, 0, 9000 } });
    auto& nav = ship("Tanker", { 0, 0, -500 }, 0, [&] { return &r; });
    // Stopped, so that the ship stays at the distance each case gives it.
    nav.speed = 0;
    nav.gameObject().addComponent<Engine::MeshRenderer>(Engine::Mesh::box({ 6, 6, 24 }), Engine::Material::make(glm::vec4(1)));
    auto& audio = nav.gameObject().addComponent<Engine::AudioSource>();
    audio.clip = Engine::AudioClip::fromSamples("engine", std::vector<float>(2205, 0.1f), 1, 22050);
    // The clip lasts a tenth of a second (2205 samples at 22050 a second). Without looping it
    // would have ended long before the check two seconds later.
    audio.loop = true;
    auto& hide = nav.gameObject().addComponent<HideAtDistance>();
    hide.refObject = yacht().ref();
    hide.distance = 4000;
    hide.audioDistance = 600;
    steps(1);
    // The distances sit either side of each limit. Sound goes first, past the 600 m set above,
    // then the wake between 999 and 1001 m, and the ship itself past 4000 m.
    struct Case {
        float metres;
        bool hidden, wake, sound;
    } cases[] = { { 500, false, true, true }, { 999, false, true, false }, { 1001, false, false, false }, { 3999, false, false, false },
        { 4001, true, false, false } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.metres);
        nav.gameObject().transform().setPosition(yacht().transform().position() + glm::vec3(0, 0, -c.metres));
        steps(100); // two seconds: one check
        EXPECT_EQ(hide.hidden(), c.hidden);
        EXPECT_EQ(!nav.gameObject().getComponent<Engine::MeshRenderer>()->enabled(), c.hidden);
        EXPECT_EQ(hide.wakeShown(), c.wake);
        EXPECT_EQ(audio.isPlaying(), c.sound);
    }
}

TEST_F(TrafficTest, ANameLabelFollowsItsShipAtItsOffset)
{
    auto& label = runtime.createObject("Label");
    auto& follow = label.addComponent<NPCLabelFollowTarget>();
    follow.target = object("Sirena").ref();
    follow.offset = { 0, 0, -515 };
    object("GPSChartCamera").setActive(true); // labels follow while the chart is drawn
    steps(3);
    glm::vec3 p = object("Sirena").transform().position();
    // The half metre leaves room for the label to trail its moving ship by a step; at 20 knots a
    // step is about 0.2 m.
    EXPECT_NEAR(label.transform().position().z, p.z - 515, 0.5f);
}

}
