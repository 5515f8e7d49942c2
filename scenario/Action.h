#pragma once

#include "engine/routines/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Simulation::Scenario {

class ScenarioManager;

// One thing a scenario step does to the scene when it completes, or an NPC dialog does in free
// practice. A step or a dialog runs its actions one after another, each as a timed routine that the
// next one waits for. Scenario documents name the class of each action in xsi:type.
class Action {
public:
    virtual ~Action() = default;

    // The exact class name, as documents write it in xsi:type.
    virtual std::string_view className() const = 0;
    // The action's timed routine, made afresh at every call. An invalid routine means none: the
    // caller then waits one frame.
    virtual Engine::Routine executeAction(ScenarioManager&) { return {}; }

protected:
    Action() = default;
    // The routine of an action done at once: it waits one frame, so that the next action of the
    // step starts in the next frame.
    static Engine::Routine oneFrame();
    Action(Action const&) = default;
    Action& operator=(Action const&) = default;
};

// Runs the actions one after another, each registered with the manager and awaited; an action
// without a routine takes one frame. Both a scenario step and an NPC dialog run theirs so.
Engine::Routine runActions(std::vector<std::unique_ptr<Action>> const& actions, ScenarioManager& manager);

}
