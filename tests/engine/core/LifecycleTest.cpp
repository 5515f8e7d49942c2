/*
 * Checks when component hooks run, how look-ups follow the scene, and how scenes are loaded and
 * replaced. Recorder components write each hook into one global list, and the tests compare that
 * list with the exact order they expect. Create, enable and disable are expected during the call
 * that causes them, while start, update and destruction wait for the runner to step a frame. Many
 * tests therefore step once to get the start over, clear the list and look only at what follows.
 */
#include "EngineFixture.h"

#include "engine/core/Time.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> g_events;

// Records every hook it receives as "name.hook".
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string label, int order = 0)
        : m_label(std::move(label))
        , m_order(order)
    {
    }
    int executionOrder() const override { return m_order; }
    int fixedSteps { 0 };

protected:
    void onCreate() override { g_events.push_back(m_label + ".create"); }
    void onEnable() override { g_events.push_back(m_label + ".enable"); }
    void onDisable() override { g_events.push_back(m_label + ".disable"); }
    void onStart() override { g_events.push_back(m_label + ".start"); }
    void onUpdate() override { g_events.push_back(m_label + ".update"); }
    // Counted and kept out of the list, so that the number of physics steps in a frame does not
    // change the expected events.
    void onFixedUpdate() override { ++fixedSteps; }
    void onDestroy() override { g_events.push_back(m_label + ".destroy"); }

private:
    std::string m_label;
    int m_order;
};

// Has no hooks: the look-up tests need nothing but its type.
class Marker final : public Engine::Component {
};

// Records its updates as "switcher.update" and runs `each` from them.
class Switcher final : public Engine::Component {
public:
    std::function<void()> each;

protected:
    void onUpdate() override
    {
        g_events.push_back("switcher.update");
        if (each)
            each();
    }
};

class LifecycleTest : public EngineFixture {
protected:
    // The list outlives the fixture, so it is cleared at both ends. The base fixture with its
    // runtime is destroyed after the destructor body below, and hooks that run then are wiped by
    // the next test's constructor.
    LifecycleTest() { g_events.clear(); }
    ~LifecycleTest() override { g_events.clear(); }
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesTheFirstFrame)
{
    auto& o = runtime.createObject("Radio");
    o.addComponent<Recorder>("r");
    // Create and enable have run inside addComponent, before any frame. Start waits for the first
    // step and comes ahead of the update.
    EXPECT_EQ(g_events, (std::vector<std::string> { "r.create", "r.enable" }));
    runner.step();
    EXPECT_EQ(g_events, (std::vector<std::string> { "r.create", "r.enable", "r.start", "r.update" }));
    g_events.clear();
    o.setActive(false);
    runner.step();
    o.setActive(true);
    // The step taken while inactive adds no update, and switching on again gives enable without a
    // second create.
    EXPECT_EQ(g_events, (std::vector<std::string> { "r.disable", "r.enable" }));
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder)
{
    auto& stations = runtime.createObject("Stations");
    stations.addComponent<Recorder>("station1");
    stations.addComponent<Recorder>("station2");
    auto& controller = runtime.createObject("ScenarioManager");
    controller.addComponent<Recorder>("controller", -100);
    g_events.clear();
    runner.step();
    // Every start comes before the first update. The controller was added last but goes first with
    // its order of -100; the two stations share order 0 and keep the order in which they were
    // added.
    EXPECT_EQ(g_events, (std::vector<std::string> { "controller.start", "station1.start", "station2.start", "controller.update", "station1.update", "station2.update" }));
}

TEST_F(LifecycleTest, ComponentsSwitchedDuringAPassKeepTheirPlaceInHookOrder)
{
    auto& o = runtime.createObject("Panel");
    auto& earlier = o.addComponent<Recorder>("earlier", -1);
    auto& switcher = o.addComponent<Switcher>();
    auto& later = o.addComponent<Recorder>("later", 1);
    auto& stopped = o.addComponent<Recorder>("stopped", 2);
    // Gets the starts of these four over, so that the lists below hold no start but that of the
    // component added later.
    runner.step();
    earlier.setEnabled(false);
    later.setEnabled(false);
    switcher.each = [&] {
        earlier.setEnabled(true); // its turn in this pass is over
        later.setEnabled(true); // its turn is still to come
        stopped.setEnabled(false); // out before its turn
        o.addComponent<Recorder>("added", 3); // starts with the next frame
        switcher.each = nullptr;
    };
    g_events.clear();
    runner.step();
    // The enables and disables run at once, inside the switcher's own turn at order 0. The place
    // of "earlier" at -1 has passed, so it gets no update in this frame, while "later" at 1 still
    // gets one. "stopped" at 2 loses its turn, and "added" is created and enabled but waits for
    // its start.
    EXPECT_EQ(g_events,
        (std::vector<std::string> {
            "switcher.update", "earlier.enable", "later.enable", "stopped.disable", "added.create", "added.enable", "later.update" }));
    g_events.clear();
    runner.step();
    // The start comes ahead of all updates, which then run by order: -1, 0, 1, 3. "stopped" at 2
    // is still switched off.
    EXPECT_EQ(g_events, (std::vector<std::string> { "added.start", "earlier.update", "switcher.update", "later.update", "added.update" }));
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedOnFirstActivation)
{
    auto& parent = runtime.createObject("Panel");
    parent.setActive(false);
    auto& child = parent.createChild("Screen");
    child.addComponent<Recorder>("screen");
    EXPECT_TRUE(g_events.empty());
    runner.step();
    EXPECT_TRUE(g_events.empty());
    // The child's own flag was on all along and only the parent held it back. Neither addComponent
    // nor a frame ran its create, so code that relies on onCreate must not expect it before this
    // moment.
    parent.setActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string> { "screen.create", "screen.enable" }));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrames)
{
    auto& o = runtime.createObject("Radio");
    auto& r = o.addComponent<Recorder>("r");
    r.setEnabled(false);
    // Drops the create, enable and disable recorded so far, so that an event found below could
    // only come from the three frames.
    g_events.clear();
    runner.runFrames(3);
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(r.fixedSteps, 0);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame)
{
    auto& o = runtime.createObject("Buoy");
    o.addComponent<Recorder>("buoy");
    runner.step();
    g_events.clear();
    runtime.destroy(o);
    EXPECT_NE(runtime.find("Buoy"), nullptr); // still there during this frame
    // Does not keep the object alive: it turns false once the object is gone. The plain reference
    // `o` must not be used after the next step.
    auto ref = o.ref();
    runner.step();
    // The object marked for destruction still gets its update in this frame; disable and destroy
    // follow it.
    EXPECT_EQ(g_events, (std::vector<std::string> { "buoy.update", "buoy.disable", "buoy.destroy" }));
    EXPECT_FALSE(ref);
    EXPECT_EQ(runtime.find("Buoy"), nullptr);
}

TEST_F(LifecycleTest, PhysicsStepsFollowTheFixedStep)
{
    auto& o = runtime.createObject("Yacht");
    auto& r = o.addComponent<Recorder>("yacht");
    runner.step(); // start
    r.fixedSteps = 0;
    runner.advance(1.0); // 60 frames of 1/60 s: 50 steps of 0.02 s
    // One step either way is allowed for, because the first step leaves 1/60 s behind, less than a
    // fixed step, and sums of 1/60 s are not exact.
    EXPECT_NEAR(r.fixedSteps, 50, 1);
    Engine::Time::setPaused(true);
    r.fixedSteps = 0;
    runner.advance(1.0);
    EXPECT_EQ(r.fixedSteps, 0);
    // Put back because the pause is set through a static call and not on this test's runtime.
    Engine::Time::setPaused(false);
}

TEST_F(LifecycleTest, LookUpsFindActiveObjectsOnly)
{
    auto& radio = runtime.createObject("VHF");
    auto& display = radio.createChild("Display");
    auto& pointer = display.createChild("Pointer");
    pointer.setTag("pointer");
    auto& option1 = display.createChild("Option1");
    option1.setTag("1");
    auto& hidden = display.createChild("Hidden");
    // Shares its tag with option1 and, below, its component type with pointer, so a look-up that
    // failed to skip inactive objects would give a different answer.
    hidden.setTag("1");
    hidden.setActive(false);
    hidden.addComponent<Marker>();
    auto& marker = pointer.addComponent<Marker>();

    EXPECT_EQ(runtime.find("Pointer"), &pointer);
    EXPECT_EQ(runtime.find("Hidden"), nullptr);
    EXPECT_EQ(runtime.find("Hidden", true), &hidden);
    EXPECT_EQ(runtime.findWithTag("pointer"), &pointer);
    EXPECT_EQ(runtime.findAllWithTag("1"), (std::vector<Engine::GameObject*> { &option1 }));
    EXPECT_EQ(radio.findChild("VHF"), &radio); // the root itself is searched
    EXPECT_EQ(radio.findChild("Option1"), &option1);
    EXPECT_EQ(radio.getComponentInChildren<Marker>(), &marker);
    // With inactive objects included, the marker on "Hidden" joins the one on "Pointer".
    EXPECT_EQ(radio.getComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(pointer.getComponentInParent<Marker>(), &marker);
    EXPECT_EQ(runtime.findObjectOfType<Marker>(), &marker);
    EXPECT_EQ(runtime.findObjectsOfType<Marker>().size(), 1u);
    pointer.setTag("selector"); // tags change at run time
    EXPECT_EQ(runtime.findWithTag("pointer"), nullptr);
}

// The answer of findObjectsOfType is kept between changes of the scene: after each kind of
// change it is what a fresh walk over the scene finds, in the same order.
TEST_F(LifecycleTest, FindObjectsOfTypeFollowsEveryChangeOfTheScene)
{
    // The answer to compare with, gathered afresh on each call in the order in which forEachObject
    // visits the scene.
    auto walk = [&](bool includeInactive) {
        std::vector<Marker*> found;
        runtime.forEachObject([&](Engine::GameObject& o) {
            // Asks whether the object is active, not whether the component is enabled: a marker
            // switched off on an active object still belongs in the answer.
            if (includeInactive || o.activeInHierarchy())
                for (Marker* m : o.getComponents<Marker>())
                    found.push_back(m);
            return true;
        },
            includeInactive);
        return found;
    };
    auto& a = runtime.createObject("A");
    auto& b = runtime.createObject("B");
    auto& c = b.createChild("C");
    a.addComponent<Marker>();
    auto& onC = c.addComponent<Marker>();
    // The changes build on one another, so their order matters. `onC` is last used by the step
    // that destroys it, and `c` has moved under `a` before `a` is destroyed. The two destroying
    // changes also step a frame, because destruction is deferred and the scene would otherwise
    // still hold the object when it is compared.
    std::vector<std::pair<std::string, std::function<void()>>> changes {
        { "a marker added", [&] { b.addComponent<Marker>(); } },
        { "an object switched off", [&] { b.setActive(false); } },
        { "switched on again", [&] { b.setActive(true); } },
        { "moved under another parent", [&] { c.setParent(&a); } },
        { "moved before its sibling", [&] { b.setSiblingIndex(0); } },
        { "a component switched off", [&] { onC.setEnabled(false); } },
        { "a marker destroyed", [&] { runtime.destroy(onC); runner.step(); } },
        { "an object destroyed", [&] { runtime.destroy(a); runner.step(); } },
        { "an object made", [&] { runtime.createObject("D").addComponent<Marker>(); } },
    };
    // Both forms of the question are asked each time, since an answer kept for active objects only
    // must not be handed out when inactive ones are wanted, or the other way round.
    for (auto const& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Asked before the change, so that a kept answer is there to go stale.
        ASSERT_EQ(runtime.findObjectsOfType<Marker>(), walk(false));
        ASSERT_EQ(runtime.findObjectsOfType<Marker>(true), walk(true));
        change();
        EXPECT_EQ(runtime.findObjectsOfType<Marker>(), walk(false));
        EXPECT_EQ(runtime.findObjectsOfType<Marker>(true), walk(true));
    }
}

// A scene of many kinds of component, more than a walk can tell apart from memory, with two
// kinds of radio among them: every radio is found, in the scene's order, and nothing else.
class Radio : public Engine::Component {
};
class HandheldRadio final : public Radio {
};
class FixedRadio final : public Radio {
};
// Each N makes a separate component type, so one template supplies as many kinds as the test asks
// for.
template <int N>
class Fitting final : public Engine::Component {
};

// The sequence argument carries no data and serves only to deduce the numbers. The fold then adds
// one Fitting for each of them, from left to right.
template <int... N>
void addFittings(Engine::GameObject& o, std::integer_sequence<int, N...>)
{
    (o.addComponent<Fitting<N>>(), ...);
}

TEST_F(LifecycleTest, FindObjectsOfTypeFindsEveryKindOfABaseAmongManyOtherKinds)
{
    // Filled in the order the radios are added, which is also the scene's order: on each ship the
    // hull's own components come before those of its bridge, and ship 0 comes before ship 1.
    std::vector<Radio*> expected;
    for (int ship = 0; ship < 4; ++ship) {
        auto& hull = runtime.createObject("Ship" + std::to_string(ship));
        if (ship % 2 == 0)
            expected.push_back(&hull.addComponent<HandheldRadio>());
        addFittings(hull, std::make_integer_sequence<int, 20>());
        expected.push_back(&hull.addComponent<FixedRadio>());
        auto& bridge = hull.createChild("Bridge");
        addFittings(bridge, std::make_integer_sequence<int, 20>());
        if (ship != 1)
            expected.push_back(&bridge.addComponent<HandheldRadio>());
    }
    // Nine radios in all: two handhelds on the hulls of ships 0 and 2, four fixed ones, and three
    // handhelds on the bridges of ships 0, 2 and 3.
    EXPECT_EQ(runtime.findObjectsOfType<Radio>(), expected);
    EXPECT_EQ(runtime.findObjectsOfType<FixedRadio>().size(), 4u);
    // One of each kind sits on four hulls and four bridges, which makes 8. Kinds 0 and 19 are the
    // first and the last added to each object.
    EXPECT_EQ(runtime.findObjectsOfType<Fitting<19>>().size(), 8u);
    EXPECT_EQ(runtime.findObjectsOfType<Fitting<0>>().size(), 8u);
}

class Persistent final : public Engine::Component {
protected:
    // The first instance takes the single place and its object survives scene loads; a copy made
    // later gives way to it.
    void onCreate() override { Engine::keepSingleInstance(*this); }
};

TEST_F(LifecycleTest, SceneLoadIsDeferredAndKeepsPersistentObjects)
{
    int builds = 0;
    runtime.scenes().registerScene("MainMenu", [&](Engine::Runtime& rt) {
        ++builds;
        rt.createObject("Menu").addComponent<Recorder>("menu");
        rt.createObject("GameManager").addComponent<Persistent>();
    });
    runtime.scenes().registerScene("Simulation", [](Engine::Runtime& rt) {
        rt.createObject("Sea");
    });
    EXPECT_TRUE(runtime.scenes().loadSceneNow("MainMenu"));
    auto* manager = Engine::singleInstance<Persistent>();
    ASSERT_NE(manager, nullptr);

    auto load = runtime.scenes().loadSceneAsync("Simulation");
    // The load has only been asked for: the old scene stays whole until the next step, so code
    // that runs in between can still use its objects.
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(runtime.find("Menu"), nullptr);
    runner.step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(runtime.find("Menu"), nullptr);
    EXPECT_NE(runtime.find("Sea"), nullptr);
    EXPECT_NE(runtime.find("GameManager"), nullptr);
    // Searched for rather than compared with the whole list, as the menu's other hooks are in
    // there too.
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "menu.destroy"), g_events.end());

    // Back to the menu: its new GameManager copy removes itself, the first one stays.
    runtime.scenes().loadScene("MainMenu");
    runner.step();
    // The load happens in a frame, and the surplus copy goes by deferred destruction, so a second
    // step leaves time for both.
    runner.step();
    EXPECT_EQ(builds, 2);
    // The same address as before: the manager was neither rebuilt nor replaced by the copy from
    // the second build.
    EXPECT_EQ(Engine::singleInstance<Persistent>(), manager);
    EXPECT_EQ(runtime.findObjectsOfType<Persistent>().size(), 1u);
    EXPECT_FALSE(runtime.scenes().loadScene("Nowhere"));
}

TEST_F(LifecycleTest, ASceneThatFailsToBuildLeavesNothingBehind)
{
    runtime.scenes().registerScene("Broken", [](Engine::Runtime& rt) {
        rt.createObject("Half").addComponent<Recorder>("half");
        // Thrown after "Half" exists, so that there is something to clear away.
        throw std::runtime_error("missing prefab");
    });
    EXPECT_FALSE(runtime.scenes().loadSceneNow("Broken"));
    EXPECT_EQ(runtime.scenes().lastLoadError(), "missing prefab");
    // Inactive objects are searched as well, so a leftover that was merely switched off would be
    // found.
    EXPECT_EQ(runtime.find("Half", true), nullptr);
    // Not even create has run, though addComponent was called: inside a build function the hooks
    // are held back. A scene that fails halfway therefore has no hooks to undo.
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(loggedContaining("missing prefab"));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsFlagsAndParentsAtAnyDepth)
{
    // A chain far deeper than any scene file: the state is kept, not searched up the chain.
    std::vector<Engine::GameObject*> chain { &runtime.createObject("0") };
    for (int i = 1; i < 5000; ++i)
        chain.push_back(&chain.back()->createChild(std::to_string(i)));
    Engine::GameObject& bottom = *chain.back();
    bottom.addComponent<Recorder>("bottom");
    runner.step();
    EXPECT_TRUE(bottom.activeInHierarchy());

    chain[0]->setActive(false);
    EXPECT_FALSE(bottom.activeInHierarchy());
    EXPECT_EQ(g_events.back(), "bottom.disable");
    chain[2500]->setActive(false); // under an inactive parent: nothing below changes yet
    chain[0]->setActive(true);
    // The active state reaches down to the first object whose own flag is off. Objects 0 to 2499
    // are active again, while 2500 and all below it stay inactive until its own flag is set.
    EXPECT_TRUE(chain[2499]->activeInHierarchy());
    EXPECT_FALSE(chain[2500]->activeInHierarchy());
    EXPECT_FALSE(bottom.activeInHierarchy());
    chain[2500]->setActive(true);
    EXPECT_TRUE(bottom.activeInHierarchy());
    EXPECT_EQ(g_events.back(), "bottom.enable");

    // Moving under an inactive object, and back to the top.
    Engine::GameObject& shelf = runtime.createObject("Shelf");
    shelf.setActive(false);
    chain[4000]->setParent(&shelf);
    EXPECT_FALSE(bottom.activeInHierarchy());
    // Only 4000 and what hangs below it, down to the bottom at 4999, went with the move. Its
    // former parent keeps its own state.
    EXPECT_TRUE(chain[3999]->activeInHierarchy());
    chain[4000]->setParent(nullptr);
    EXPECT_TRUE(bottom.activeInHierarchy());
    Engine::GameObject& child = shelf.createChild("New");
    EXPECT_FALSE(child.activeInHierarchy()) << "a new child takes its parent's state";
    runner.step();
    // The moves leave the component in working order: it gets its frames again.
    EXPECT_EQ(g_events.back(), "bottom.update");
}

}
