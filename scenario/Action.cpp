/*
 * Plays actions in sequence: each routine runs under the manager, and its handle is awaited before
 * the next is made.
 */
#include "scenario/Action.h"

#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine Action::oneFrame() { co_await Engine::nextFrame(); }

// Holds only references across its waits, so the list and the manager must outlive it.
Engine::Routine runActions(std::vector<std::unique_ptr<Action>> const& actions, ScenarioManager& manager)
{
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Engine::Routine routine = actions[i]->executeAction(manager);
        if (!routine.valid()) {
            co_await Engine::nextFrame();
            continue;
        }
        Engine::RoutineHandle handle = manager.startAndRegister(std::move(routine));
        co_await handle;
    }
}

}
