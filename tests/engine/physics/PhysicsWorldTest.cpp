#include "../core/EngineFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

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
    auto& zone = ship.addComponent<Engine::BoxCollider>();
    zone.isTrigger = true;
    zone.size = { 40, 20, 80 };
    auto& log = ship.addComponent<ZoneLog>();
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
