#include "../core/EngineFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Writes down what comes into and out of the zone on its object, with the physics step it came in.
class ZoneLog final : public Engine::Component, public Engine::TriggerReceiver {
public:
    std::vector<std::string> events;
    void onTriggerEnter(Engine::Collider& other) override { events.push_back("enter " + other.gameObject().name()); }
    void onTriggerExit(Engine::Collider& other) override { events.push_back("exit " + other.gameObject().name()); }
};

// A motion model: moves its object east by `step` metres every physics step.
class Mover final : public Engine::Component {
public:
    float step { 1 };
    Engine::FixedStepPhase fixedStepPhase() const override { return Engine::FixedStepPhase::Motion; }
    int steps { 0 };

protected:
    void onFixedUpdate() override
    {
        gameObject().transform().translate({ step, 0, 0 });
        ++steps;
    }
};

// Runs after the zones: records how many notices the zone's log held at each of its steps.
class LateObserver final : public Engine::Component {
public:
    ZoneLog* log { nullptr };
    std::vector<std::size_t> seen;

protected:
    void onFixedUpdate() override { seen.push_back(log->events.size()); }
};

class PhysicsWorldTest : public EngineFixture {
protected:
    Engine::GameObject& hull(char const* name, glm::vec3 at, glm::vec3 size = { 4, 4, 12 })
    {
        auto& o = runtime.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<Engine::BoxCollider>().size = size;
        return o;
    }
    ZoneLog& boxZone(glm::vec3 at, glm::vec3 size)
    {
        auto& o = runtime.createObject("Zone");
        o.transform().setPosition(at);
        auto& c = o.addComponent<Engine::BoxCollider>();
        c.isTrigger = true;
        c.size = size;
        return o.addComponent<ZoneLog>();
    }
    // A zone that a ship carries: a trigger box on the ship's own object, logged there.
    ZoneLog& shipZone(Engine::GameObject& ship, glm::vec3 size)
    {
        auto& c = ship.addComponent<Engine::BoxCollider>();
        c.isTrigger = true;
        c.size = size;
        return ship.addComponent<ZoneLog>();
    }
};

TEST_F(PhysicsWorldTest, AHullSailingThroughEachKindOfZoneEntersOnceAndLeavesOnce)
{
    struct Case {
        char const* name;
        std::function<void(Engine::GameObject&)> shape;
        std::vector<std::string> events;
    } cases[] = {
        { "box turned 45 degrees",
            [](Engine::GameObject& z) {
                auto& c = z.addComponent<Engine::BoxCollider>();
                c.isTrigger = true;
                c.size = { 20, 20, 20 };
                z.transform().setEulerAngles({ 0, 45, 0 });
            },
            { "enter Ship", "exit Ship" } },
        { "sphere",
            [](Engine::GameObject& z) {
                auto& c = z.addComponent<Engine::SphereCollider>();
                c.isTrigger = true;
                c.radius = 12;
            },
            { "enter Ship", "exit Ship" } },
        { "concave prism (a bay)",
            [](Engine::GameObject& z) {
                auto& c = z.addComponent<Engine::PolygonPrismCollider>();
                c.isTrigger = true;
                // A U-shaped coast open to the south: the hull crosses its western arm, the open
                // water of the bay, then its eastern arm.
                c.points = { { -30, -10 }, { -10, -10 }, { -10, 20 }, { 10, 20 }, { 10, -10 }, { 30, -10 }, { 30, 40 }, { -30, 40 } };
            },
            { "enter Ship", "exit Ship", "enter Ship", "exit Ship" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime rt;
        Engine::HeadlessRunner run(rt);
        auto& zone = rt.createObject("Zone");
        c.shape(zone);
        auto& log = zone.addComponent<ZoneLog>();
        auto& ship = rt.createObject("Ship");
        ship.transform().setPosition({ -80, 0, 0 });
        ship.addComponent<Engine::BoxCollider>().size = { 4, 4, 4 };
        ship.addComponent<Mover>().step = 2;
        run.advance(2.0); // 100 steps of 2 m: from 80 m west to 120 m east
        EXPECT_EQ(log.events, c.events);
    }
}

// A hull well inside a wide area is not tested exactly every step; whatever brings it out (its
// own way, the area moved, shrunk or turned) is noticed at the very step the exact test would
// notice it.
TEST_F(PhysicsWorldTest, AHullDeepInsideAnAreaLeavesItAtTheStepItsShapeDoes)
{
    struct Case {
        char const* name;
        std::function<void(Engine::GameObject& area, Engine::GameObject& ship, int step)> change;
    } cases[] = {
        { "the hull sails out", [](Engine::GameObject&, Engine::GameObject& ship, int) { ship.transform().translate({ 1.5f, 0, 0 }); } },
        { "the area moves off at once", [](Engine::GameObject& area, Engine::GameObject&, int step) {
             if (step == 40)
                 area.transform().translate({ -430, 0, 0 });
         } },
        { "the area shrinks", [](Engine::GameObject& area, Engine::GameObject& ship, int step) {
             if (step == 0)
                 ship.transform().setPosition({ 150, 0, 0 });
             area.transform().setLocalScale(area.transform().localScale() * 0.99f);
         } },
        { "the area turns at once, its box still round the hull", [](Engine::GameObject& area, Engine::GameObject& ship, int step) {
             if (step == 0)
                 ship.transform().setPosition({ 170, 0, 170 }); // well inside, off the middle
             if (step == 40)
                 area.transform().setEulerAngles({ 0, 45, 0 });
         } },
        { "the area turns", [](Engine::GameObject& area, Engine::GameObject& ship, int step) {
             if (step == 0)
                 ship.transform().setPosition({ 190, 0, 190 });
             area.transform().setEulerAngles({ 0, static_cast<float>(step), 0 });
         } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime rt;
        Engine::HeadlessRunner run(rt);
        auto& area = rt.createObject("Area");
        auto& zone = area.addComponent<Engine::BoxCollider>();
        zone.isTrigger = true;
        zone.size = { 400, 40, 400 };
        auto& log = area.addComponent<ZoneLog>();
        auto& ship = rt.createObject("Ship");
        auto& hull = ship.addComponent<Engine::BoxCollider>();
        hull.size = { 4, 4, 12 };
        auto& world = Engine::PhysicsWorld::of(rt);
        world.updateTriggers();
        ASSERT_EQ(log.events, std::vector<std::string> { "enter Ship" });
        int outside = 0;
        for (int step = 0; step < 200; ++step) {
            c.change(area, ship, step);
            world.updateTriggers();
            bool const exact = Engine::Shapes::overlap(zone.worldShape(), hull.worldShape());
            ASSERT_EQ(world.isInside(zone, hull), exact) << "step " << step;
            ASSERT_EQ(log.events.back(), exact ? "enter Ship" : "exit Ship") << "step " << step;
            outside += exact ? 0 : 1;
        }
        EXPECT_GT(outside, 0) << "the hull came out";
    }
}

// Writes every notice of every zone into one list, in the order they come: "zone enter hull".
class SharedZoneLog final : public Engine::Component, public Engine::TriggerReceiver {
public:
    std::vector<std::string>* events { nullptr };
    void onTriggerEnter(Engine::Collider& other) override { events->push_back(gameObject().name() + " enter " + other.gameObject().name()); }
    void onTriggerExit(Engine::Collider& other) override { events->push_back(gameObject().name() + " exit " + other.gameObject().name()); }
};

// Ships with their hulls and look-out zones, and zones standing alone, each zone writing into one list.
struct Fleet {
    Engine::Runtime& rt;
    std::vector<std::string>& events;
    std::vector<Engine::Collider*> zones;
    std::vector<Engine::Collider*> hulls;
    Engine::GameObject& ship(std::string const& name, glm::vec3 at, float heading, glm::vec3 hullSize, glm::vec3 lookOut)
    {
        auto& s = rt.createObject(name);
        s.transform().setPosition(at);
        s.transform().setEulerAngles({ 0, heading, 0 });
        auto& h = s.addComponent<Engine::BoxCollider>();
        h.size = hullSize;
        hulls.push_back(&h);
        if (lookOut.x > 0) {
            auto& z = s.addComponent<Engine::BoxCollider>();
            z.isTrigger = true;
            z.size = lookOut;
            zones.push_back(&z);
            s.addComponent<SharedZoneLog>().events = &events;
        }
        return s;
    }
    template <class C>
    C& zone(std::string const& name, glm::vec3 at)
    {
        auto& o = rt.createObject(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<C>();
        c.isTrigger = true;
        zones.push_back(&c);
        o.addComponent<SharedZoneLog>().events = &events;
        return c;
    }
};
// The zones look only at the hulls whose boxes reach theirs. Whatever the fleet, every step gives
// the pairs the exact test of every zone against every hull gives, and its notices in the order
// of that all-pairs scan: every exit, then every enter, zone by zone in hierarchy order and hull
// by hull in hierarchy order within each.
TEST_F(PhysicsWorldTest, ZonesNoticeTheSamePairsInTheSameOrderAsTestingEveryHullAgainstEveryZone)
{
    // Ships sailing across one another on crossing courses at different speeds, through zones of
    // every kind; each case changes what the broad phase has to get right.
    struct Case {
        char const* name;
        std::function<void(Fleet&)> build;
        std::function<void(Fleet&, int step)> change;
    } cases[] = {
        { "look-out zones of ships on crossing courses",
            [](Fleet& f) {
                for (int i = 0; i < 12; ++i)
                    f.ship("Ship" + std::to_string(i), { -300.0f + 55.0f * static_cast<float>(i), 0, 40.0f * static_cast<float>(i % 3) },
                        37.0f * static_cast<float>(i), { 6.5f, 6, 24 }, { 20, 14, 70 });
            },
            [](Fleet& f, int) {
                for (std::size_t i = 0; i < f.hulls.size(); ++i) {
                    auto& t = f.hulls[i]->gameObject().transform();
                    t.translate(t.forward() * (1.0f + 0.7f * static_cast<float>(i % 4)));
                    t.setEulerAngles({ 0, t.eulerAngles().y + static_cast<float>(i % 3), 0 });
                }
            } },
        { "an area, a coast and a buoy's sphere, with a very wide hull among small ones",
            [](Fleet& f) {
                f.zone<Engine::BoxCollider>("Area", { 0, 0, 0 }).size = { 500, 40, 500 };
                auto& coast = f.zone<Engine::PolygonPrismCollider>("Coast", { 0, 0, 150 });
                coast.points = { { -200, -30 }, { -40, -30 }, { -40, 20 }, { 40, 20 }, { 40, -30 }, { 200, -30 }, { 200, 90 }, { -200, 90 } };
                f.zone<Engine::SphereCollider>("Buoy", { 60, 0, 60 }).radius = 25;
                f.ship("Tanker", { -400, 0, 100 }, 90, { 300, 20, 40 }, {});
                for (int i = 0; i < 8; ++i)
                    f.ship("Boat" + std::to_string(i), { -250.0f + 70.0f * static_cast<float>(i), 0, -200.0f + 25.0f * static_cast<float>(i) },
                        10.0f + 20.0f * static_cast<float>(i), { 4, 4, 12 }, { 12, 8, 40 });
            },
            [](Fleet& f, int) {
                for (auto* h : f.hulls) {
                    auto& t = h->gameObject().transform();
                    t.translate(t.forward() * 3.0f);
                }
            } },
        { "a coast moved and reshaped under way",
            [](Fleet& f) {
                auto& coast = f.zone<Engine::PolygonPrismCollider>("Coast", { 0, 0, 0 });
                coast.points = { { -100, -20 }, { 100, -20 }, { 100, 20 }, { -100, 20 } };
                for (int i = 0; i < 6; ++i)
                    f.ship("Boat" + std::to_string(i), { -150.0f + 60.0f * static_cast<float>(i), 0, 45 }, 180, { 4, 4, 12 }, {});
            },
            [](Fleet& f, int step) {
                auto& coast = static_cast<Engine::PolygonPrismCollider&>(*f.zones[0]);
                if (step == 20)
                    coast.gameObject().transform().translate({ 0, 0, 15 });
                if (step == 40)
                    coast.points[2].y = 60; // a headland grows out to the north-east
                if (step == 60)
                    coast.gameObject().transform().setEulerAngles({ 0, 30, 0 });
                if (step == 80)
                    coast.points = { { -20, -5 }, { 20, -5 }, { 20, 5 }, { -20, 5 } };
            } },
        { "a coast reshaped and moved over boats lying clear of it within its bounds",
            [](Fleet& f) {
                // An L: the arm to the north-east puts the boats, north of the shore, inside its box.
                auto& coast = f.zone<Engine::PolygonPrismCollider>("Coast", { 0, 0, 0 });
                coast.points = { { -100, -20 }, { 100, -20 }, { 100, 80 }, { 90, 80 }, { 90, 20 }, { -100, 20 } };
                for (int i = 0; i < 5; ++i)
                    f.ship("Boat" + std::to_string(i), { -60.0f + 30.0f * static_cast<float>(i), 0, 45 }, 0, { 4, 4, 12 }, {});
            },
            [](Fleet& f, int step) {
                auto& coast = static_cast<Engine::PolygonPrismCollider&>(*f.zones[0]);
                if (step == 30) {
                    coast.points[4] = { 90, 60 }; // the shore comes north over the boats at anchor
                    coast.points[5] = { -100, 60 };
                }
                if (step == 60)
                    coast.gameObject().transform().translate({ 0, 0, -40 }); // and goes back south of them
            } },
        { "areas across the whole chart, with boats overtaking one another, sailing out and one launched under way",
            [](Fleet& f) {
                f.zone<Engine::BoxCollider>("Chart", { 0, 0, 0 }).size = { 1000, 40, 1000 };
                f.zone<Engine::BoxCollider>("Limits", { 0, 0, 0 }).size = { 1300, 40, 1300 };
                // The faster boats start astern of the slower ones; the last sails west.
                for (int i = 0; i < 8; ++i)
                    f.ship("Boat" + std::to_string(i), { -200.0f + 40.0f * static_cast<float>(i), 0, 10.0f * static_cast<float>(i) }, 0,
                        { 4, 4, 12 }, {});
                f.ship("Westbound", { 300, 0, -50 }, 0, { 4, 4, 12 }, {});
            },
            [](Fleet& f, int step) {
                for (std::size_t i = 0; i < f.hulls.size(); ++i) {
                    float const speed = i < 8 ? 8.0f - static_cast<float>(i) : i == 8 ? -9.0f
                                                                                      : 2.0f;
                    f.hulls[i]->gameObject().transform().translate({ speed, 0, 0 });
                }
                if (step == 50)
                    f.ship("Launch", { -20, 0, 30 }, 0, { 3, 3, 8 }, {});
            } },
        { "two coasts changing places in the hierarchy under way",
            [](Fleet& f) {
                f.zone<Engine::PolygonPrismCollider>("West", { -150, 0, 0 }).points = { { -60, -20 }, { 60, -20 }, { 60, 20 }, { -60, 20 } };
                f.zone<Engine::PolygonPrismCollider>("East", { 150, 0, 40 }).points = { { -40, -30 }, { 40, -30 }, { 0, 30 } };
                for (int i = 0; i < 6; ++i)
                    f.ship("Boat" + std::to_string(i), { -220.0f + 80.0f * static_cast<float>(i), 0, -80.0f + 9.0f * static_cast<float>(i) }, 0,
                        { 4, 4, 12 }, {});
            },
            [](Fleet& f, int step) {
                for (auto* h : f.hulls)
                    h->gameObject().transform().translate({ 0, 0, 2.0f });
                if (step % 7 == 0) {
                    // The later of the two goes first: the zones' order, and so the notices', follow.
                    f.zones[1]->gameObject().setSiblingIndex(0);
                    std::swap(f.zones[0], f.zones[1]);
                }
            } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // The list outlives the runtime, whose colliders leave their zones as it goes.
        std::vector<std::string> events;
        Engine::Runtime rt;
        Fleet fleet { rt, events, {}, {} };
        c.build(fleet);
        auto& world = Engine::PhysicsWorld::of(rt);
        // The pairs inside as the exact all-pairs scan finds them, in its order.
        auto exactPairs = [&] {
            std::vector<std::pair<Engine::Collider*, Engine::Collider*>> inside;
            for (auto* z : fleet.zones)
                for (auto* h : fleet.hulls)
                    if (!Engine::sameBody(z->gameObject(), h->gameObject()) && Engine::Shapes::overlap(z->worldShape(), h->worldShape()))
                        inside.emplace_back(z, h);
            return inside;
        };
        std::vector<std::pair<Engine::Collider*, Engine::Collider*>> before;
        int entered = 0, left = 0;
        for (int step = 0; step < 100; ++step) {
            if (step > 0)
                c.change(fleet, step);
            events.clear();
            world.updateTriggers();
            auto const now = exactPairs();
            std::vector<std::string> expected;
            auto name = [](std::pair<Engine::Collider*, Engine::Collider*> p, char const* what) {
                return p.first->gameObject().name() + what + p.second->gameObject().name();
            };
            for (auto const& p : before)
                if (std::find(now.begin(), now.end(), p) == now.end())
                    expected.push_back(name(p, " exit "));
            std::size_t const exits = expected.size();
            for (auto const& p : now)
                if (std::find(before.begin(), before.end(), p) == before.end())
                    expected.push_back(name(p, " enter "));
            left += static_cast<int>(exits);
            entered += static_cast<int>(expected.size() - exits);
            ASSERT_EQ(events, expected) << "step " << step;
            for (auto* z : fleet.zones)
                for (auto* h : fleet.hulls)
                    ASSERT_EQ(world.isInside(*z, *h), std::find(now.begin(), now.end(), std::pair { z, h }) != now.end()) << "step " << step;
            before = now;
        }
        EXPECT_GT(entered, 0) << "some pair came together";
        EXPECT_GT(left, 0) << "some pair came apart";
    }
}

TEST_F(PhysicsWorldTest, TheInsideOfABayIsNotLand)
{
    auto& zone = runtime.createObject("Coast");
    auto& prism = zone.addComponent<Engine::PolygonPrismCollider>();
    prism.isTrigger = true;
    prism.points = { { -30, -10 }, { -10, -10 }, { -10, 20 }, { 10, 20 }, { 10, -10 }, { 30, -10 }, { 30, 40 }, { -30, 40 } };
    auto& log = zone.addComponent<ZoneLog>();
    hull("Yacht", { 0, 0, 0 }, { 4, 4, 12 }); // in the mouth of the bay, clear of both arms
    runner.advance(0.1);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(PhysicsWorldTest, ACollidersGoingAwayLeavesTheZoneAtOnce)
{
    auto& log = boxZone({ 0, 0, 0 }, { 50, 20, 50 });
    auto& a = hull("Alpha", { 0, 0, 0 });
    auto& b = hull("Bravo", { 5, 0, 5 });
    runner.advance(0.05);
    ASSERT_EQ(log.events, (std::vector<std::string> { "enter Alpha", "enter Bravo" }));

    a.getComponent<Engine::BoxCollider>()->setEnabled(false);
    EXPECT_EQ(log.events.back(), "exit Alpha") << "disabling sends the exit before any step";
    a.getComponent<Engine::BoxCollider>()->setEnabled(true);
    runner.advance(0.05);
    EXPECT_EQ(log.events.back(), "enter Alpha");

    b.setActive(false);
    EXPECT_EQ(log.events.back(), "exit Bravo");
    b.setActive(true);
    runner.advance(0.05);
    runtime.destroy(b);
    runner.step();
    EXPECT_EQ(log.events.back(), "exit Bravo") << "destroyed at the end of the frame, with its exit";
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "exit Bravo"), 2);
}

TEST_F(PhysicsWorldTest, HullsEnterInHierarchyOrderAsTheHierarchyChanges)
{
    auto& log = boxZone({ 0, 0, 0 }, { 50, 20, 50 });
    auto& fleet = runtime.createObject("Fleet");
    auto& alpha = fleet.createChild("Alpha");
    alpha.addComponent<Engine::BoxCollider>();
    auto& bravo = fleet.createChild("Bravo");
    bravo.addComponent<Engine::BoxCollider>();
    auto& escort = runtime.createObject("Escort");
    // Sails everything out of the zone and back between changes, so each change is seen on entry.
    auto reenter = [&] {
        fleet.transform().setPosition({ 500, 0, 0 });
        escort.transform().setPosition({ 500, 0, 0 });
        runner.advance(0.05);
        log.events.clear();
        fleet.transform().setPosition({ 0, 0, 0 });
        escort.transform().setPosition({ 0, 0, 0 });
        runner.advance(0.05);
        return log.events;
    };
    EXPECT_EQ(reenter(), (std::vector<std::string> { "enter Alpha", "enter Bravo" }));
    bravo.setSiblingIndex(0);
    EXPECT_EQ(reenter(), (std::vector<std::string> { "enter Bravo", "enter Alpha" }));
    bravo.setParent(&escort);
    EXPECT_EQ(reenter(), (std::vector<std::string> { "enter Alpha", "enter Bravo" }));
    auto& charlie = fleet.createChild("Charlie");
    runner.advance(0.05);
    log.events.clear();
    charlie.addComponent<Engine::BoxCollider>();
    EXPECT_TRUE(log.events.empty());
    runner.advance(0.05);
    EXPECT_EQ(log.events, (std::vector<std::string> { "enter Charlie" })) << "a hull given a collider under way";
}

TEST_F(PhysicsWorldTest, AZoneIgnoresItsOwnShipTriggersAndPointerOnlyColliders)
{
    auto& ship = hull("Ship", { 0, 0, 0 });
    auto& log = shipZone(ship, { 40, 20, 80 });
    auto& mast = ship.createChild("Mast");
    mast.addComponent<Engine::BoxCollider>().size = { 1, 10, 1 };
    auto& wheel = runtime.createObject("Wheel");
    auto& wc = wheel.addComponent<Engine::BoxCollider>();
    wc.detectable = false;
    auto& other = runtime.createObject("OtherZone");
    other.addComponent<Engine::SphereCollider>().isTrigger = true;
    runner.advance(0.1);
    EXPECT_TRUE(log.events.empty());
}

// Whether a hull belongs to the zone's own ship follows the hierarchy as it changes: a boat hoisted
// aboard (made a child of the ship, or of a davit on it) stops counting, and counts again once
// lowered (put back at the top of the scene, or under another ship), without leaving the zone.
TEST_F(PhysicsWorldTest, AHullMovedOnAndOffTheZonesOwnShipLeavesAndEntersAgain)
{
    auto& ship = hull("Ship", { 0, 0, 0 });
    auto& log = shipZone(ship, { 60, 20, 120 });
    auto& davit = ship.createChild("Davit").createChild("Arm");
    auto& tender = hull("Tender", { 10, 0, 20 }, { 2, 2, 4 });
    auto& other = hull("Other", { 300, 0, 0 });
    auto step = [&](std::function<void()> change) {
        change();
        log.events.clear();
        runner.advance(0.05);
        return log.events;
    };
    auto enter = std::vector<std::string> { "enter Tender" };
    auto exit = std::vector<std::string> { "exit Tender" };
    auto none = std::vector<std::string> {};
    EXPECT_EQ(step([] {}), enter);
    // Every move keeps the tender where it is in the world.
    auto moveTo = [&](Engine::GameObject* parent) {
        return [&tender, parent] {
            glm::vec3 at = tender.transform().position();
            tender.setParent(parent);
            tender.transform().setPosition(at);
        };
    };
    EXPECT_EQ(step(moveTo(&ship)), exit) << "aboard, one level down";
    EXPECT_EQ(step(moveTo(nullptr)), enter) << "back in the water";
    EXPECT_EQ(step(moveTo(&davit)), exit) << "aboard, three levels down";
    EXPECT_EQ(step(moveTo(&other)), enter) << "under another ship, one level down";
    EXPECT_EQ(step([] {}), none);
    EXPECT_EQ(step([&] { ship.setParent(&tender); }), exit) << "the zone's own ship under the tender, two levels down";
    EXPECT_EQ(step([&] { ship.setParent(nullptr); }), enter);
}

TEST_F(PhysicsWorldTest, MotionModelsMoveBeforeTheZonesAndTheRestSeesTheirNotices)
{
    auto& log = boxZone({ 10, 0, 0 }, { 4, 4, 4 });
    auto& ship = hull("Ship", { 0, 0, 0 }, { 1, 1, 1 });
    auto& mover = ship.addComponent<Mover>();
    mover.step = 10; // into the zone at the first step
    auto& observer = runtime.createObject("Observer").addComponent<LateObserver>();
    observer.log = &log;
    runner.setFrameDelta(0.02);
    runner.step(); // everything starts, then one physics step
    ASSERT_EQ(observer.seen.size(), 1u);
    EXPECT_EQ(observer.seen[0], 1u) << "the enter of the same step is already known";
    // Whole steps only: one second of 1/60 s frames is exactly 50 more steps of 0.02 s.
    runner.setFrameDelta(1.0 / 60.0);
    runner.runFrames(60);
    EXPECT_EQ(mover.steps, 51);
}

TEST_F(PhysicsWorldTest, ASphereCastFindsTheNearestSolidAheadButNotTheCastersOwnColliders)
{
    auto& ship = hull("Ship", { 0, 0, 0 });
    ship.createChild("Bow").addComponent<Engine::BoxCollider>().size = { 2, 2, 2 };
    auto& zone = ship.addComponent<Engine::BoxCollider>();
    zone.isTrigger = true;
    zone.size = { 100, 100, 200 };
    hull("Far", { 0, 0, 45 });
    hull("Near", { 2, 0, 30 });
    hull("Astern", { 0, 0, -30 });
    hull("Abeam", { 20, 0, 20 });

    auto hit = Engine::PhysicsWorld::sphereCast(runtime, { 0, 0, 0 }, 2.5f, { 0, 0, 1 }, 50, &ship);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit->distance, 30 - 6 - 2.5f, 1e-3f);
    EXPECT_FALSE(Engine::PhysicsWorld::sphereCast(runtime, { 0, 0, 0 }, 2.5f, { 0, 0, 1 }, 10, &ship)) << "out of reach";
    auto own = Engine::PhysicsWorld::sphereCast(runtime, { 0, 0, 0 }, 2.5f, { 0, 0, 1 }, 50, nullptr);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->distance, 0.0f) << "without a caster the cast starts inside the ship's own hull";
    EXPECT_FALSE(Engine::PhysicsWorld::sphereCast(runtime, { 0, 0, 0 }, 2.5f, { 0, 0, 0 }, 50, &ship)) << "no direction, no cast";
}

TEST_F(PhysicsWorldTest, PointerRaysFromInsideAColliderPassThroughIt)
{
    auto& yacht = hull("Yacht", { 0, 0, 0 });
    auto* c = yacht.getComponent<Engine::BoxCollider>();
    EXPECT_FALSE(c->raycast(Engine::Ray { { 0, 1, 0 }, { 0, 0, 1 } })) << "a camera on the bridge";
    EXPECT_TRUE(c->raycast(Engine::Ray { { 0, 1, -20 }, { 0, 0, 1 } }));
}

}
