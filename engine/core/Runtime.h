#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/HookList.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Scheduler.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

// Where a physics-step hook runs within the step.
enum class PhysicsStage {
    AfterMotion, // after the motion models moved the hulls, before the rest of the step
    EndOfStep,
};

// The running world: the scene's objects, the objects kept across scene loads, the component
// lists the frame walks, the routine scheduler and the scene manager.
//
// One frame (`frame()`), in this order:
//  1. the clocks advance (Time::beginFrame);
//  2. components that became active and enabled since the last frame get onStart;
//  3. the due physics steps: the game time of the frame is added to an accumulator and, for each
//     whole fixed step in it (0.02 s unless set; the same in window and headless runs), in order:
//     the motion models (components whose fixedStepPhase is Motion) get onFixedUpdate, the hooks
//     of stage AfterMotion run (trigger zones), every other active and enabled component gets
//     onFixedUpdate, then the hooks of stage EndOfStep run;
//  4. every active and enabled started component gets onUpdate;
//  5. timed routines that are due resume (Scheduler::resumeDue);
//  6. end of frame: late hooks, deferred destroys, then a pending scene load.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(Runtime const&) = delete;
    Runtime& operator=(Runtime const&) = delete;

    // The runtime made last (and still alive).
    static Runtime& current();
    static bool exists();

    // A new root object of the current scene.
    GameObject& createObject(std::string name);
    // Marks the object (and all below it) for removal at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Keeps a root object (and its children) across scene loads.
    void keepAcrossLoads(GameObject& object);

    // Look-ups over the scene and the kept objects, depth-first in creation order; only active
    // objects unless asked.
    GameObject* find(std::string_view name, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // Visits every object (scene first, then kept ones); the visitor returns false to stop.
    void forEachObject(std::function<bool(GameObject&)> const& visitor, bool includeInactive = true) const;
    std::vector<GameObject*> roots() const;

    // Runs one frame (see above).
    void frame();
    // Hooks run in each physics step (after the motion models, or at its end) and at the end of
    // each frame (physics, audio, UI systems).
    int addPhysicsStepHook(std::function<void()> hook, PhysicsStage stage = PhysicsStage::EndOfStep);
    int addEndOfFrameHook(std::function<void()> hook);
    void removeHook(int id);

    Scheduler& scheduler() { return m_scheduler; }
    SceneManager& scenes() { return m_scenes; }

    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    // Scene building: objects made inside get their onCreate/onEnable only once the whole
    // scene exists, so that references between them can be set first.
    void beginBuild();
    void endBuild();
    // Removes a scene whose build failed, without running its components' hooks.
    void abortBuild();
    bool building() const { return m_buildDepth > 0; }

    // Called by GameObject and Component.
    void registerComponent(Component& component);
    void syncComponent(Component& component);
    std::vector<std::unique_ptr<GameObject>>& rootList(GameObject const& object);
    std::uint64_t nextObjectId() { return m_nextObjectId++; }

    // Goes up whenever an object or component comes or goes, an object moves in the hierarchy or
    // is switched on or off, or a component is enabled or disabled: a look-up over the scene may
    // keep its answer while this stays the same.
    std::uint64_t structureVersion() const { return m_structureVersion; }
    void structureChanged() { ++m_structureVersion; }
    // Different for every runtime of the process, so that an answer kept for one (with its
    // structure version) is never taken for a later one's made at the same address.
    std::uint64_t serial() const { return m_serial; }

private:
    friend class SceneManager;
    void startPending();
    void processDestroys();
    void teardown(GameObject& object);
    void destroyComponentNow(Component& component);
    void unloadScene();
    std::vector<Component*> orderedComponents();
    void setLive(Component& component, bool live);
    template <class F>
    void runPass(HookList& list, F&& visit);

    Scheduler m_scheduler;
    SceneManager m_scenes;
    std::vector<std::unique_ptr<GameObject>> m_sceneRoots;
    std::vector<std::unique_ptr<GameObject>> m_keptRoots;
    std::vector<Component*> m_components;
    bool m_componentsDirty { false };
    // Of the components told onEnable and not yet onDisable, those a frame's passes may still
    // call: the ones not started yet, and those with their own onUpdate or onFixedUpdate. The
    // many switched-off panels and plain pictures of a scene cost the passes nothing.
    HookList m_starting;
    HookList m_updating;
    HookList m_fixedUpdating;
    std::uint64_t m_structureVersion { 0 };
    // The answers of findObjectsOfType by type and whether inactive objects count, kept while
    // the structure stays the same (the renderer and the UI ask several times a frame, and a
    // walk over a scene of thousands of objects and components is not free).
    struct TypeLookup {
        std::uint64_t version { 0 };
        std::vector<void*> found; // T*, in the walk's order
    };
    mutable std::map<std::pair<std::type_index, bool>, TypeLookup> m_typeLookups;
    std::uint64_t m_nextSerial { 1 };
    std::uint64_t m_nextObjectId { 1 };
    std::vector<WeakRef<GameObject>> m_pendingObjectDestroys;
    std::vector<WeakRef<Component>> m_pendingComponentDestroys;
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    void runFixedStep();
    std::vector<Hook> m_motionHooks;
    std::vector<Hook> m_physicsHooks;
    std::vector<Hook> m_endOfFrameHooks;
    int m_nextHookId { 1 };
    double m_physicsAccumulator { 0 };
    int m_buildDepth { 0 };
    bool m_quitRequested { false };
    Runtime* m_previous { nullptr };
    std::uint64_t m_serial { 0 };
};

template <class T>
T* Runtime::findObjectOfType(bool includeInactive) const
{
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy())
            return true;
        found = o.getComponent<T>();
        return found == nullptr;
    },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Runtime::findObjectsOfType(bool includeInactive) const
{
    std::vector<T*> out;
    auto [slot, added] = m_typeLookups.try_emplace({ std::type_index(typeid(T)), includeInactive });
    TypeLookup& lookup = slot->second;
    if (!added && lookup.version == m_structureVersion) {
        out.reserve(lookup.found.size());
        for (void* t : lookup.found)
            out.push_back(static_cast<T*>(t));
        return out;
    }
    // Kinds of component met in this walk that are no T: a scene holds thousands of components of
    // a few dozen kinds (panels, pictures, texts), and telling a kind costs far less than a cast.
    std::array<std::type_info const*, 16> notT {};
    std::size_t nextNotT = 0;
    forEachObject([&](GameObject& o) {
        if (includeInactive || o.activeInHierarchy())
            for (auto const& c : o.components()) {
                if (c->m_destroyed)
                    continue;
                std::type_info const* kind = &typeid(*c);
                if (std::find(notT.begin(), notT.end(), kind) != notT.end())
                    continue;
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
                else
                    notT[nextNotT++ % notT.size()] = kind;
            }
        return true;
    },
        includeInactive);
    lookup.version = m_structureVersion;
    lookup.found.assign(out.begin(), out.end());
    return out;
}

// Keeps the first instance of T across scene loads; a later copy removes its own object.
// Call it from the component's onCreate; returns true for the instance that stays.
template <class T>
bool keepSingleInstance(T& self);
template <class T>
T* singleInstance();

namespace Detail {
    template <class T>
    WeakRef<T>& singleInstanceSlot()
    {
        static WeakRef<T> slot;
        return slot;
    }
}

template <class T>
bool keepSingleInstance(T& self)
{
    auto& slot = Detail::singleInstanceSlot<T>();
    if (slot && slot.get() != &self) {
        self.gameObject().runtime().destroy(self.gameObject());
        return false;
    }
    slot = self.template refAs<T>();
    GameObject* root = &self.gameObject();
    while (root->parent())
        root = root->parent();
    self.gameObject().runtime().keepAcrossLoads(*root);
    return true;
}

template <class T>
T* singleInstance()
{
    return Detail::singleInstanceSlot<T>().get();
}

}
