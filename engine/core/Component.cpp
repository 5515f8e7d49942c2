/*
 * Covers what a component does through its runtime: switching on and off, and starting, stopping
 * and counting routines, besides working out its type name. Routines are handed to the scheduler
 * with the component as their owner, which is how they are found again by name or all at once.
 * Starting needs an owner that is active in the hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cxxabi.h>
#include <typeinfo>

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

void Component::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Without an owner only the flag changes, as there is no runtime to tell.
    if (m_owner) {
        m_owner->runtime().structureChanged();
        m_owner->runtime().syncComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const
{
    return m_enabled && !m_destroyed && m_owner && m_owner->activeInHierarchy();
}

std::string Component::typeName() const
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    // The demangled text is allocated with malloc and has been copied into `name` by now; on
    // failure the pointer is null, which free accepts.
    std::free(demangled);
    // Registered types print without their namespace.
    if (auto pos = name.rfind("::"); pos != std::string::npos)
        name = name.substr(pos + 2);
    return name;
}

RoutineHandle Component::startRoutine(std::string name, Routine routine)
{
    // The component's own enabled flag is not consulted, so a disabled component on an active
    // object can still start a routine.
    if (!m_owner || !m_owner->activeInHierarchy() || m_destroyed) {
        Log::warning("routine '" + name + "' not started: its object '" + (m_owner ? m_owner->name() : std::string("?")) + "' is inactive");
        return {};
    }
    return m_owner->runtime().scheduler().start(this, std::move(name), std::move(routine), Scheduler::StartKind::ByName);
}

RoutineHandle Component::startRoutine(Routine routine)
{
    if (!m_owner || !m_owner->activeInHierarchy() || m_destroyed) {
        Log::warning("routine not started: its object '" + (m_owner ? m_owner->name() : std::string("?")) + "' is inactive");
        return {};
    }
    return m_owner->runtime().scheduler().start(this, typeName(), std::move(routine), Scheduler::StartKind::ByInstance);
}

void Component::stopRoutine(std::string_view name) { Scheduler::current().stopByName(this, name); }
void Component::stopRoutine(RoutineHandle handle) { Scheduler::current().stop(handle); }
void Component::stopAllRoutines() { Scheduler::current().stopAll(this); }
int Component::routineCount(std::string_view name) const { return Scheduler::current().countByName(this, name); }

}
