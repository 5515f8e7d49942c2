/*
 * Drives the life of objects and components: two lists of roots own the objects, and frame() walks
 * the components that listen, steps physics, resumes routines and carries out deferred work.
 * syncComponent compares what a component should be with what it was last told and sends the
 * missing hooks, while setLive keeps the pass lists in step. destroy() only queues;
 * processDestroys does the removal through teardown and destroyComponentNow. While a build is open
 * syncComponent does nothing, and endBuild announces the finished scene. Cached look-ups rely on
 * structureChanged being called when the structure changes.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {

    Runtime* g_runtime = nullptr;

    // A hook that throws ends that call only; the frame goes on.
    template <class F>
    void guarded(Component& c, char const* hook, F&& call)
    {
        // Catches std::exception and what derives from it; anything else a hook throws passes on
        // to the caller.
        try {
            call();
        } catch (std::exception const& ex) {
            Log::error(c.typeName() + " on '" + c.gameObject().name() + "' failed in " + hook + ": " + ex.what());
        }
    }

}

Runtime::Runtime()
    : m_scenes(*this)
    , m_previous(g_runtime)
{
    static std::uint64_t runtimes = 0;
    m_serial = ++runtimes;
    g_runtime = this;
}

Runtime::~Runtime()
{
    // Hooks run before the roots are freed and before g_runtime is handed back, so they can still
    // use Runtime::current().
    for (auto& root : m_sceneRoots)
        teardown(*root);
    m_sceneRoots.clear();
    for (auto& root : m_keptRoots)
        teardown(*root);
    m_keptRoots.clear();
    m_scheduler.stopEverything();
    if (g_runtime == this)
        g_runtime = m_previous;
}

Runtime& Runtime::current()
{
    assert(g_runtime && "no Runtime exists");
    return *g_runtime;
}

bool Runtime::exists() { return g_runtime != nullptr; }

GameObject& Runtime::createObject(std::string name)
{
    structureChanged();
    m_sceneRoots.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *m_sceneRoots.back();
}

std::vector<std::unique_ptr<GameObject>>& Runtime::rootList(GameObject const& object)
{
    return object.m_kept ? m_keptRoots : m_sceneRoots;
}

void Runtime::destroy(GameObject& object)
{
    if (object.m_destroyPending)
        return;
    // Marking everything below as well makes a later destroy() of a child a no-op, since this
    // removal already covers it.
    object.visit([](GameObject& o) {
        o.m_destroyPending = true;
        for (auto& c : o.m_components)
            c->m_destroyPending = true;
        return true;
    });
    m_pendingObjectDestroys.push_back(object.ref());
}

void Runtime::destroy(Component& component)
{
    if (component.m_destroyPending)
        return;
    component.m_destroyPending = true;
    m_pendingComponentDestroys.push_back(component.ref());
}

void Runtime::keepAcrossLoads(GameObject& object)
{
    GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    if (root->m_kept)
        return;
    auto it = std::find_if(m_sceneRoots.begin(), m_sceneRoots.end(), [root](auto const& p) { return p.get() == root; });
    if (it == m_sceneRoots.end())
        return;
    // Only the owning pointer moves, so the object's address stays the same. The version still
    // goes up because walks take kept roots after scene ones, which changes the order of cached
    // answers.
    structureChanged();
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_sceneRoots.erase(it);
    // rootList picks the list by this flag, so flag and list must change together.
    owned->m_kept = true;
    m_keptRoots.push_back(std::move(owned));
}

void Runtime::forEachObject(std::function<bool(GameObject&)> const& visitor, bool includeInactive) const
{
    // Walks by index and reads the size each round, so a visitor may create a root object; one
    // added to the list being walked is visited too.
    for (auto const* list : { &m_sceneRoots, &m_keptRoots })
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!(*list)[i]->visit(visitor, includeInactive))
                return;
}

std::vector<GameObject*> Runtime::roots() const
{
    std::vector<GameObject*> out;
    for (auto const& r : m_sceneRoots)
        out.push_back(r.get());
    for (auto const& r : m_keptRoots)
        out.push_back(r.get());
    return out;
}

GameObject* Runtime::find(std::string_view name, bool includeInactive) const
{
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (o.name() == name && (includeInactive || o.activeInHierarchy())) {
            found = &o;
            return false;
        }
        return true;
    },
        includeInactive);
    return found;
}

GameObject* Runtime::findWithTag(std::string_view tag) const
{
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag && o.activeInHierarchy()) {
            found = &o;
            return false;
        }
        return true;
    },
        false);
    return found;
}

std::vector<GameObject*> Runtime::findAllWithTag(std::string_view tag) const
{
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag && o.activeInHierarchy())
            out.push_back(&o);
        return true;
    },
        false);
    return out;
}

void Runtime::registerComponent(Component& component)
{
    // Insert and erase on the pass lists are given the same order and serial, so neither may
    // change while the component is listed.
    component.m_serial = m_nextSerial++;
    component.m_order = component.executionOrder();
    component.m_phase = component.fixedStepPhase();
    m_components.push_back(&component);
    m_componentsDirty = true;
    structureChanged();
}

// A component joins the update lists until its flags say otherwise: the passes read m_plainUpdate
// or m_plainFixedUpdate after the call and drop it, and a later enable does not list it again.
void Runtime::setLive(Component& c, bool live)
{
    if (live) {
        if (!c.m_started)
            m_starting.insert(&c, c.m_order, c.m_serial);
        if (!c.m_plainUpdate)
            m_updating.insert(&c, c.m_order, c.m_serial);
        if (!c.m_plainFixedUpdate)
            m_fixedUpdating.insert(&c, c.m_order, c.m_serial);
    } else {
        m_starting.erase(&c, c.m_order, c.m_serial);
        m_updating.erase(&c, c.m_order, c.m_serial);
        m_fixedUpdating.erase(&c, c.m_order, c.m_serial);
    }
    structureChanged();
}

template <class F>
void Runtime::runPass(HookList& list, F&& visit)
{
    if (m_buildDepth > 0) {
        // Mid-build nothing has been told onEnable yet: every component is looked at, as it stands.
        for (Component* c : orderedComponents())
            visit(*c);
        return;
    }
    // Components added during the pass wait for the next one.
    list.forEach(m_nextSerial, visit);
}

// Brings the hooks in line with the component's present state; calling it again without a change
// sends none. Each flag is set before its hook runs, so a hook that throws or leads back here is
// not repeated.
void Runtime::syncComponent(Component& c)
{
    if (m_buildDepth > 0 || c.m_destroyed)
        return;
    bool active = c.m_owner->activeInHierarchy();
    if (active && !c.m_created) {
        c.m_created = true;
        guarded(c, "onCreate", [&] { c.onCreate(); });
    }
    // Read again because onCreate may have switched the object off.
    active = c.m_owner->activeInHierarchy();
    bool want = active && c.m_enabled && !c.m_destroyed;
    if (want && !c.m_notifiedEnabled) {
        c.m_notifiedEnabled = true;
        setLive(c, true);
        guarded(c, "onEnable", [&] { c.onEnable(); });
    } else if (!want && c.m_notifiedEnabled) {
        c.m_notifiedEnabled = false;
        setLive(c, false);
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
    // Disabling just the component leaves its routines running; switching off its object ends
    // them.
    if (!c.m_owner->activeInHierarchy())
        m_scheduler.stopAll(&c);
}

// Sorts only after a registration; at equal order the component registered earlier comes first.
// The caller gets a copy, so registering components does not disturb its loop.
std::vector<Component*> Runtime::orderedComponents()
{
    if (m_componentsDirty) {
        std::stable_sort(m_components.begin(), m_components.end(), [](Component* a, Component* b) {
            return a->m_order != b->m_order ? a->m_order < b->m_order : a->m_serial < b->m_serial;
        });
        m_componentsDirty = false;
    }
    return m_components;
}

void Runtime::startPending()
{
    runPass(m_starting, [&](Component& c) {
        if (c.m_started || !c.m_created || c.m_destroyed || !c.isActiveAndEnabled())
            return;
        // Marked and unlisted before the hook, so an onStart that throws is not tried again and
        // the component still gets its updates.
        c.m_started = true;
        m_starting.erase(&c, c.m_order, c.m_serial);
        guarded(c, "onStart", [&] { c.onStart(); });
    });
}

// One counter starting at 1 serves the three hook lists, so an id names a single hook and
// removeHook needs no stage.
int Runtime::addPhysicsStepHook(std::function<void()> hook, PhysicsStage stage)
{
    (stage == PhysicsStage::AfterMotion ? m_motionHooks : m_physicsHooks).push_back({ m_nextHookId, std::move(hook) });
    return m_nextHookId++;
}

int Runtime::addEndOfFrameHook(std::function<void()> hook)
{
    m_endOfFrameHooks.push_back({ m_nextHookId, std::move(hook) });
    return m_nextHookId++;
}

void Runtime::removeHook(int id)
{
    std::erase_if(m_motionHooks, [id](Hook const& h) { return h.id == id; });
    std::erase_if(m_physicsHooks, [id](Hook const& h) { return h.id == id; });
    std::erase_if(m_endOfFrameHooks, [id](Hook const& h) { return h.id == id; });
}

void Runtime::frame()
{
    Time::beginFrame();
    startPending();

    // Physics runs on its own fixed step; a slow frame runs several steps, within reason.
    double fixed = Time::fixedDeltaTime();
    m_physicsAccumulator += Time::frameGameDelta();
    // The time already simulated. With 0.05 accumulated at time 10 and a step of 0.02 it starts at
    // 9.95, the steps run at 9.97 and 9.99, and 0.01 is left for the next frame.
    double stepTime = Time::time() - m_physicsAccumulator;
    int steps = 0;
    // The margin counts a step that rounding left just short. With 0.5 accumulated and a step of
    // 0.02, 8 of the 25 steps run and 17 are only subtracted, so no backlog builds up. The fixed
    // step must be positive for the loop to end.
    while (m_physicsAccumulator >= fixed - 1e-9) {
        m_physicsAccumulator -= fixed;
        stepTime += fixed;
        if (++steps > 8)
            continue; // drop what a stalled machine cannot catch up with
        Time::beginFixedStep(stepTime);
        runFixedStep();
        Time::endFixedSteps();
    }
    if (m_physicsAccumulator < 0)
        m_physicsAccumulator = 0;

    runPass(m_updating, [&](Component& c) {
        if (!c.m_started || c.m_destroyed || !c.isActiveAndEnabled())
            return;
        guarded(c, "onUpdate", [&] { c.onUpdate(); });
        if (c.m_plainUpdate)
            m_updating.erase(&c, c.m_order, c.m_serial);
    });

    m_scheduler.resumeDue();

    // Looping over a copy lets a hook add or remove hooks; one removed during the round can still
    // be called from the copy.
    for (auto const& hook : std::vector<Hook>(m_endOfFrameHooks))
        hook.fn();
    processDestroys();
    m_scenes.processPendingLoad();
}

void Runtime::runFixedStep()
{
    // The motion models move the hulls first, so that the trigger zones see where the ships are
    // now and everything else of the step (stations, the feed to the radio) sees the zones' outcome.
    auto fixedUpdate = [&](FixedStepPhase phase) {
        runPass(m_fixedUpdating, [&](Component& c) {
            if (!c.m_started || c.m_destroyed || c.m_phase != phase || !c.isActiveAndEnabled())
                return;
            guarded(c, "onFixedUpdate", [&] { c.onFixedUpdate(); });
            if (c.m_plainFixedUpdate)
                m_fixedUpdating.erase(&c, c.m_order, c.m_serial);
        });
    };
    fixedUpdate(FixedStepPhase::Motion);
    for (auto const& hook : std::vector<Hook>(m_motionHooks))
        hook.fn();
    fixedUpdate(FixedStepPhase::AfterTriggers);
    for (auto const& hook : std::vector<Hook>(m_physicsHooks))
        hook.fn();
}

// onDestroy goes only to a component that had onCreate, and after onDisable if it was enabled. The
// memory stays with the owner's list, so the caller may use the component until it erases it
// there.
void Runtime::destroyComponentNow(Component& c)
{
    if (c.m_destroyed)
        return;
    if (c.m_notifiedEnabled) {
        c.m_notifiedEnabled = false;
        setLive(c, false);
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
    m_scheduler.stopAll(&c);
    if (c.m_created)
        guarded(c, "onDestroy", [&] { c.onDestroy(); });
    m_scheduler.stopAll(&c); // onDestroy may have started something
    c.m_destroyed = true;
    // syncComponent acts until m_destroyed is set, so a call during onDestroy could have listed
    // the component again.
    setLive(c, false);
    c.m_life.end();
    std::erase(m_components, &c);
    structureChanged();
}

void Runtime::teardown(GameObject& object)
{
    // Disable everything below first, then destroy, so no component sees a half-destroyed sibling.
    // Everything is marked as going first, so that nothing notified on the way out (a trigger zone
    // told that a hull left it) mistakes a departing object for a live one.
    std::vector<GameObject*> all;
    object.visit([&](GameObject& o) {
        all.push_back(&o);
        o.m_destroyPending = true;
        for (auto& c : o.m_components)
            c->m_destroyPending = true;
        return true;
    });
    for (GameObject* o : all)
        for (auto& c : o->m_components)
            if (c->m_notifiedEnabled && !c->m_destroyed) {
                c->m_notifiedEnabled = false;
                setLive(*c, false);
                guarded(*c, "onDisable", [&] { c->onDisable(); });
            }
    for (GameObject* o : all)
        for (auto& c : o->m_components)
            destroyComponentNow(*c);
    // Object references end last, so they still resolve inside the hooks above.
    for (GameObject* o : all)
        o->m_life.end();
}

void Runtime::processDestroys()
{
    // Hooks run by a removal may queue more, so rounds repeat until both queues stay empty. Each
    // queue is moved out first because destroy() may append to it meanwhile.
    while (!m_pendingComponentDestroys.empty() || !m_pendingObjectDestroys.empty()) {
        auto components = std::move(m_pendingComponentDestroys);
        m_pendingComponentDestroys.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c)
                continue;
            destroyComponentNow(*c);
            auto& list = c->m_owner->m_components;
            auto it = std::find_if(list.begin(), list.end(), [c](auto const& p) { return p.get() == c; });
            if (it != list.end())
                list.erase(it);
        }
        auto objects = std::move(m_pendingObjectDestroys);
        m_pendingObjectDestroys.clear();
        for (auto& ref : objects) {
            // Null when an earlier teardown, such as that of an object above it, already ended
            // this one.
            GameObject* o = ref.get();
            if (!o)
                continue;
            teardown(*o);
            auto& list = o->m_parent ? o->m_parent->m_children : rootList(*o);
            auto it = std::find_if(list.begin(), list.end(), [o](auto const& p) { return p.get() == o; });
            if (it != list.end())
                list.erase(it);
            structureChanged();
        }
    }
}

void Runtime::unloadScene()
{
    processDestroys();
    // The roots leave m_sceneRoots before their hooks run, so a walk started by a hook no longer
    // meets them. None is freed until all are torn down, so one root's hooks can still reach
    // another.
    auto roots = std::move(m_sceneRoots);
    m_sceneRoots.clear();
    for (auto& root : roots)
        teardown(*root);
    roots.clear();
    structureChanged();
}

void Runtime::beginBuild() { ++m_buildDepth; }

// Closes all nested builds at once; an endBuild that follows returns at its depth check.
void Runtime::abortBuild()
{
    // Nothing of a failed build was announced to its components, so it goes without hooks.
    m_buildDepth = 0;
    unloadScene();
}

void Runtime::endBuild()
{
    if (m_buildDepth == 0 || --m_buildDepth > 0)
        return;
    // Collected first because the hooks below may create objects. Kept objects are walked too, but
    // a component already notified gets nothing twice.
    std::vector<GameObject*> all;
    forEachObject([&](GameObject& o) {
        all.push_back(&o);
        return true;
    });
    for (GameObject* o : all) {
        if (o->m_life.watch().expired() || !o->activeInHierarchy())
            continue;
        std::vector<Component*> components;
        for (auto& c : o->m_components)
            components.push_back(c.get());
        for (Component* c : components)
            syncComponent(*c);
    }
}

}
