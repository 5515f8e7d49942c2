#pragma once

#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;
class Runtime;

// Which part of a physics step a component's onFixedUpdate runs in: the motion models that move
// hulls first, then (after the trigger zones have seen where everything is) the rest.
enum class FixedStepPhase {
    Motion,
    AfterTriggers,
};

// Lines a component prints about itself for the script driver's `inspect`.
using Description = std::vector<std::pair<std::string, std::string>>;

// A behaviour attached to a scene object.
//
// Lifecycle, in the order the hooks run:
//  - onCreate: once, the first time its object is active in the hierarchy;
//  - onEnable / onDisable: each time it becomes active-and-enabled or stops being so;
//  - onStart: once, at the beginning of the first frame in which it is active and enabled;
//  - onUpdate: every frame; onFixedUpdate: every physics step (only while active and enabled);
//  - onDestroy: once, when it or its object is destroyed (at the end of the frame), if it was created.
// Among components, hooks of one kind run by executionOrder() (lower first), then by creation order.
class Component {
public:
    Component();
    virtual ~Component();
    Component(Component const&) = delete;
    Component& operator=(Component const&) = delete;

    GameObject& gameObject() const { return *m_owner; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return m_destroyPending; }

    // The registered type name (scene files, inspect); the C++ name when not overridden.
    virtual std::string typeName() const;
    // Both are read once, when the component is added to its object.
    virtual int executionOrder() const { return 0; }
    virtual FixedStepPhase fixedStepPhase() const { return FixedStepPhase::AfterTriggers; }
    // Adds `key: value` lines for `inspect`; components that say nothing add nothing.
    virtual void describe(Description& out) const { (void)out; }

    // Runs the routine at once up to its first wait. By name: `stopRoutine(name)` stops it.
    RoutineHandle startRoutine(std::string name, Routine routine);
    // By instance: only its handle (or stopping everything) stops it.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(std::string_view name);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    int routineCount(std::string_view name) const;

    template <class T>
    T* getComponent() const;

    WeakRef<Component> ref() { return WeakRef<Component>(this, m_life); }
    template <class T>
    WeakRef<T> refAs() { return WeakRef<T>(static_cast<T*>(this), m_life); }
    std::uint64_t serial() const { return m_serial; }

protected:
    virtual void onCreate() { }
    virtual void onEnable() { }
    virtual void onDisable() { }
    virtual void onStart() { }
    // The defaults do nothing; a component that keeps one is not called for it again, so the
    // passes of a frame go only over the components that act in them.
    virtual void onUpdate() { m_plainUpdate = true; }
    virtual void onFixedUpdate() { m_plainFixedUpdate = true; }
    virtual void onDestroy() { }

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* m_owner { nullptr };
    bool m_enabled { true };
    bool m_created { false };
    bool m_notifiedEnabled { false };
    bool m_started { false };
    bool m_destroyPending { false };
    bool m_destroyed { false };
    bool m_plainUpdate { false };
    bool m_plainFixedUpdate { false };
    std::uint64_t m_serial { 0 };
    int m_order { 0 };
    FixedStepPhase m_phase { FixedStepPhase::AfterTriggers };
    Lifetime m_life;
};

}

// Components reach their object's look-ups through the full GameObject type.
#include "engine/core/GameObject.h"
